// The input of the frame that is running on one phone, one per scene (found with
// Scene::Get<PhoneInput>()). The input step of the frame order stores what the phone's source
// gave; the interface's event system then marks the pointers it takes, and the finger tracking
// reads what is left. Between frames it holds the last frame, so a read-only draw pass may look.
#pragma once

#include <utility>

#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace felt {

class PhoneInput {
  public:
    void Begin(InputFrame frame) { frame_ = std::move(frame); }
    InputFrame& Frame() { return frame_; }
    const InputFrame& Frame() const { return frame_; }

    // The source is not owned and must outlive its use here; none (the default) gives empty frames.
    void SetSource(InputSource* source) { source_ = source; }
    InputSource* Source() const { return source_; }
    // The input step: this frame's input from the source.
    void Collect(float deltaTime) { Begin(source_ != nullptr ? source_->Collect(deltaTime) : InputFrame{}); }

  private:
    InputFrame frame_;
    InputSource* source_ = nullptr;
};

}  // namespace felt
