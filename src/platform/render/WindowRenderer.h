// A desktop window with its own renderer (accelerated where the machine has it, software
// otherwise). Also drains the window's events each frame and says when the player closes it.
#pragma once

#include <string>

#include "platform/render/Renderer.h"

struct SDL_Window;

namespace felt {

class WindowRenderer : public Renderer {
  public:
    WindowRenderer(Resources& resources, const std::string& title, int width, int height);
    ~WindowRenderer() override;

    // Why the window could not open, when it did not.
    const std::string& Error() const { return error_; }
    void Present() override;
    // Handles pending window events; false once the window was asked to close (or Escape pressed).
    bool PumpEvents();

  private:
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::string error_;
};

}  // namespace felt
