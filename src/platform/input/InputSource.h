// Where a phone's input comes from: the window's events, a replayed script, or nothing. The
// scene's input step asks its source for one frame each frame and stores it in PhoneInput.
#pragma once

#include "platform/input/InputFrame.h"

namespace felt {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // The input of the frame about to run, `deltaTime` seconds after the previous one.
    virtual InputFrame Collect(float deltaTime) = 0;
};

}  // namespace felt
