// A desktop window with its own renderer (accelerated where the machine has it, software
// otherwise). Its events are read by the input layer's SDL source, not here; the window only
// watches them for the moments it lost what it showed (uncovered, resized, restored). A software
// renderer writes straight into the window's own pixels, never through a texture of another
// renderer: that copy would cost a frame's worth of time and memory for nothing.
#pragma once

#include <string>

#include "platform/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace felt {

class WindowRenderer : public Renderer {
  public:
    WindowRenderer(Resources& resources, const std::string& title, int width, int height);
    ~WindowRenderer() override;

    // Why the window could not open, when it did not.
    const std::string& Error() const { return error_; }
    void Present() override;
    // The window's own pixels, with the software renderer.
    SDL_Surface* FrameSurface() const override;
    // The density of the display the window is on, in dots per inch; 0 when the display tells none.
    float DisplayDpi() const;
    // The display's frames a second, 60 where it tells none.
    int RefreshRate() const;
    // True once after the window lost what it showed: the next frame has to be drawn even if
    // nothing changed.
    bool TakeLost();
    // Writes what has been drawn since the last Present as a PNG; call it before Present.
    bool SavePng(const std::string& file) const;

  private:
    static int WatchEvent(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    bool lost_ = false;
    bool watching_ = false;
    bool videoStarted_ = false;
    std::string error_;
};

}  // namespace felt
