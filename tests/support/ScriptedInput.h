// Plays an input script (the `felt --input` syntax, positions from the top left) on one phone of a
// test: the script is the phone's input source for its length, and each script frame runs one
// frame. A script that does not read fails the test.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/PhoneScene.h"

namespace felt::test {

struct ScriptedInputOptions {
    int screenHeight = 800;
    // One frame of the test's phones; none: the phone alone, at the script's frame time.
    std::function<void()> frame;
    // Called at each `shot` step with its file name.
    std::function<void(const std::string&)> shot;
};

void PlayInput(PhoneScene& phone, std::string_view script, const ScriptedInputOptions& options = {});

}  // namespace felt::test
