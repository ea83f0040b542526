// Draws into a picture in memory with SDL's software renderer, so that tests and the screenshot
// mode render frames without a display. The frame can be read back pixel by pixel or saved as PNG.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace felt {

class OffscreenRenderer : public Renderer {
  public:
    OffscreenRenderer(Resources& resources, int width, int height);
    ~OffscreenRenderer() override;

    void Present() override;
    // The pixel in column x and row y, counted from the top left.
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::string& file) const;
    SDL_Surface* FrameSurface() const override { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace felt
