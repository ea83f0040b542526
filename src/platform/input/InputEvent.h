// One event as a source hands it to InputFrameBuilder, already in the frame's convention:
// positions in screen pixels from the bottom left. Fingers carry the source's own id, which the
// builder turns into a small finger number.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/input/InputFrame.h"
#include "platform/math/Vec2.h"

namespace felt {

enum class InputEventKind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    CancelFingers,  // every finger that is down: the system took the screen away
    MouseMove,
    MouseDown,  // the primary button
    MouseUp,
    Wheel,
    Text,
    KeyPress,
    Quit,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::Quit;
    std::int64_t finger = 0;  // the source's id of the finger, any value
    Vec2 position;
    float wheel = 0;  // notches, positive away from the player
    std::string text;
    Key key = Key::Escape;

    static InputEvent Pointer(InputEventKind kind, Vec2 position, std::int64_t finger = 0) {
        InputEvent event;
        event.kind = kind;
        event.finger = finger;
        event.position = position;
        return event;
    }
    static InputEvent Wheeled(float notches) {
        InputEvent event;
        event.kind = InputEventKind::Wheel;
        event.wheel = notches;
        return event;
    }
    static InputEvent Typed(std::string typed) {
        InputEvent event;
        event.kind = InputEventKind::Text;
        event.text = std::move(typed);
        return event;
    }
    static InputEvent Pressed(Key pressed) {
        InputEvent event;
        event.kind = InputEventKind::KeyPress;
        event.key = pressed;
        return event;
    }
    static InputEvent QuitRequest() { return InputEvent{}; }
};

}  // namespace felt
