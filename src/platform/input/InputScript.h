// A replayable run of input, read from an `--input` file by InputScriptParser: pointer presses,
// moves and lifts (the mouse or numbered fingers), wheel notches, typed text, keys, waits of whole
// frames, pictures to take, and the demonstration table's guest losing its network and getting it
// back. Positions are pixels from the top left, as people and picture
// viewers count them; the scripted source turns them into the frame's convention.
#pragma once

#include <string>
#include <vector>

#include "platform/input/InputFrame.h"
#include "platform/math/Vec2.h"

namespace felt {

enum class ScriptAction { Down, Move, Up, Cancel, Wheel, Text, Key, Wait, Shot, GuestNetwork };

struct ScriptStep {
    int line = 0;  // where the step was written, for messages
    ScriptAction action = ScriptAction::Wait;
    bool mouse = false;  // pointer steps: the mouse (pointer 0) rather than a finger
    int pointer = 0;     // the finger's number in the script
    Vec2 position;       // pixels from the top left
    float wheel = 0;     // notches, positive away from the player
    int frames = 0;      // Wait
    std::string text;    // Text: what is typed; Shot: the picture's file
    Key key = Key::Escape;
    bool online = true;  // GuestNetwork: whether the guest's network comes back or goes
};

struct InputScript {
    // A script runs at this fixed frame time, so that it plays the same on every machine.
    static constexpr float kFrameTime = 1.0f / 60;

    std::vector<ScriptStep> steps;

    // The line of the first step that needs the demonstration table's guest; 0 when none does.
    int FirstGuestLine() const {
        for (const ScriptStep& step : steps)
            if (step.action == ScriptAction::GuestNetwork) return step.line;
        return 0;
    }
};

}  // namespace felt
