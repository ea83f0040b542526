// A desktop window with its own renderer (accelerated where the machine has it, software
// otherwise). Its events are read by the input layer's SDL source, not here.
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
    // The density of the display the window is on, in dots per inch; 0 when the display tells none.
    float DisplayDpi() const;
    // Writes what has been drawn since the last Present as a PNG; call it before Present.
    bool SavePng(const std::string& file) const;

  private:
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::string error_;
};

}  // namespace felt
