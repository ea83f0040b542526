/*
 * Walks the script's steps with one cursor, queueing input steps in the builder and stopping at
 * each step the caller must act on. Next() only queues; the events leave through Collect(), so a
 * frame has to be run after each Frame answer before asking again. PlayToEnd() is that loop, with
 * callbacks for the caller's part.
 */
#include "platform/input/ScriptedInputSource.h"

#include <utility>

namespace felt {

ScriptedInputSource::ScriptedInputSource(InputScript script, int screenHeight)
    : script_(std::move(script)), height_(screenHeight) {}

ScriptRequest ScriptedInputSource::Next() {
    if (framesOwed_ > 0) {
        --framesOwed_;
        return ScriptRequest::Frame;
    }
    while (next_ < script_.steps.size()) {
        const ScriptStep& step = script_.steps[next_];
        if (step.action == ScriptAction::Shot) {
            // The cursor stays on this step while events are queued, so the picture is asked for
            // again once they have run.
            if (!builder_.Idle()) return ScriptRequest::Frame;
            shot_ = step.text;
            ++next_;
            return ScriptRequest::Shot;
        }
        ++next_;
        if (step.action == ScriptAction::GuestNetwork) {
            guestOnline_ = step.online;
            return ScriptRequest::Guest;
        }
        if (step.action == ScriptAction::Wait) {
            // This call already answers for one frame: a wait of 3 leaves 2 owed, which the next
            // two calls hand out.
            framesOwed_ = step.frames - 1;
            return ScriptRequest::Frame;
        }
        Feed(step);
    }
    // Events after the last wait still need frames, so the script is done only when the builder is
    // empty too.
    return builder_.Idle() ? ScriptRequest::Done : ScriptRequest::Frame;
}

bool ScriptedInputSource::PlayToEnd(const std::function<void()>& frame,
                                    const std::function<bool(const std::string&)>& shot,
                                    const std::function<void(bool online)>& guest) {
    for (ScriptRequest request = Next(); request != ScriptRequest::Done; request = Next()) {
        if (request == ScriptRequest::Frame) frame();
        if (request == ScriptRequest::Shot && !shot(shot_)) return false;
        // Only `guest` may be empty; the other two callbacks are called unchecked.
        if (request == ScriptRequest::Guest && guest) guest(guestOnline_);
    }
    return true;
}

void ScriptedInputSource::Feed(const ScriptStep& step) {
    // On a screen 800 high, a script y of 100 becomes 700.
    const Vec2 at = ToScreen(step.position);
    const bool mouse = step.mouse;
    switch (step.action) {
        case ScriptAction::Down:
            builder_.Add(mouse ? InputEvent::Pointer(InputEventKind::MouseDown, at)
                               : InputEvent::Pointer(InputEventKind::FingerDown, at, step.pointer));
            return;
        case ScriptAction::Move:
            builder_.Add(mouse ? InputEvent::Pointer(InputEventKind::MouseMove, at)
                               : InputEvent::Pointer(InputEventKind::FingerMove, at, step.pointer));
            return;
        case ScriptAction::Up:
            builder_.Add(mouse ? InputEvent::Pointer(InputEventKind::MouseUp, at)
                               : InputEvent::Pointer(InputEventKind::FingerUp, at, step.pointer));
            return;
        case ScriptAction::Cancel:
            builder_.Add(InputEvent::Pointer(InputEventKind::FingerCancel, at, step.pointer));
            return;
        case ScriptAction::Wheel:
            builder_.Add(InputEvent::Wheeled(step.wheel));
            return;
        case ScriptAction::Text:
            builder_.Add(InputEvent::Typed(step.text));
            return;
        case ScriptAction::Key:
            builder_.Add(InputEvent::Pressed(step.key));
            return;
        case ScriptAction::Wait:
        // Next() answers these itself and never passes them here.
        case ScriptAction::Shot:
        case ScriptAction::GuestNetwork:
            return;
    }
}

}  // namespace felt
