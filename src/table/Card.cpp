#include "table/Card.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Angles.h"
#include "platform/net/SyncSerializer.h"
#include "platform/resources/TablePictures.h"
#include "platform/scene/Scene.h"
#include "table/Board.h"
#include "table/CardSight.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableBlur.h"
#include "table/TableContext.h"

namespace felt {

namespace {
constexpr float kDeckScale = 0.9f;
constexpr float kBoardScale = 0.5f;
// Picture sizes are divided by this scale, so a card in a hand comes out exactly CARD_WIDTH wide;
// on the board it is 0.5 / 0.6, about 0.83 of that.
constexpr float kHandScale = 0.6f;
// In a hand a card is CARD_WIDTH wide, the width the hand layout spaces its cards by.
constexpr Vec2 kCardSize{Constants::CARD_WIDTH / kHandScale, 1.4f * Constants::CARD_WIDTH / kHandScale};
constexpr float kHeldLift = 3.5f;
// The soft shadow falls a little down and right, just behind the card; its picture and the
// marker's outline carry transparent margins, hence their larger sizes.
constexpr Vec3 kShadowOffset{0.18f, -0.26f, 0.001f};
constexpr float kShadowScale = 1.15f;
constexpr float kMarkerScale = 1.14f;

float VerticalTurn(const Quat& q) { return q.EulerY(); }
}  // namespace

Card::Card(Scene& scene) : scene_(scene) {
    for (SpriteRenderer* sprite : {&face, &back, &shadow, &marker}) {
        sprite->transform.SetParent(&transform, false);
        sprite->size = kCardSize;
    }
    face.singleSided = true;
    back.singleSided = true;
    // With both pictures single-sided and the back turned half round, only one of them shows at a
    // time.
    back.transform.localRotation = Quat::Euler(0, 180, 0);
    shadow.transform.localPosition = kShadowOffset;
    shadow.size = kCardSize * kShadowScale;
    shadow.texturePath = TablePictures::kCardShadow;
    shadow.color = Color{0, 0, 0, 0.45f};
    marker.size = kCardSize * kMarkerScale;
    marker.texturePath = TablePictures::kCardOutline;
    marker.enabled = false;
    collider.size = kCardSize;
}

Vec2 Card::PictureSize() { return kCardSize; }

Vec2 Card::SizeOnBoard() { return kCardSize * kBoardScale; }

void Card::SetPictures(std::string_view root) {
    pictureRoot_ = std::string(root);
    // The paths are read afresh below, so no outdated face can be left after this.
    faceOutdated_ = false;
    // A card whose identity this phone does not hold shows its back on both sides.
    const std::string& front = front_image_path.Get().empty() ? back_image_path.Get() : front_image_path.Get();
    face.texturePath = pictureRoot_ + front;
    back.texturePath = pictureRoot_ + back_image_path.Get();
}

void Card::OnChangedFrontImagePath() {
    // The face stays while the card turns away or goes out of view, as it does on the host:
    // the blank comes with the move that hides the card.
    if (front_image_path.Get().empty() && face.enabled && !IsFacingVerso()) {
        // Only the flag is set: the texture path still names the old face, although the replicated
        // path is already empty.
        faceOutdated_ = true;  // dropped by the card's step once it has turned away
        return;
    }
    SetPictures(pictureRoot_);
}

void Card::DropOutdatedFace() {
    // A disabled face can change unseen, so it need not wait for the turn.
    if (faceOutdated_ && (IsFacingVerso() || !face.enabled)) SetPictures(pictureRoot_);
}

CardIdentity Card::GetCardIdentity() const {
    return {cardDefinitionId.Get(), name_en.Get(), name_fr.Get(), front_image_path.Get(), initialIndex.Get()};
}

void Card::SetCardIdentity(const CardIdentity& identity) {
    cardDefinitionId.Set(identity.cardDefinitionId);
    name_en.Set(identity.name_en);
    name_fr.Set(identity.name_fr);
    front_image_path.Set(identity.front_image_path);
    initialIndex.Set(identity.initialIndex);
}

std::uint64_t Card::WithheldFields(ConnectionId observer) const {
    if (!IsServer()) return 0;
    TableContext* context = Context();
    // Without a context nobody's right to see the face can be checked, so the identity is
    // withheld. Only the server withholds; elsewhere the answer is 0.
    return context != nullptr && CardSight::MaySeeFace(*this, *context, observer) ? 0 : kIdentityFields;
}

void Card::WithheldFieldsFor(std::span<const ConnectionId> observers, std::span<std::uint64_t> masks) const {
    TableContext* context = IsServer() ? Context() : nullptr;
    const CardSight::Viewers viewers =
        context != nullptr ? CardSight::ViewersOf(*this, *context) : CardSight::Viewers{!IsServer()};
    for (std::size_t i = 0; i < observers.size() && i < masks.size(); ++i)
        masks[i] = viewers.Include(observers[i]) ? 0 : kIdentityFields;
}

TableContext* Card::Context() const {
    // A failed lookup is not kept: the next call searches again, so a card may start before its
    // context is there.
    if (context_ == nullptr) context_ = scene_.Get<TableContext>();
    return context_;
}

// The fields go in the order of their bits, 0x0001 to 0x8000; a new field needs a bit of its own
// and a place here.
void Card::Serialize(SyncSerializer& s, ConnectionId) {
    s.Field(cardDefinitionId);
    s.Field(name_en);
    s.Field(name_fr);
    s.Field(front_image_path);
    s.Field(back_image_path);
    s.Field(ownerType);
    s.Field(ownerId);
    s.Field(position);
    s.Field(rotation);
    s.Field(initialIndex, CardIdentity::kUnknownIndex);
    s.Field(hasNextCardId);
    s.Field(nextCardId);
    s.Field(hasPrevCardId);
    s.Field(prevCardId);
    s.Field(isBeeingDragged);
    s.Field(handDraggingIt);
}

void Card::RequestUpdate() {
    // The count goes from 0 to 1 or from 1 to 2 and stays there, so a burst of changes costs two
    // refreshes, one a frame.
    if (updateRequestCount <= 1) ++updateRequestCount;
}

void Card::RequestPileUpdate() {
    pileUpdateDue_ = true;
    RequestUpdate();
}

void Card::OnChangedOwnerId() {
    if (TableContext* context = Context()) context->CardOwnerChanged();
    RequestPileUpdate();
}

void Card::OnChangedHandDraggingIt() {
    TableContext* context = Context();
    // When no hand has the new id, as after a release, the handle keeps the last holder, which
    // UpdateOwner can then still ask for a refresh.
    if (Hand* hand = context ? context->FindHand(handDraggingIt.Get()) : nullptr)
        draggingHand = Handle<Hand>(scene_.GetWorld(), hand->GetNetId());
    RequestPileUpdate();
}

bool Card::IsOwnedBy(Constants::Owner owner) const {
    // The owner names, looked up once: this runs several times per card and frame.
    using O = Constants::Owner;
    static const std::array<std::string_view, 3> kNames{Constants::ToString(O::board), Constants::ToString(O::hand),
                                                        Constants::ToString(O::deck)};
    // The enum's value is the index, so the names above must stand in the order of Owner; a value
    // beyond them takes the slower lookup.
    const auto i = std::size_t(owner);
    return ownerType.Get() == (i < kNames.size() ? kNames[i] : Constants::ToString(owner));
}

const std::string& Card::GetName(std::string_view language) const {
    return language == "French" ? name_fr.Get() : name_en.Get();
}

bool Card::IsFacingVerso() const {
    // Brings the turn into 0 to 360, so that -30 becomes 330 and one pair of limits is enough.
    const float x = std::fmod(VerticalTurn(transform.localRotation) + 360.0f, 360.0f);
    TableContext* context = Context();
    const Deck* deck = context ? context->GetDeck() : nullptr;
    // In a deck lying verso the test is reversed: a card with no turn of its own shows its back
    // there. The edges 90 and 270 count as verso here and as face up below.
    if (IsOwnedBy(Constants::Owner::deck) && deck != nullptr && deck->IsFacingVerso()) return x <= 90 || x >= 270;
    return 90 < x && x < 270;
}

void Card::OnStart() { SetPictures("Cards/"); }

void Card::Step(const FrameTime& frame) {
    // Done before the rest check, so a card at rest can lose its outdated face too.
    DropOutdatedFace();
    if (updateRequestCount > 0) {
        Refresh();
        --updateRequestCount;
        // A refresh may have changed the parent, the scale or the goal, so the motion step runs at
        // least once after it.
        resting_ = false;
    }
    if (resting_ && StillAtRest()) return;
    resting_ = false;
    UpdatePositionAndRotation(frame.deltaTime);
    // Also runs in the frame in which the card comes to rest, so the marker is settled before the
    // motion sleeps.
    UpdateHandHoldingCard();
}

bool Card::Swaying() const {
    if (!IsOwnedBy(Constants::Owner::deck)) return false;
    const Deck* deck = Context() ? Context()->GetDeck() : nullptr;
    return deck != nullptr && deck->shufflingTimer > 0;
}

void Card::Rest() {
    // A held card follows the finger and its marker; a swaying one moves with the deck's clock.
    if (isBeeingDragged.Get() || Swaying()) return;
    resting_ = true;
    rest_ = {transform.localPosition, transform.localRotation, targetPosition, targetRotation, currentIndex};
}

// The deck's shuffling clock is not compared here, which is why a shuffle has to call Wake on
// cards at rest.
bool Card::StillAtRest() const {
    return transform.localPosition == rest_.position && transform.localRotation == rest_.rotation &&
           targetPosition == rest_.target && targetRotation == rest_.targetRotation &&
           currentIndex == rest_.index && !isBeeingDragged.Get();
}

void Card::Refresh() {
    // With the owning pile not there yet, the old goal and shadow stay as they are.
    if (Context() == nullptr || !UpdateOwner()) return;
    const Hand* hand = OwningHand();
    UpdateTargets(hand);
    UpdateShadow(hand);
}

const Hand* Card::OwningHand() const {
    TableContext* context = Context();
    return context && IsOwnedBy(Constants::Owner::hand) ? context->FindHand(ownerId.Get()) : nullptr;
}

void Card::SetPicturesAndTouch(bool shown, bool touchable) {
    face.enabled = shown;
    back.enabled = shown;
    collider.enabled = touchable;
}

bool Card::UpdateOwner() {
    TableContext& context = *Context();
    if (IsOwnedBy(Constants::Owner::deck)) {
        Deck* deck = context.GetDeck();
        if (deck == nullptr) return false;
        if (pileUpdateDue_) deck->RequestUpdate();
        SetPicturesAndTouch(true, false);
        transform.SetParent(&deck->deckContainer, true);
        transform.localScale = {kDeckScale, kDeckScale, kDeckScale};
    } else if (IsOwnedBy(Constants::Owner::board)) {
        Board* board = context.GetBoard();
        if (board == nullptr) return false;
        if (pileUpdateDue_) board->RequestUpdate();
        SetPicturesAndTouch(true, true);
        transform.SetParent(&board->transform, true);
        transform.localScale = {kBoardScale, kBoardScale, kBoardScale};
    } else if (IsOwnedBy(Constants::Owner::hand)) {
        Hand* hand = context.FindHand(ownerId.Get());
        if (hand == nullptr) return false;
        if (pileUpdateDue_) hand->RequestUpdate();
        transform.SetParent(&hand->transform, true);
        const float scale = kHandScale * hand->cardScale;
        transform.localScale = {scale, scale, scale};
        // Other players' hand cards are neither drawn nor touchable here.
        SetPicturesAndTouch(hand->IsLocalPlayer(), hand->IsLocalPlayer());
    }
    if (pileUpdateDue_)
        if (Hand* holder = draggingHand.Get()) holder->RequestUpdate();
    pileUpdateDue_ = false;
    if (TableBlur* blur = scene_.Get<TableBlur>()) blur->FixCardBlur(*this);
    return true;
}

void Card::UpdateTargetPositionAndRotation() { UpdateTargets(OwningHand()); }

void Card::UpdateTargets(const Hand* hand) {
    if (IsOwnedBy(Constants::Owner::board)) {
        targetPosition = {position.Get().x, position.Get().y, 0};
        targetRotation = TargetTurn(true);
    } else if (IsOwnedBy(Constants::Owner::deck)) {
        targetPosition = {0, 0, 0};
        targetRotation = TargetTurn(false);
    } else if (IsOwnedBy(Constants::Owner::hand)) {
        targetPosition = PositionInHand(hand);
        targetRotation = TargetTurn(false);
    }
}

// Keeps the turn about y, which says which side is up, and drops the one about x. The angle about
// z is kept only on the board; in a deck or a hand cards lie straight.
Quat Card::TargetTurn(bool keepTableAngle) {
    // Worked out again only when the rotation changed: refreshes come far more often.
    if (!turn_.known || !(turn_.rotation == rotation.Get()) || turn_.keepTableAngle != keepTableAngle) {
        const Vec3 turn = rotation.Get().EulerAngles();
        // The flag is part of the memo: the same rotation gives another target once the card moves
        // from the board to a hand. known stops the empty memo from matching.
        turn_ = {rotation.Get(), keepTableAngle, Quat::Euler(0, turn.y, keepTableAngle ? turn.z : 0), true};
    }
    return turn_.target;
}

void Card::UpdateCardShadow() { UpdateShadow(OwningHand()); }

void Card::UpdateShadow(const Hand* hand) {
    if (IsOwnedBy(Constants::Owner::board)) {
        shadow.enabled = true;
    } else if (IsOwnedBy(Constants::Owner::deck)) {
        shadow.enabled = false;
    } else if (IsOwnedBy(Constants::Owner::hand)) {
        // With the hand not found, the shadow stays as it was.
        if (hand != nullptr) shadow.enabled = hand->IsLocalPlayer();
    }
}

Vec3 Card::GetCardPositionInHand() const {
    TableContext* context = Context();
    return PositionInHand(context ? context->FindHand(ownerId.Get()) : nullptr);
}

Vec3 Card::PositionInHand(const Hand* hand) const {
    if (hand == nullptr || !hand->IsLocalPlayer()) return {};
    using C = Constants;
    const float n = float(hand->size.Get());
    const float i = float(currentIndex);
    const float card = C::CARD_WIDTH * hand->cardScale, room = hand->width - card;
    float x;
    if (hand->extended) {
        // Spread as far as the cards' own spacing allows, and closer where the width runs out.
        const float s = n > C::CARD_LIMIT ? room / n
                                          : std::min(C::MAX_CARD_OFFSET_IN_EXTENDED_HAND * hand->cardScale,
                                                     n > 1 ? room / (n - 1) : room);
        x = s * i - s * n / 2 + s / 2;
    } else {
        const float s =
            n > C::CARD_LIMIT ? room / (4 * n) : C::MAX_CARD_OFFSET_IN_NOT_EXTENDED_HAND * hand->cardScale;
        x = s * i - hand->width / 2 + 0.8f * card;
    }
    return {x, hand->yCard, 0};
}

Vec3 Card::MotionOffset(float verticalTurn) const {
    using C = Constants;
    // 0 when the card lies flat on either side, 0.5 at 30 degrees and 1 on edge at 90, so the card
    // rises for the turn and comes down again by its end.
    const float lift = std::abs(float(Angles::SinDeg(verticalTurn)));
    TableContext* context = Context();
    if (IsOwnedBy(C::Owner::board)) return {0, 0, -C::ROTATING_CARD_SMALL_OFFSET * lift};
    if (IsOwnedBy(C::Owner::deck)) {
        // Stacks the deck by index: card 3 lies three thicknesses towards negative z.
        Vec3 o{0, 0, -C::CARD_THICKNESS * float(currentIndex)};
        const Deck* deck = context ? context->GetDeck() : nullptr;
        const float t = deck ? deck->shufflingTimer : 0.0f;
        const float sway = C::SHUFFLING_OFFSET * std::sin(t * C::SHUFFLING_SPEED);
        o.x += currentIndex % 2 == 0 ? -sway : sway;  // neighbours swing apart
        // The stack is lifted only while the shuffle runs, with the sign chosen by the side the
        // deck lies on.
        if (t > 0) o.z += deck->IsFacingVerso() ? C::SHUFFLING_HEIGHT : -C::SHUFFLING_HEIGHT;
        return o;
    }
    if (IsOwnedBy(C::Owner::hand)) {
        Vec3 o{0, C::ROTATING_CARD_BIG_OFFSET * lift, 0};
        // A card held in a hand is raised further, except while the first finger's touch counts as
        // short.
        if (isBeeingDragged.Get() && context && !context->FirstFingerIsShort()) o.y += kHeldLift;
        return o;
    }
    return {};
}

void Card::UpdatePositionAndRotation(float deltaTime) {
    currentPosition = transform.localPosition;
    currentRotation = transform.localRotation;
    // Worked out from the rotation of this moment, so the goal itself moves while the card turns.
    const Vec3 goal = targetPosition + MotionOffset(VerticalTurn(currentRotation));
    const float distance = Vec3::Distance(currentPosition, goal);
    const float angle = Quat::Angle(currentRotation, targetRotation);
    // These tolerances serve the marker alone; a card within them still goes on to its exact goal.
    isMoving = distance > 0.1f || angle > 1.0f;
    // Rest needs an exact arrival: a card stopped 0.05 short would sleep there and never close the
    // gap.
    if (distance == 0 && angle == 0) {
        Rest();
        return;
    }
    // Steps are scaled by the frame time, so speed does not depend on the frame rate.
    transform.localPosition = Vec3::MoveTowards(currentPosition, goal, Constants::CARD_MOVEMENT_SPEED * deltaTime);
    transform.localRotation =
        Quat::RotateTowards(currentRotation, targetRotation, Constants::CARD_ROTATION_SPEED * deltaTime);
}

bool Card::ShowsHeldMarker() const {
    const bool inHand = IsOwnedBy(Constants::Owner::hand);
    // A released card keeps its marker while it glides to its place outside a hand, as long as
    // handDraggingIt still names a hand.
    if (!isBeeingDragged.Get()) return isMoving && !inHand && handDraggingIt.Get() != Constants::DEFAULT_UINT;
    if (!inHand) return true;
    const Hand* holder = draggingHand.Get();
    // Within a hand only the player who both owns and holds the card sees the marker.
    return holder != nullptr && ownerId.Get() == holder->GetNetId() && holder->IsLocalPlayer();
}

void Card::UpdateHandHoldingCard() {
    if (!ShowsHeldMarker()) {
        marker.enabled = false;
        return;
    }
    const Hand* holder = draggingHand.Get();
    if (holder == nullptr) return;
    const auto code = Constants::PlayerColorCode(holder->color.Get());
    if (const auto color = Color::ParseHtml(code.value_or(""))) marker.color = *color;
    marker.sortingOrder = face.sortingOrder + 1;
    marker.enabled = true;
}

}  // namespace felt
