// The input of the frame that is running on one phone, one per scene (found with
// Scene::Get<PhoneInput>()). The input step of the frame order stores what the phone's source
// gave; the interface's event system then marks the pointers it takes, and the finger tracking
// reads what is left. Between frames it holds the last frame, so a read-only draw pass may look.
#pragma once

#include <utility>

#include "platform/input/InputFrame.h"

namespace felt {

class PhoneInput {
  public:
    void Begin(InputFrame frame) { frame_ = std::move(frame); }
    InputFrame& Frame() { return frame_; }
    const InputFrame& Frame() const { return frame_; }

  private:
    InputFrame frame_;
};

}  // namespace felt
