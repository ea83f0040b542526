/*
 * Turns finger events into table actions. Each phase of a touch (down, held, lifted, no finger)
 * runs a fixed sequence of Try methods, which check for themselves whether the finger concerns
 * them and return whether they acted. Feedback objects show where a drag would end, camera_ moves
 * the view, and commands carry holds, flips and releases of cards. pendingMoves_ ties the phases
 * together: a drag marks its card held, a successful drop marks it sent, and the no-finger pass
 * releases what this hand still holds unless a sent move is awaited. A watcher gets the camera
 * steps alone.
 */
#include "input/ActionManager.h"

#include "audio/AudioManager.h"
#include "feedback/AddCard.h"
#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "input/PlayerBoardFace.h"
#include "input/TouchManager.h"
#include "input/WatcherCamera.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

namespace {
using F = FingerChecker;
using C = Constants;

Vec3 EndPoint(const FingerTracker& finger) { return {finger.endPosition.x, finger.endPosition.y, 0}; }

// Runs the action only when the scene has a T, so a missing sound or feedback object is skipped
// silently.
template <typename T, typename Action>
void With(Scene& scene, Action action) {
    if (T* object = scene.Get<T>()) action(*object);
}
}  // namespace

ActionManager::ActionManager(Scene& scene)
    : scene_(scene), checker_(scene), drops_(scene, checker_), camera_(scene) {}

// A watcher's fingers only move the camera: he holds, flips and drops nothing.
bool ActionManager::Watching() const {
    const WatcherCamera* watcher = scene_.Get<WatcherCamera>();
    return watcher != nullptr && watcher->Watching();
}

// The steps run for every finger that comes down, so the second one both starts the pinch and, in
// TryInitializingPan, pauses the pan of the first.
void ActionManager::OnTouchStartPressing(FingerTracker& finger) {
    if (Watching()) {
        TryInitializingDisitanceBetweenFingers();
        TryInitializingPan(finger);
        return;
    }
    TryInitializingDisitanceBetweenFingers();
    TryInitializingShadow(finger);
    TryInitializingPan(finger);
}

void ActionManager::OnTouchPressed(FingerTracker& finger) {
    TryMovingCamera(finger);
    TryZoomingCamera(finger);
    if (Watching()) return;
    TryDraggingCard(finger);
    TryDrawingHandIndicator(finger);
    TryDrawingEndTarget(finger);
    TryRotatingShadow(finger);
    TryDrawingShadow(finger);
    TryHighlightPlayerBoardElement(finger);
}

void ActionManager::OnTouchReleased(FingerTracker& finger) {
    if (Watching()) {
        TryLettingCameraCoast(finger);
        TryGlidingCameraHome(finger);
        return;
    }
    // Flipping is tried before extending, so the tap that extends the hand has already been judged
    // against the folded hand and does not flip the card as well.
    TryFlippingCard(finger);
    TryOpeningDeckMenu(finger);
    TryExtendingHand(finger);
    // The host lets a moved card go with its move; this phone must not let it go after it.
    const std::uint32_t carried = CarriedCard(finger);
    // A successful drop is stamped with the time, and TryDroppingCard then leaves the card alone
    // while the move is awaited. The card's id was taken before the drops, which can change what
    // lies on top of the deck.
    if (TryAddingCardToHand(finger)) pendingMoves_.Sent(carried, Now());
    if (TryAddingCardToBoard(finger)) pendingMoves_.Sent(carried, Now());
    if (TryAddingCardToDeck(finger)) pendingMoves_.Sent(carried, Now());
    TryLettingCameraCoast(finger);
    TryGlidingCameraHome(finger);
    TryResetingShadowTargetAndHAndIndicator(finger);
}

// Holds end here, not in OnTouchReleased: this pass lets go of a card that was flipped, or dragged
// without a successful drop.
void ActionManager::OnNoTouchPressed() {
    if (!Watching()) TryDroppingCard();
    TryCoastingCamera();
}

// Dereferenced without a test, so a TouchManager must be in the scene before any finger event
// arrives.
TouchManager& ActionManager::Touch() const { return *scene_.Get<TouchManager>(); }

Hand* ActionManager::LocalHand() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    return registry ? registry->LocalHand() : nullptr;
}

double ActionManager::Now() const { return scene_.Time().time; }

// Gives 0 when the finger carries no card: it started on neither a card nor a deck with cards in
// it.
std::uint32_t ActionManager::CarriedCard(const FingerTracker& finger) const {
    if (F::StartFromCard(finger)) return finger.startTargetId;
    return checker_.StartFromDeckNotEmpty(finger) ? drops_.TopCardByRotation() : 0;
}

// Measured on the screen, so the zoom that it drives does not change the measure itself.
float ActionManager::FingersSpread() const {
    const TouchManager& touch = Touch();
    return (touch.finger1.screenPosition - touch.finger2.screenPosition).Magnitude();
}

// Null without a registry or when the id finds no card; callers test for it.
Card* ActionManager::StartCard(const FingerTracker& finger) const {
    SceneManager* registry = scene_.Get<SceneManager>();
    return registry ? registry->FindCard(finger.startTargetId) : nullptr;
}

// Which end of the deck is on top depends on how it lies: with first card 4 and last card 9, a
// deck showing its back gives 4 and one showing its faces gives 9.
Card* ActionManager::TopCardByFacing() const {
    SceneManager* registry = scene_.Get<SceneManager>();
    const Deck* deck = registry ? registry->GetDeck() : nullptr;
    if (deck == nullptr) return nullptr;
    return registry->FindCard(deck->IsFacingVerso() ? deck->firstCardId.Get() : deck->lastCardId.Get());
}

bool ActionManager::AbandonTest(const FingerTracker& finger) const { return drops_.AbandonTest(finger); }

// The second finger's steps use this to learn where the first finger started, which decides
// between zooming and turning a card.
const FingerTracker& ActionManager::OtherRecord() const { return Touch().FirstFinger(); }

bool ActionManager::DragsACard(const FingerTracker& finger) const {
    return F::StartFromCard(finger) || checker_.StartFromDeckNotEmpty(finger);
}

void ActionManager::ResetFeedback() {
    With<Shadow>(scene_, [](Shadow& s) { s.Hide(); });
    With<Target>(scene_, [](Target& t) { t.Hide(); });
    With<AddCard>(scene_, [](AddCard& a) { a.Hide(); });
    With<PlayerBoardFace>(scene_, [](PlayerBoardFace& p) { p.ClearHighlight(); });
}

// Moments a finger comes down.

bool ActionManager::TryInitializingDisitanceBetweenFingers() {
    TouchManager& touch = Touch();
    // The first finger alone fails this test; the baseline is set when the second one lands,
    // before TryZoomingCamera compares any spread with it.
    if (touch.GetFingerCount() != 2) return false;
    initialDistanceBetweenFingers = Vec2::Distance(touch.finger1.endPosition, touch.finger2.endPosition);
    camera_.BeginPinch(FingersSpread());
    return true;
}

// Only prepares the shadow. TryDrawingShadow shows it once the finger is no longer static, so a
// plain tap displays none.
bool ActionManager::TryInitializingShadow(FingerTracker& finger) {
    Shadow* shadow = scene_.Get<Shadow>();
    if (shadow == nullptr || !F::IsFirstFinger(finger) || !F::IsStatic(finger)) return false;
    if (F::StartFromCard(finger)) {
        if (const Card* card = StartCard(finger)) shadow->Init(*card);
        return true;
    }
    if (checker_.StartFromDeckNotEmpty(finger)) {
        shadow->Init(*scene_.Get<SceneManager>()->GetDeck());
        return true;
    }
    return false;
}

bool ActionManager::TryInitializingPan(FingerTracker& finger) {
    // Comes before the test, so any finger put down stops a coasting camera, even one on a card.
    camera_.StopCoasting();
    if (!F::IsFirstFinger(finger) || !F::StartFromBoard(finger) || Touch().GetFingerCount() != 1) {
        camera_.PausePan();
        return false;
    }
    camera_.BeginPan(finger.screenPosition);
    return true;
}

// While a finger is down.

// A pointer within its slop is a tap in the making, which leaves the camera where it is; past it,
// the table catches up with the finger at once.
bool ActionManager::TryMovingCamera(FingerTracker& finger) {
    // Moving the view takes a hand at the table or a watcher; before either exists the camera
    // stays put.
    if ((LocalHand() == nullptr && !Watching()) || !F::IsFirstFinger(finger) || !F::StartFromBoard(finger) ||
        Touch().GetFingerCount() != 1)
        return false;
    if (F::IsBeyondSlop(finger)) camera_.Pan(finger.screenPosition, scene_.Time().deltaTime);
    return true;
}

bool ActionManager::TryZoomingCamera(FingerTracker& finger) {
    TouchManager& touch = Touch();
    // Acting on the second finger's call alone applies the pinch once per pair. The first finger
    // must have started on the board; if it started elsewhere, the same gesture belongs to
    // TryRotatingShadow.
    if ((LocalHand() == nullptr && !Watching()) || !F::IsSecondFinger(finger) || !F::StartFromBoard(OtherRecord()) ||
        touch.GetFingerCount() != 2)
        return false;
    camera_.Pinch(FingersSpread());
    return true;
}

bool ActionManager::TryDraggingCard(FingerTracker& finger) {
    if (!F::IsFirstFinger(finger) || !checker_.IsDraggable(finger)) return false;
    auto commands = Commands::GetCommands(scene_);
    if (!commands) return false;
    if (F::StartFromCard(finger)) {
        // Recorded along with the hold command, because TryDroppingCard consults the same record
        // before it lets a card go.
        pendingMoves_.Held(finger.startTargetId);
        commands->CmdSetHandHoldingCard(finger.ownerId, finger.startTargetId, true);
        return true;
    }
    if (checker_.StartFromDeckNotEmpty(finger)) {
        // The deck itself is not held, only its top card. Without one no command goes out, yet the
        // gesture still counts as a deck drag.
        if (const Card* top = TopCardByFacing()) {
            pendingMoves_.Held(top->GetNetId());
            commands->CmdSetHandHoldingCard(finger.ownerId, top->GetNetId(), true);
        }
        return true;
    }
    return false;
}

bool ActionManager::TryDrawingHandIndicator(FingerTracker& finger) {
    AddCard* indicator = scene_.Get<AddCard>();
    if (indicator == nullptr) return false;
    // An abandoned finger is made inactive here and in the other steps that run this test, each of
    // which also clears up or skips its own feedback.
    if (AbandonTest(finger)) {
        finger.active = false;
        indicator->Hide();
        return false;
    }
    // Shown for a drag that ends at the bottom of the screen, except over a card of the hand:
    // there TryDrawingEndTarget outlines that card instead.
    if (F::IsFirstFinger(finger) && !F::StartFromBoard(finger) && !F::IsStatic(finger) &&
        checker_.EndAtBottomScreen(finger) && !checker_.EndOnCardFromHand(finger) &&
        !checker_.StartFromDeckEmpty(finger)) {
        indicator->Show();
        return true;
    }
    indicator->Hide();
    return false;
}

bool ActionManager::TryDrawingEndTarget(FingerTracker& finger) {
    Target* target = scene_.Get<Target>();
    // Tested before the null check, so the finger is made inactive even in a scene without a
    // Target.
    if (AbandonTest(finger)) {
        finger.active = false;
        return false;
    }
    if (target == nullptr) return false;
    const bool bottom = checker_.EndAtBottomScreen(finger);
    // Where the deck lies at the bottom of the screen, the hand wins: the outline is hidden and
    // the hand indicator marks the drop.
    if (!F::IsFirstFinger(finger) || checker_.StartFromDeckEmpty(finger) || F::EndOnBoard(finger) ||
        (F::EndOnDeck(finger) && bottom)) {
        target->Hide();
        return false;
    }
    SceneManager* registry = scene_.Get<SceneManager>();
    if (checker_.EndOnCardFromHand(finger) && !F::IsStatic(finger)) {
        target->Show(*registry->FindCard(finger.endTargetId));
        return true;
    }
    if (F::EndOnDeck(finger) && !bottom && registry->GetDeck() != nullptr) {
        target->Show(*registry->GetDeck());
        return true;
    }
    return false;
}

bool ActionManager::TryRotatingShadow(FingerTracker& finger) {
    Shadow* shadow = scene_.Get<Shadow>();
    // The first finger must have started off the board, since two fingers from the board zoom. A
    // second finger that is still short does not turn anything yet, so a brief touch leaves the
    // angle alone.
    if (shadow == nullptr || !F::IsSecondFinger(finger) || F::StartFromBoard(OtherRecord()) || F::IsShort(finger) ||
        Touch().GetFingerCount() != 2)
        return false;
    // The turn follows the line from the first finger, which carries the card, to the second.
    shadow->Rotate(EndPoint(OtherRecord()), EndPoint(finger));
    return true;
}

bool ActionManager::TryDrawingShadow(FingerTracker& finger) {
    Shadow* shadow = scene_.Get<Shadow>();
    if (AbandonTest(finger)) {
        finger.active = false;
        if (shadow) shadow->Hide();
        return false;
    }
    // Until the finger moves the press may still be a tap, so nothing is drawn.
    if (shadow == nullptr || !F::IsFirstFinger(finger) || F::IsStatic(finger)) return false;
    // The card is carried under the finger everywhere; where the drop would go to a place that
    // shows its own mark (the deck's outline, the hand indicator, a card of the hand's outline, a
    // lit name), it shrinks so that the mark shows around it.
    const bool overMark = F::EndOnDeck(finger) || checker_.EndAtBottomScreen(finger) ||
                          checker_.EndOnCardFromHand(finger) || F::EndOnHand(finger);
    const Shadow::Over over = overMark ? Shadow::Over::Mark : Shadow::Over::Board;
    if (F::StartFromCard(finger)) {
        const Card* card = StartCard(finger);
        if (card == nullptr) return false;
        shadow->Show(*card, EndPoint(finger), over);
        return true;
    }
    if (checker_.StartFromDeckNotEmpty(finger)) {
        shadow->Show(*scene_.Get<SceneManager>()->GetDeck(), EndPoint(finger), over);
        return true;
    }
    return false;
}

bool ActionManager::TryHighlightPlayerBoardElement(FingerTracker& finger) {
    if (AbandonTest(finger)) {
        finger.active = false;
        return false;
    }
    PlayerBoardFace* board = scene_.Get<PlayerBoardFace>();
    // Only a finger dragging a card lights a name; any other leaves the board's highlight
    // untouched.
    if (board == nullptr || !F::IsFirstFinger(finger) || F::IsStatic(finger) || !DragsACard(finger)) return false;
    if (F::EndOnHand(finger)) {
        board->HighlightPlayer(finger.endTargetId);
        return true;
    }
    // Reached when the drag is over no name, so a name lit earlier goes dark as the finger moves
    // off it.
    board->ClearHighlight();
    return false;
}

// When a finger lifts.

bool ActionManager::TryFlippingCard(FingerTracker& finger) {
    if (AbandonTest(finger)) {
        finger.active = false;
        return false;
    }
    // A card on the board flips at a tap, one in the hand only while the hand is extended. In a
    // folded hand the same tap goes to TryExtendingHand.
    const bool onBoard = checker_.StartFromCardOnBoard(finger);
    if (!F::IsFirstFinger(finger) || !F::IsShort(finger) || !F::IsStatic(finger) ||
        !(onBoard || checker_.StartFromCardInHandExtended(finger)))
        return false;
    auto commands = Commands::GetCommands(scene_);
    const Card* card = StartCard(finger);
    if (!commands || card == nullptr) return false;
    // A card in a hand makes its sound on this phone alone; any other is heard by all clients.
    if (!card->IsOwnedBy(C::Owner::hand))
        commands->CmdPlaySoundOnAllClient(std::int32_t(C::SoundType::MoveCard));
    else
        With<AudioManager>(scene_, [](AudioManager& a) { a.PlayMoveCard(); });
    // Only a flip on the board is logged, so turning a card within a hand leaves no trace in the
    // history.
    if (onBoard) commands->CmdFlipCardFromBoardHistory(commands->HandId(), finger.startTargetId);
    pendingMoves_.Held(finger.startTargetId);
    // The card is held for the flip and not released here; TryDroppingCard does that once no
    // finger is down.
    commands->CmdSetHandHoldingCard(finger.ownerId, finger.startTargetId, true);
    commands->CmdFlipCard(finger.startTargetId);
    return true;
}

bool ActionManager::TryOpeningDeckMenu(FingerTracker& finger) {
    // Tests for the deck whether or not it has cards, so an empty deck opens its menu too.
    if (!F::IsFirstFinger(finger) || !F::StartFromDeck(finger) || !F::IsShort(finger) || !F::IsStatic(finger))
        return false;
    With<AudioManager>(scene_, [](AudioManager& a) { a.PlayClickSound(); });
    With<DeckMenu>(scene_, [](DeckMenu& m) { m.Show(); });
    With<Target>(scene_, [](Target& t) { t.Hide(); });
    if (Hand* hand = LocalHand()) {
        // A fallback, replaced below when the deck, the menu and the camera are all there to
        // compute a position that suits the open menu.
        hand->targetPosition = C::HAND_POSITION_ON_DECK_OPEN;
        SceneManager* registry = scene_.Get<SceneManager>();
        const Deck* deck = registry->GetDeck();
        const DeckMenu* menu = scene_.Get<DeckMenu>();
        const Camera* camera = scene_.Get<Camera>();
        if (deck != nullptr && menu != nullptr && camera != nullptr)
            hand->targetPosition = menu->CameraTarget(deck->transform.Position(), *camera, registry->zCamera);
        hand->extended = false;
    }
    // Lets go at once of a deck card that TryDraggingCard may have taken while the finger was
    // down: a tap is no drag.
    TryDroppingCard();
    return true;
}

bool ActionManager::TryExtendingHand(FingerTracker& finger) {
    Hand* hand = LocalHand();
    if (hand == nullptr || !F::IsFirstFinger(finger) || !F::IsShort(finger) || !F::IsStatic(finger)) return false;
    const auto slide = [this] { With<AudioManager>(scene_, [](AudioManager& a) { a.PlaySlideCard(); }); };
    if (checker_.StartFromCardInHandNotExtended(finger)) {
        // The sound plays only on a change: tapping the board with the hand already folded is
        // silent, and so is the reverse case.
        if (!hand->extended) slide();
        hand->extended = true;
        return true;
    }
    if (F::StartFromBoard(finger)) {
        if (hand->extended) slide();
        hand->extended = false;
        return true;
    }
    return false;
}

bool ActionManager::TryLettingCameraCoast(FingerTracker& finger) {
    // Only a finger that started on the board can have panned, so lifting one that carried a card
    // never sets the camera coasting.
    if (!F::IsFirstFinger(finger) || !F::StartFromBoard(finger)) return false;
    camera_.EndPan();
    return camera_.IsCoasting();
}

bool ActionManager::TryGlidingCameraHome(FingerTracker& finger) {
    if (!F::IsFirstFinger(finger) || !F::StartFromBoard(finger) || !F::IsShort(finger) || !F::IsStatic(finger))
        return false;
    // The camera gets the place and time of each tap on the board and decides whether it starts a
    // glide. The same tap has already folded the hand in TryExtendingHand.
    return camera_.Tap(finger.screenPosition, Now());
}

bool ActionManager::TryResetingShadowTargetAndHAndIndicator(FingerTracker& finger) {
    // Lifting the second finger, as after turning a card, must not wipe the shadow and marks of
    // the drag that goes on under the first.
    if (!F::IsFirstFinger(finger)) return false;
    ResetFeedback();
    return true;
}

// When no finger is down.

bool ActionManager::TryDroppingCard() {
    auto commands = Commands::GetCommands(scene_);
    SceneManager* registry = scene_.Get<SceneManager>();
    if (!commands || registry == nullptr) return false;
    const std::uint32_t localId = commands->HandId();
    bool sent = false;
    for (const Card* card : registry->AllCards()) {
        // Cards dragged by other hands are passed over; a phone releases only its own.
        if (!card->isBeeingDragged.Get() || card->handDraggingIt.Get() != localId) continue;
        // If card 7 was just dropped on the deck and card 8 was carried nowhere, 8 is released now
        // and 7 is skipped for as long as its move is awaited.
        if (pendingMoves_.Awaits(card->GetNetId(), Now())) continue;
        commands->CmdSetHandHoldingCard(localId, card->GetNetId(), false);
        sent = true;
    }
    return sent;
}

// Scaled by the frame time, so the coasting speed does not depend on the frame rate.
bool ActionManager::TryCoastingCamera() { return camera_.Coast(scene_.Time().deltaTime); }

// The desktop's wheel.

void ActionManager::OnWheel(float notches) {
    const FingerTracker& first = Touch().finger1;
    Shadow* shadow = scene_.Get<Shadow>();
    // While the first finger carries a card the wheel turns it; otherwise, and for a watcher, it
    // zooms. The amount grows with the notches, and a negative count goes the other way.
    if (first.active && DragsACard(first) && shadow != nullptr && !Watching()) {
        // Away from the player turns the card anticlockwise, as the wheel's top edge moves.
        shadow->Turn(kWheelTurn * notches);
        return;
    }
    camera_.Zoom(kWheelZoom * notches);
}

}  // namespace felt
