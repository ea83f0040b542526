// One frame of a phone's input, as the scene's steps see it: the touches with their small finger
// numbers, the mouse and its wheel, the text typed and the keys pressed. Positions are screen
// pixels with the origin at the bottom left and y up, as the cameras count them; each source
// converts from its own pixels. The interface's event system reads the frame first and marks the
// pointers it takes, so that the table's finger tracking skips them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace felt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // 0, 1, 2 ...: the lowest number free when the finger came down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;          // screen pixels, origin at the bottom left
    Vec2 deltaPosition;     // pixels moved since this finger's previous event
    float deltaTime = 0;    // seconds since this finger's previous event
    bool takenByInterface = false;
};

struct MouseState {
    bool present = false;  // a mouse drives this phone (desktop)
    Vec2 position;         // screen pixels, origin at the bottom left
    bool primaryHeld = false;
    bool primaryPressed = false;   // went down during this frame
    bool primaryReleased = false;  // went up during this frame
    float wheel = 0;               // notches this frame, positive away from the player
    bool takenByInterface = false;
};

// Undo is Ctrl+Z on a keyboard.
enum class Key { Escape, Back, Return, Backspace, Delete, Left, Right, Home, End, Tab, Undo };

struct InputFrame {
    std::vector<Touch> touches;
    MouseState mouse;
    std::string text;       // UTF-8 typed during this frame
    std::vector<Key> keys;  // pressed during this frame, in order
    bool quitRequested = false;

    bool HasKey(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
};

}  // namespace felt
