// The yes/no questions that the gesture rules ask about a finger record: where it started, where
// it is now, how long and how far it has moved, and whether what it grabbed may be dragged by
// this phone. Those that need only the record are static; the others read the table as this
// phone last received it, through the scene's registry and main camera. None changes anything.
#pragma once

#include "input/FingerTracker.h"

namespace felt {

class Card;
class Deck;
class Scene;
class TableContext;

class FingerChecker {
  public:
    explicit FingerChecker(Scene& scene) : scene_(scene) {}

    static bool IsFirstFinger(const FingerTracker& finger);
    static bool IsSecondFinger(const FingerTracker& finger);
    static bool StartFromBoard(const FingerTracker& finger);
    static bool StartFromDeck(const FingerTracker& finger);
    static bool StartFromCard(const FingerTracker& finger);
    static bool EndOnBoard(const FingerTracker& finger);
    static bool EndOnDeck(const FingerTracker& finger);
    static bool EndOnHand(const FingerTracker& finger);
    static bool EndOnCard(const FingerTracker& finger);
    // The pointer has travelled less than its record's still travel: a touch has strayed less
    // than its slop from where it came down, the mouse has moved less than STATIC_DISTANCE.
    static bool IsStatic(const FingerTracker& finger);
    // The pointer, touch or mouse, has strayed as far as the slop from where it came down.
    static bool IsBeyondSlop(const FingerTracker& finger);
    // The touch has lasted less than SHORT_TIME.
    static bool IsShort(const FingerTracker& finger);
    static bool StartIsNotEnd(const FingerTracker& finger);

    bool StartFromDeckNotEmpty(const FingerTracker& finger) const;
    bool StartFromDeckEmpty(const FingerTracker& finger) const;
    bool StartFromCardOnBoard(const FingerTracker& finger) const;
    bool StartFromCardInHand(const FingerTracker& finger) const;
    bool StartFromCardInHandExtended(const FingerTracker& finger) const;
    bool StartFromCardInHandNotExtended(const FingerTracker& finger) const;
    bool EndOnCardFromBoard(const FingerTracker& finger) const;
    bool EndOnCardFromHand(const FingerTracker& finger) const;
    // The end point, seen by the main camera, lies in the bottom sixth of the screen.
    bool EndAtBottomScreen(const FingerTracker& finger) const;
    // The card grabbed (or the deck's top card) is free or already held by this phone's hand; a
    // gesture begun on the board is draggable too (it pans the camera).
    bool IsDraggable(const FingerTracker& finger) const;

  private:
    TableContext* Context() const;
    Card* StartCard(const FingerTracker& finger) const;
    Card* EndCard(const FingerTracker& finger) const;
    bool StartCardInHandWithExtended(const FingerTracker& finger, bool extended) const;

    Scene& scene_;
};

}  // namespace felt
