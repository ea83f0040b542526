// The input of a window: drains SDL's event queue once per frame (this is the one place that
// does) and turns the events into a frame. Touches arrive in SDL's normalised coordinates and
// the mouse in window points; both become drawing pixels from the bottom left. The mouse events
// that SDL makes up from touches, and the touches it makes up from the mouse, are dropped: each
// pointer reaches the frame once, through its own path. Fingers that are down when the phone
// goes to the background are canceled. (SDL reports an interrupted touch as lifted.)
#pragma once

#include <optional>

#include "platform/input/InputFrameBuilder.h"
#include "platform/input/InputSource.h"

union SDL_Event;

namespace felt {

class SdlInputSource : public InputSource {
  public:
    // The size of the window's drawing in pixels (larger than its size in points on dense screens).
    SdlInputSource(int width, int height);

    void SetScreenSize(int width, int height);
    InputFrame Collect(float deltaTime) override;
    // Sleeps until an event is queued or `seconds` have passed, leaving the event for Collect;
    // true when one came.
    static bool WaitForEvent(double seconds);
    // Takes one event; Collect calls it for every event it drains, tests call it directly.
    void Handle(const SDL_Event& event);

  private:
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    // A point of window `windowId` in points from the top left, in drawing pixels from the bottom left.
    Vec2 FromWindow(unsigned windowId, int x, int y) const;
    Vec2 FromTouch(float x, float y) const;

    InputFrameBuilder builder_;
    int width_;
    int height_;
};

}  // namespace felt
