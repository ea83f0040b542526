#include "platform/input/InputFrameBuilder.h"

#include <utility>

namespace felt {

void InputFrameBuilder::Add(InputEvent event) {
    if (waiting_.size() < kMaxWaiting) waiting_.push_back(std::move(event));
}

InputFrame InputFrameBuilder::TakeFrame(float deltaTime) {
    InputFrame frame;
    while (!waiting_.empty() && Apply(waiting_.front(), frame)) waiting_.pop_front();
    frame.touches = fingers_.TakeTouches(deltaTime);
    frame.mouse = mouse_;
    mouse_.primaryPressed = mouse_.primaryReleased = false;
    mouse_.wheel = 0;
    buttonChanged_ = false;
    return frame;
}

bool InputFrameBuilder::Apply(const InputEvent& event, InputFrame& frame) {
    switch (event.kind) {
        case InputEventKind::FingerDown:
            return fingers_.Down(event.finger, event.position);
        case InputEventKind::FingerMove:
            return fingers_.Move(event.finger, event.position);
        case InputEventKind::FingerUp:
        case InputEventKind::FingerCancel:
            return fingers_.Lift(event.finger, event.position, event.kind == InputEventKind::FingerCancel);
        case InputEventKind::CancelFingers:
            return fingers_.CancelAll();
        case InputEventKind::MouseMove:
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            return ApplyMouse(event);
        case InputEventKind::Wheel:
            mouse_.present = true;
            mouse_.wheel += event.wheel;
            return true;
        case InputEventKind::Text:
            frame.text += event.text;
            return true;
        case InputEventKind::KeyPress:
            frame.keys.push_back(event.key);
            return true;
        case InputEventKind::Quit:
            frame.quitRequested = true;
            return true;
    }
    return true;
}

bool InputFrameBuilder::ApplyMouse(const InputEvent& event) {
    // After a press or release, the frame keeps the point where it happened: movement that a
    // slow frame gathered behind it waits for the next, or a press on a card would be seen on
    // whatever lies under the pointer later on.
    if (buttonChanged_) return false;
    const bool isButton = event.kind != InputEventKind::MouseMove;
    mouse_.present = true;
    mouse_.position = event.position;
    if (!isButton) return true;
    const bool down = event.kind == InputEventKind::MouseDown;
    if (down == mouse_.primaryHeld) return true;  // no change: a press the source reported twice
    buttonChanged_ = true;
    mouse_.primaryHeld = down;
    (down ? mouse_.primaryPressed : mouse_.primaryReleased) = true;
    return true;
}

}  // namespace felt
