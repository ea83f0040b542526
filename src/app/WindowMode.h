// `felt` without a screenshot: opens a window and shows the demonstration table live, stepped
// with the real time between frames, until the window is closed (or after a given number of
// frames, for unattended checks). It stands in for the game until the menus exist.
#pragma once

#include <filesystem>

namespace felt {

class WindowMode {
  public:
    // `frames` 0 runs until the window closes. 0 on a clean exit; an error is printed otherwise.
    static int Run(int width, int height, const std::filesystem::path& assets, int frames);
};

}  // namespace felt
