// `felt` without a screenshot: opens a window and shows the demonstration table live, stepped
// with the real time between frames, until the window is closed or Escape pressed (or after a
// given number of frames, for unattended checks). It stands in for the game until the menus
// exist. With an input script, the script's frames replace the live pointer, text and keys of
// the host's phone at the script's fixed frame time, paced at that rate so that a person can
// watch; `shot` steps write what the window shows; then the live input takes over.
#pragma once

#include <filesystem>

namespace felt {

struct InputScript;

class WindowMode {
  public:
    // `frames` 0 runs until the window closes. 0 on a clean exit; an error is printed otherwise.
    static int Run(int width, int height, const std::filesystem::path& assets, int frames,
                   const InputScript* script = nullptr, bool postProcessing = false);
};

}  // namespace felt
