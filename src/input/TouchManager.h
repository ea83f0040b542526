// Owns this phone's two finger records and feeds them, once per frame during a game, from the
// frame's touches (or from the mouse on a desktop): a finger that comes down gets a fresh record
// in a free slot (a third finger is never tracked), a finger that moves updates its record, a
// finger that lifts ends it, and each of these moments, and a frame without any finger, is handed
// to the gesture rules. A finger over nothing that can be touched moves nothing: only its time
// and travel go on counting. While the deck menu, the history panel, a popup or the loading
// screen covers the table nothing is tracked; a finger that lifted meanwhile is forgotten
// afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "input/FingerTracker.h"
#include "platform/input/InputFrame.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class ActionManager;
class Scene;

class TouchManager {
  public:
    explicit TouchManager(Scene& scene) : scene_(scene) {}

    FingerTracker finger1;
    FingerTracker finger2;
    // The game's lifecycle switches the tracking on for a game and off after it.
    bool enabled = false;

    // Number of active records, 0 to 2.
    int GetFingerCount() const { return int(finger1.active) + int(finger2.active); }
    // The record of finger number 0: finger2 when it alone has that number, otherwise finger1
    // (both idle records count as finger 0).
    const FingerTracker& FirstFinger() const {
        return finger1.fingerId != 0 && finger2.fingerId == 0 ? finger2 : finger1;
    }

    void Step(const FrameTime& frame);

    void OnTouchStartPressing(FingerTracker& tracker);
    void OnTouchPressed(FingerTracker& tracker);
    void OnTouchReleased(FingerTracker& tracker);
    void OnNoTouchPressed();

  private:
    bool InputIsBlocked() const;
    std::uint32_t LocalHandId() const;
    // The slop of a pointer on this screen.
    float SlopPixels() const;
    void PollTouches(const std::vector<Touch>& touches);
    void PollMouse(const MouseState& mouse, float frameTime);
    void Begin(const Touch& touch);
    void Move(const Touch& touch, FingerTracker& tracker);
    void End(const Touch& touch, FingerTracker& tracker);
    // A record whose finger went up while the table was covered is dropped without a release.
    void ForgetLiftedFingers(const InputFrame& input);
    // Held cards lift once the first finger's touch is no longer short, and settle when it lifts.
    void WakeHeldCardsOnShortChange();

    Scene& scene_;
    bool wasBlocked_ = false;
    bool firstWasShort_ = true;
};

}  // namespace felt
