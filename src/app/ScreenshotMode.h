// `felt --screenshot FILE`: plays the demonstration table for a few simulated seconds, draws the
// host's view of one frame offscreen and writes it as a PNG, without a display. With an input
// script the host's phone then plays the script frame by frame at the script's fixed frame time,
// writing the pictures its `shot` steps ask for, and FILE shows the frame after its last step.
#pragma once

#include <filesystem>
#include <string>

namespace felt {

struct InputScript;

class ScreenshotMode {
  public:
    // 0 when every picture was written; an error is printed otherwise. With post-processing the
    // parts of the table out of focus are drawn blurred.
    static int Run(const std::string& file, int width, int height, const std::filesystem::path& assets,
                   const InputScript* script = nullptr, bool postProcessing = false);
};

}  // namespace felt
