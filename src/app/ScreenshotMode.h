// `felt --screenshot FILE`: plays the demonstration table for a few simulated seconds, draws the
// host's view of one frame offscreen and writes it as a PNG, without a display.
#pragma once

#include <filesystem>
#include <string>

namespace felt {

class ScreenshotMode {
  public:
    // 0 when the picture was written; an error is printed otherwise.
    static int Run(const std::string& file, int width, int height, const std::filesystem::path& assets);
};

}  // namespace felt
