/*
 * Empties SDL's event queue into the frame builder and takes one frame from it per Collect. Handle
 * sorts the events by type to the finger, mouse and key handlers, which drop what a frame has no
 * use for and queue the rest in order of arrival. Positions become screen pixels counted from the
 * bottom left at that moment, from the size held here, so a new screen size must be set before the
 * events that belong to it are collected.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace felt {

namespace {

// A scancode names a key's place on the keyboard, not the letter its layout gives it. Keys without
// a value here are dropped; the characters they type arrive separately as text events.
std::optional<Key> KeyOf(SDL_Scancode code, Uint16 modifiers) {
    switch (code) {
        case SDL_SCANCODE_Z:
            // The mask covers the left and the right control key.
            if ((modifiers & KMOD_CTRL) != 0) return Key::Undo;
            return std::nullopt;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

// A held key repeats; that helps erasing and moving the caret, not closing a screen.
bool Repeats(Key key) {
    // Undo is left out too, so holding Ctrl+Z asks for one undo however long it is held.
    return key != Key::Escape && key != Key::Back && key != Key::Undo;
}

}  // namespace

SdlInputSource::SdlInputSource(int width, int height) : width_(width), height_(height) {}

void SdlInputSource::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// SDL_PollEvent also pumps the window system, so this belongs on the thread that set up SDL's
// video. All events leave SDL's queue now, even those the builder holds back for a later frame.
InputFrame SdlInputSource::Collect(float deltaTime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return builder_.TakeFrame(deltaTime);
}

bool SdlInputSource::WaitForEvent(double seconds) {
    // Rounding up keeps a short wait from becoming none: 0.0004 seconds is 0.4 and waits 1
    // millisecond. A negative time does not wait, and the upper limit keeps the value within an
    // int.
    const int milliseconds = int(std::clamp(std::ceil(seconds * 1000), 0.0, 1e6));
    // With a null pointer SDL leaves the event in its queue, where the next Collect finds it.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouse(event);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        case SDL_TEXTINPUT:
            builder_.Add(InputEvent::Typed(event.text.text));
            break;
        case SDL_QUIT:
            builder_.Add(InputEvent::QuitRequest());
            break;
        // A phone sent to the background hears no more of the fingers that were down.
        case SDL_APP_WILLENTERBACKGROUND:
            // The position is left empty because canceling all fingers does not use one.
            builder_.Add(InputEvent::Pointer(InputEventKind::CancelFingers, {}));
            break;
        default:
            break;
    }
}

void SdlInputSource::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL can report the mouse as a finger as well; without this a click would count twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const InputEventKind kind = event.type == SDL_FINGERDOWN ? InputEventKind::FingerDown
                                : event.type == SDL_FINGERUP ? InputEventKind::FingerUp
                                                             : InputEventKind::FingerMove;
    // Finger ids are unique per touch device only; two devices are told apart by mixing in theirs.
    const auto id = std::int64_t(std::uint64_t(finger.fingerId) ^
                                 (std::uint64_t(finger.touchId) * 0x9E3779B97F4A7C15ULL));
    builder_.Add(InputEvent::Pointer(kind, FromTouch(finger.x, finger.y), id));
}

void SdlInputSource::HandleMouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // The reverse case: SDL also makes mouse events out of touches, and the finger events
            // already carry those.
            if (motion.which == SDL_TOUCH_MOUSEID) return;
            builder_.Add(InputEvent::Pointer(InputEventKind::MouseMove,
                                             FromWindow(motion.windowID, motion.x, motion.y)));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
            const auto kind =
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
            builder_.Add(InputEvent::Pointer(kind, FromWindow(button.windowID, button.x, button.y)));
            return;
        }
        default: {
            const SDL_MouseWheelEvent& wheel = event.wheel;
            if (wheel.which == SDL_TOUCH_MOUSEID) return;
            // The precise value keeps the part notches of touchpads. A flipped wheel reports the
            // opposite sign, so negating it keeps positive away from the player.
            builder_.Add(InputEvent::Wheeled(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY
                                                                                       : wheel.preciseY));
            return;
        }
    }
}

void SdlInputSource::HandleKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.scancode, event.key.keysym.mod);
    // The first press has a repeat count of 0 and passes for any known key.
    if (!key || (event.key.repeat != 0 && !Repeats(*key))) return;
    builder_.Add(InputEvent::Pressed(*key));
}

// SDL gives mouse positions in window points, which can be larger than pixels. With a window of
// 400 by 800 points on a screen of 800 by 1600 pixels, (100, 200) becomes (200, 1200).
Vec2 SdlInputSource::FromWindow(unsigned windowId, int x, int y) const {
    float scaleX = 1, scaleY = 1;
    int pointsWide = 0, pointsHigh = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    // A window that is gone or has no size leaves the scale at 1, and nothing is divided by zero.
    if (pointsWide > 0 && pointsHigh > 0) {
        scaleX = float(width_) / float(pointsWide);
        scaleY = float(height_) / float(pointsHigh);
    }
    return {float(x) * scaleX, float(height_) - float(y) * scaleY};
}

// SDL gives touches as fractions of the window from its top left, so no window size is needed:
// (0.25, 0.75) on 800 by 1600 pixels is (200, 400).
Vec2 SdlInputSource::FromTouch(float x, float y) const {
    return {x * float(width_), (1 - y) * float(height_)};
}

}  // namespace felt
