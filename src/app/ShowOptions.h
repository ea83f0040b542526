// How the window and screenshot modes show the game: what they show (the game, or the
// demonstration table), for how many frames, whether the table's out-of-focus parts blur, and how
// the game's rooms and services are set.
#pragma once

#include "app/GameShell.h"
#include "platform/net/NetLimits.h"

namespace felt {

struct ShowOptions {
    // The window closes, or the screenshot is taken, after this many frames; 0: when the window
    // is closed, or once the main menu rests after the loading cover.
    int frames = 0;
    bool demo = false;
    bool postProcessing = false;
    // The screenshot's frames run at 60 a second of real time, as the window's do, so that a phone
    // meeting another program over the network keeps pace with it; otherwise they run flat out.
    bool paced = false;
    // The window prints "First frame" on standard output once it has shown its first frame.
    bool traceFirstFrame = false;
    // The screen's density in dots per inch; 0: the window's display tells it (160 offscreen).
    float dpi = 0;
    // The game's shell: where its rooms listen, and whether its services fail.
    ShellOptions shell;
    // The phones' sessions: the peer timeout and the seat grace among them.
    NetLimits limits;
};

}  // namespace felt
