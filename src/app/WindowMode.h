// `felt` without a screenshot: opens a window and runs the game live (or, with `--demo`, the
// demonstration table), stepped with the real time between frames, until the window is closed or
// the back key (Escape) is pressed on the main menu (the demonstration table: Escape anywhere), or
// after a given number of frames, for unattended checks. With an input script, the script's
// frames replace the live pointer, text and keys of the shown phone at the script's fixed frame
// time, paced at that rate so that a person can watch; `shot` steps write what the window shows;
// then the live input takes over.
#pragma once

#include "app/ShowOptions.h"

#include <filesystem>

namespace felt {

struct InputScript;

class WindowMode {
  public:
    // 0 on a clean exit; an error is printed otherwise.
    static int Run(int width, int height, const std::filesystem::path& assets, const InputScript* script = nullptr,
                   const ShowOptions& options = {});
};

}  // namespace felt
