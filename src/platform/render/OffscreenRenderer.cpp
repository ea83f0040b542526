/*
 * Ties a software renderer to a surface owned here; PixelAt and SavePng read that surface
 * directly, so Present must come first.
 */
#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace felt {

OffscreenRenderer::OffscreenRenderer(Resources& resources, int width, int height, SpriteDrawing drawing)
    : Renderer(resources) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr)
        Attach(SDL_CreateSoftwareRenderer(surface_), width, height, SDL_PIXELFORMAT_RGBA32, drawing);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first; the base destructor would run only
    // after the surface was freed.
    Release();
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Present() {
    if (Native() != nullptr) SDL_RenderFlush(Native());
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    // Pitch counts bytes: at a pitch of 40, pixel (2, 1) starts at byte 48.
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + 4 * x;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool OffscreenRenderer::SavePng(const std::string& file) const {
    return surface_ != nullptr && IMG_SavePNG(surface_, file.c_str()) == 0;
}

}  // namespace felt
