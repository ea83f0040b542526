/*
 * Answers questions about a finger record by comparing its target kinds, ids, travel and time, and
 * by looking up the cards, deck and hands it names. The lookups go through StartCard and EndCard,
 * which give null for a wrong kind, an absent table context or an id that no longer resolves, so
 * the questions built on them then answer no. Nothing is cached: each call reads the scene again,
 * and two calls in one gesture can differ if the table has changed between them.
 */
#include "input/FingerChecker.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableContext.h"
#include "table/TableView.h"

namespace felt {

namespace {
using Owner = Constants::Owner;
}  // namespace

bool FingerChecker::IsFirstFinger(const FingerTracker& finger) { return finger.fingerId == 0; }

bool FingerChecker::IsSecondFinger(const FingerTracker& finger) { return finger.fingerId == 1; }

bool FingerChecker::StartFromBoard(const FingerTracker& finger) { return finger.startTargetType == TableView::kBoardTag; }

bool FingerChecker::StartFromDeck(const FingerTracker& finger) { return finger.startTargetType == TableView::kDeckTag; }

bool FingerChecker::StartFromCard(const FingerTracker& finger) { return finger.startTargetType == TableView::kCardTag; }

bool FingerChecker::EndOnBoard(const FingerTracker& finger) { return finger.endTargetType == TableView::kBoardTag; }

bool FingerChecker::EndOnDeck(const FingerTracker& finger) { return finger.endTargetType == TableView::kDeckTag; }

bool FingerChecker::EndOnHand(const FingerTracker& finger) { return finger.endTargetType == FingerTarget::kHandKind; }

bool FingerChecker::EndOnCard(const FingerTracker& finger) { return finger.endTargetType == TableView::kCardTag; }

bool FingerChecker::IsStatic(const FingerTracker& finger) {
    // Touch is judged by stray against the record's own slop, the mouse by distance against a
    // fixed limit. Both tests are strict, so a pointer exactly at its limit is no longer static.
    return finger.isTouch ? finger.stray < finger.slop : finger.distance < Constants::STATIC_DISTANCE;
}

// For a touch this is the opposite of IsStatic. For the mouse the two use different measures, so
// neither can be derived from the other.
bool FingerChecker::IsBeyondSlop(const FingerTracker& finger) { return finger.stray >= finger.slop; }

bool FingerChecker::IsShort(const FingerTracker& finger) { return finger.time < Constants::SHORT_TIME; }

// Only the ids are compared, not the kinds of target.
bool FingerChecker::StartIsNotEnd(const FingerTracker& finger) { return finger.startTargetId != finger.endTargetId; }

TableContext* FingerChecker::Context() const { return scene_.Get<TableContext>(); }

Card* FingerChecker::StartCard(const FingerTracker& finger) const {
    TableContext* context = Context();
    return StartFromCard(finger) && context ? context->FindCard(finger.startTargetId) : nullptr;
}

Card* FingerChecker::EndCard(const FingerTracker& finger) const {
    TableContext* context = Context();
    return EndOnCard(finger) && context ? context->FindCard(finger.endTargetId) : nullptr;
}

bool FingerChecker::StartFromDeckNotEmpty(const FingerTracker& finger) const {
    TableContext* context = Context();
    const Deck* deck = context ? context->GetDeck() : nullptr;
    return StartFromDeck(finger) && deck != nullptr && deck->hasFirstCardId.Get();
}

// A deck that is not there holds no cards.
bool FingerChecker::StartFromDeckEmpty(const FingerTracker& finger) const {
    return StartFromDeck(finger) && !StartFromDeckNotEmpty(finger);
}

bool FingerChecker::StartFromCardOnBoard(const FingerTracker& finger) const {
    const Card* card = StartCard(finger);
    return card != nullptr && card->IsOwnedBy(Owner::board);
}

bool FingerChecker::StartFromCardInHand(const FingerTracker& finger) const {
    const Card* card = StartCard(finger);
    return card != nullptr && card->IsOwnedBy(Owner::hand);
}

bool FingerChecker::StartCardInHandWithExtended(const FingerTracker& finger, bool extended) const {
    if (!StartFromCardInHand(finger)) return false;
    // Context and card need no null check here, because StartFromCardInHand has already found
    // both.
    const Hand* hand = Context()->FindHand(StartCard(finger)->ownerId.Get());
    // A missing hand gives false whichever state is asked for, so the extended and not extended
    // questions can both be false for the same card.
    return hand != nullptr && hand->extended == extended;
}

bool FingerChecker::StartFromCardInHandExtended(const FingerTracker& finger) const {
    return StartCardInHandWithExtended(finger, true);
}

bool FingerChecker::StartFromCardInHandNotExtended(const FingerTracker& finger) const {
    return StartCardInHandWithExtended(finger, false);
}

bool FingerChecker::EndOnCardFromBoard(const FingerTracker& finger) const {
    const Card* card = EndCard(finger);
    return card != nullptr && card->IsOwnedBy(Owner::board);
}

// True for a card in any player's hand, not just this phone's.
bool FingerChecker::EndOnCardFromHand(const FingerTracker& finger) const {
    const Card* card = EndCard(finger);
    return card != nullptr && card->IsOwnedBy(Owner::hand);
}

bool FingerChecker::EndAtBottomScreen(const FingerTracker& finger) const {
    const Camera* camera = scene_.Get<Camera>();
    // Without a camera nothing counts as the bottom band, so drops are judged by their target
    // alone.
    if (camera == nullptr) return false;
    const Vec3 screen = camera->WorldToScreenPoint({finger.endPosition.x, finger.endPosition.y, 0});
    // On a screen 1080 pixels high the limit is 180: a y of 179 is in the band and 180 is not.
    return screen.y < float(camera->pixelHeight / 6);
}

bool FingerChecker::IsDraggable(const FingerTracker& finger) const {
    const Card* candidate = nullptr;
    if (StartFromCard(finger)) {
        candidate = StartCard(finger);
    } else if (StartFromDeckNotEmpty(finger)) {
        const Deck* deck = Context()->GetDeck();
        // The top card depends on which way the deck faces: the first card when its back shows the
        // verso side, otherwise the last.
        candidate = Context()->FindCard(deck->IsFacingVerso() ? deck->firstCardId.Get() : deck->lastCardId.Get());
    } else {
        // An empty deck lands here and gives false, which is why AbandonTest has to exempt it
        // separately.
        return StartFromBoard(finger);
    }
    // A card that is gone cannot be picked up.
    if (candidate == nullptr) return false;
    // A card already held by this finger's owner still passes, so the answer stays true during the
    // player's own drag; a card held by someone else is refused.
    return !candidate->isBeeingDragged.Get() || candidate->handDraggingIt.Get() == finger.ownerId;
}

}  // namespace felt
