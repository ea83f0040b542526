// Turns a source's stream of events into frames. Events wait in order until the next frame is
// taken; a frame takes them up to the first one that must wait for the frame after (a second
// press or release of the mouse button, or the mouse's movement after one; the movement or the
// lift of a finger that came down in this frame), so that a press and release given together
// still show the press for one frame, and a press is seen where it happened however many moves a
// slow frame gathered after it, as the finger tracking needs. Both the SDL source and the scripted source build their frames here.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/input/FingerSlots.h"
#include "platform/input/InputEvent.h"

namespace felt {

class InputFrameBuilder {
  public:
    // Beyond this many waiting events new ones are dropped; no person types or taps that fast.
    static constexpr std::size_t kMaxWaiting = 4096;

    void Add(InputEvent event);
    InputFrame TakeFrame(float deltaTime);
    // No event waits for a later frame.
    bool Idle() const { return waiting_.empty(); }

  private:
    // Applies the event to the frame being built; false when it belongs to the next frame.
    bool Apply(const InputEvent& event, InputFrame& frame);
    bool ApplyMouse(const InputEvent& event);

    std::deque<InputEvent> waiting_;
    FingerSlots fingers_;
    MouseState mouse_;
    bool buttonChanged_ = false;  // the primary button went down or up during this frame
};

}  // namespace felt
