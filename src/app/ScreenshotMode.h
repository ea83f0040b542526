// `felt --screenshot FILE`: draws offscreen what the window would show and writes it as a PNG,
// without a display. The game runs until its main menu has come to rest after the loading cover,
// or for a given number of frames; with `--demo` the demonstration table is played first. With an
// input script the shown phone then plays the script frame by frame at the script's fixed frame
// time, writing the pictures its `shot` steps ask for, and FILE shows the frame after its last
// step.
#pragma once

#include "app/ShowOptions.h"

#include <filesystem>
#include <string>

namespace felt {

struct InputScript;

class ScreenshotMode {
  public:
    // 0 when every picture was written; an error is printed otherwise.
    static int Run(const std::string& file, int width, int height, const std::filesystem::path& assets,
                   const InputScript* script = nullptr, const ShowOptions& options = {});
};

}  // namespace felt
