// A window's input while an input script plays in it: the script's frames stand in for the live
// pointer, text and keys, so that the script plays the same as offscreen, but the live source is
// still drained every frame and a request to close the window still counts. Once the script is
// done, the live input is the input.
#pragma once

#include "platform/input/InputSource.h"

namespace felt {

class OverlaidInputSource : public InputSource {
  public:
    // Neither source is owned; `script` may be null (the live input from the start).
    OverlaidInputSource(InputSource& live, InputSource* script) : live_(live), script_(script) {}

    bool Scripted() const { return script_ != nullptr; }
    void EndScript() { script_ = nullptr; }
    InputFrame Collect(float deltaTime) override;

  private:
    InputSource& live_;
    InputSource* script_;
};

}  // namespace felt
