// Reads the text of an input script into its steps, one step per line, and checks that it can
// be played: a pointer lifts or moves only while down (the mouse may also move with the button
// up), fingers are used only in touch mode, waits and texts stay within bounds. The first line
// that does not read stops the parse with a one-line message naming that line; nothing of a bad
// script runs.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputScript.h"

namespace felt {

class InputScriptParser {
  public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr int kMaxWaitFrames = 60 * 60 * 10;  // ten minutes
    static constexpr int kMaxFinger = 9;
    static constexpr float kMaxCoordinate = 100000;
    static constexpr std::size_t kMaxSteps = 1000000;  // what glides may expand to

    // On success `script` holds the steps; otherwise `error` reads "line N: why" and `script` is empty.
    static bool Parse(std::string_view text, InputScript& script, std::string& error);
    // The same for a file; messages begin with the file's name.
    static bool Load(const std::filesystem::path& file, InputScript& script, std::string& error);

  private:
    struct Pointer {
        bool down = false;
        Vec2 position;
    };
    using Words = std::vector<std::string_view>;

    // The line's step (if it has one) goes to steps_; false with `why` set when it does not read.
    bool ParseLine(std::string_view line, int number, std::string& why);
    bool ParseStep(std::string_view line, const Words& words, ScriptStep& step, std::string& why);
    // A glide becomes one move of each of its pointers and one frame, for each of its frames.
    bool ParseGlide(const Words& words, int number, std::string& why);
    bool ParsePointer(ScriptAction action, const Words& words, ScriptStep& step, std::string& why);
    bool CheckPointerState(ScriptStep& step, bool hasPosition, std::string& why);
    bool ParseMode(const Words& words, std::string& why);
    bool ParseWait(const Words& words, ScriptStep& step, std::string& why) const;
    Pointer& PointerOf(const ScriptStep& step);

    std::vector<ScriptStep> steps_;
    bool mouseMode_ = true;
    Pointer mouse_;
    std::array<Pointer, kMaxFinger + 1> fingers_{};
};

}  // namespace felt
