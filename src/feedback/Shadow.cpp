#include "feedback/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Angles.h"
#include "platform/math/Vec2.h"
#include "platform/resources/TablePictures.h"
#include "platform/scene/Scene.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/TableContext.h"
#include "table/TableView.h"

namespace felt {

namespace {
// A lifted card casts its shadow further than one lying on the table; the picture carries
// transparent margins, hence its larger size.
constexpr Vec2 kDropOffset{0.3f, -0.45f};
constexpr float kDropScale = 1.15f;
constexpr Color kDropColor{0, 0, 0, 0.5f};
}  // namespace

Shadow::Shadow(Scene& scene) : scene_(scene) {
    renderer.sortingOrder = 2 * Constants::MAX_DECK_SIZE + 2;
    renderer.enabled = false;
    renderer.size = Card::SizeOnBoard();
    carried.sortingOrder = renderer.sortingOrder;
    carried.enabled = false;
    drop.sortingOrder = renderer.sortingOrder - 1;
    drop.enabled = false;
    drop.texturePath = TablePictures::kCardShadow;
    drop.color = kDropColor;
    collider.size = Card::SizeOnBoard();
    collider.isTrigger = true;
}

// The top is the first card of a deck facing verso and the last card otherwise. A null result
// makes the deck overloads of Init and Show do nothing.
const Card* Shadow::TopCard(const Deck& deck) const {
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr) return nullptr;
    return context->FindCard(deck.IsFacingVerso() ? deck.firstCardId.Get() : deck.lastCardId.Get());
}

void Shadow::Init(const Card& card) {
    const Quat world = card.transform.Rotation();
    if (!card.IsFacingVerso()) {
        renderer.transform.SetRotation(world);
        return;
    }
    const Vec3 e = world.EulerAngles();
    // A card showing its back with a z angle of 30 gives the shadow -30.
    renderer.transform.SetRotation(Quat::Euler(e.x, e.y, -e.z));
}

void Shadow::Init(const Deck& deck) {
    if (const Card* card = TopCard(deck)) Init(*card);
}

void Shadow::Show(const Card& card, Vec3 position, Over over) {
    renderer.texturePath = card.IsFacingVerso() ? card.back.texturePath : card.face.texturePath;
    TableContext* context = scene_.Get<TableContext>();
    Board* board = context ? context->GetBoard() : nullptr;
    renderer.transform.SetParent(board ? &board->transform : nullptr, true);
    renderer.transform.SetPosition(position);
    renderer.transform.localRotation = Quat::Euler(0, 0, renderer.transform.localRotation.EulerAngles().z);
    // Only a drop on the board is refused over the deck; over a mark the card goes to that place.
    const bool refused = over == Over::Board && collisionDetected;
    renderer.color = refused ? Constants::COLISION_COLOR : Constants::NO_COLISION_COLOR;
    wantedOverMark_ = over == Over::Board ? 0.0f : 1.0f;
    // A card picked up appears at once the way its place asks for; it glides only between places.
    if (!renderer.enabled) overMark_ = wantedOverMark_;
    renderer.enabled = true;
    PlaceCarried();
}

void Shadow::Show(const Deck& deck, Vec3 position, Over over) {
    if (const Card* card = TopCard(deck)) Show(*card, position, over);
}

void Shadow::Rotate(Vec3 finger1, Vec3 finger2) {
    const Vec2 direction{finger2.x - finger1.x, finger2.y - finger1.y};
    // Two fingers at one point give no direction: the shadow keeps its turn.
    if (direction.SqrMagnitude() == 0) return;
    const float a = std::abs(Vec2::SignedAngle({0, 1}, direction));
    renderer.transform.SetRotation(Quat::Euler(0, 0, finger1.x < finger2.x ? -a : a));
    PlaceCarried();
}

void Shadow::Turn(float degrees) {
    const float z = renderer.transform.localRotation.EulerAngles().z;
    renderer.transform.localRotation = Quat::Euler(0, 0, z + degrees);
    PlaceCarried();
}

void Shadow::Hide() {
    renderer.enabled = false;
    renderer.transform.SetParent(nullptr, true);
    PlaceCarried();
}

std::vector<const SpriteRenderer*> Shadow::Sprites() const { return {&drop, &carried}; }

void Shadow::Glide(float deltaTime) {
    if (!renderer.enabled) return;
    const float step = deltaTime / kGlideTime;
    overMark_ = overMark_ < wantedOverMark_ ? std::min(wantedOverMark_, overMark_ + step)
                                            : std::max(wantedOverMark_, overMark_ - step);
}

void Shadow::PlaceCarried() {
    const float scale = kOverMarkScale * overMark_ + (1 - overMark_);
    const Vec2 size = Card::SizeOnBoard() * scale;
    // Riding above the finger, the card's lower edge clears it whatever the card's turn.
    const float turn = Angle();
    const float halfExtent =
        float(std::abs(Angles::CosDeg(turn)) * size.y + std::abs(Angles::SinDeg(turn)) * size.x) / 2;
    const Vec3 at = renderer.transform.localPosition;
    const Vec3 drawn{at.x, at.y + overMark_ * (halfExtent + kRideGap), at.z};
    carried.texturePath = renderer.texturePath;
    carried.color = renderer.color;
    carried.enabled = renderer.enabled;
    carried.size = size;
    drop.enabled = renderer.enabled;
    drop.size = size * kDropScale;
    for (SpriteRenderer* sprite : {&carried, &drop}) {
        sprite->transform.SetParent(renderer.transform.Parent(), false);
        sprite->transform.localRotation = renderer.transform.localRotation;
        sprite->transform.localScale = renderer.transform.localScale;
    }
    carried.transform.localPosition = drawn;
    drop.transform.localPosition = {drawn.x + kDropOffset.x * scale, drawn.y + kDropOffset.y * scale, drawn.z};
}

float Shadow::Angle() const { return renderer.transform.localRotation.EulerAngles().z; }

ColliderBody Shadow::Body() const { return {&renderer.transform, &collider, renderer.sortingOrder, kTag, 0}; }

void Shadow::OnContact(std::string_view tag, bool begins) {
    if (tag == TableView::kDeckTag) collisionDetected = begins;
}

void Shadow::Step(const FrameTime& frame) {
    if (renderer.enabled && renderer.transform.Parent() == nullptr) Hide();
    Glide(frame.deltaTime);
    PlaceCarried();
    // Only a contact with the deck means anything to the shadow: testing the cards too would cost
    // two hundred overlap tests a frame for nothing.
    std::vector<ColliderBody> bodies;
    TableView::CollectDeckColliders(scene_.GetWorld(), bodies);
    contacts_.Update(
        Body(), bodies, [this](std::uint32_t, std::string_view tag) { OnContact(tag, true); },
        [this](std::uint32_t, std::string_view tag) { OnContact(tag, false); });
}

}  // namespace felt
