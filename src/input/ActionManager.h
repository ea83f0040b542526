// The gesture grammar of the table. For each moment of a finger's life it runs a fixed list of
// rules, every rule each time; a rule tests the finger record with the gesture predicates and,
// when they hold, moves the camera, shows or hides the drag feedback, opens the deck menu, or
// sends the player's commands (with their history entries and sounds). It never waits for a
// command's effect: the table changes when the host's answer is replicated. The drops into a hand,
// onto the board and onto the deck live in DropRules, the camera's pan, coast, pinch and return
// in CameraGestures.
#pragma once

#include <cstdint>
#include <optional>

#include "commands/Commands.h"
#include "input/CameraGestures.h"
#include "input/DropRules.h"
#include "input/FingerChecker.h"
#include "input/PendingMoves.h"
#include "platform/math/Vec3.h"

namespace felt {

class AddCard;
class AudioManager;
class Card;
class DeckMenu;
class Hand;
class PlayerBoardFace;
class Scene;
class Shadow;
class Target;
class TouchManager;

class ActionManager {
  public:
    // Degrees the dragged card turns per notch of the mouse wheel; camera units per notch.
    static constexpr float kWheelTurn = 15;
    static constexpr float kWheelZoom = 1;

    explicit ActionManager(Scene& scene);

    float initialDistanceBetweenFingers = 0;

    void OnTouchStartPressing(FingerTracker& finger);
    void OnTouchPressed(FingerTracker& finger);
    void OnTouchReleased(FingerTracker& finger);
    void OnNoTouchPressed();
    // The desktop's wheel: turns the card being dragged, otherwise zooms as a pinch would.
    void OnWheel(float notches);
    // Hides the shadow, the target, the hand indicator and the name highlight.
    void ResetFeedback();

    bool TryInitializingDisitanceBetweenFingers();
    bool TryInitializingShadow(FingerTracker& finger);
    // A first finger on the board starts a pan from its point; any other finger pauses it.
    bool TryInitializingPan(FingerTracker& finger);

    bool TryMovingCamera(FingerTracker& finger);
    bool TryZoomingCamera(FingerTracker& finger);
    bool TryDraggingCard(FingerTracker& finger);
    bool TryDrawingHandIndicator(FingerTracker& finger);
    bool TryDrawingEndTarget(FingerTracker& finger);
    bool TryRotatingShadow(FingerTracker& finger);
    bool TryDrawingShadow(FingerTracker& finger);
    bool TryHighlightPlayerBoardElement(FingerTracker& finger);

    bool TryFlippingCard(FingerTracker& finger);
    bool TryOpeningDeckMenu(FingerTracker& finger);
    bool TryExtendingHand(FingerTracker& finger);
    bool TryAddingCardToHand(FingerTracker& finger) { return drops_.TryAddingCardToHand(finger); }
    bool TryAddingCardToBoard(FingerTracker& finger) { return drops_.TryAddingCardToBoard(finger); }
    bool TryAddingCardToDeck(FingerTracker& finger) { return drops_.TryAddingCardToDeck(finger); }
    // A pan let go while moving coasts on.
    bool TryLettingCameraCoast(FingerTracker& finger);
    // The second tap of a double tap on the felt glides the camera back to its start.
    bool TryGlidingCameraHome(FingerTracker& finger);
    bool TryResetingShadowTargetAndHAndIndicator(FingerTracker& finger);

    bool TryDroppingCard();
    bool TryCoastingCamera();

  private:
    // The first finger grabbed something this phone may not drag.
    bool AbandonTest(const FingerTracker& finger) const;
    // Of the two records, the one of finger number 0.
    const FingerTracker& OtherRecord() const;
    // The gesture drags a card or the deck's top card (not the board).
    bool DragsACard(const FingerTracker& finger) const;
    Card* StartCard(const FingerTracker& finger) const;
    Card* TopCardByFacing() const;
    Hand* LocalHand() const;
    bool Watching() const;
    TouchManager& Touch() const;
    // The card the first finger carries: the card it started on, or the deck's top card.
    std::uint32_t CarriedCard(const FingerTracker& finger) const;
    // Screen pixels between the two fingers.
    float FingersSpread() const;
    double Now() const;

    Scene& scene_;
    FingerChecker checker_;
    DropRules drops_;
    CameraGestures camera_;
    PendingMoves pendingMoves_;
};

}  // namespace felt
