// Draws one frame of sprites as a camera sees them into a renderer: in drawing order, each sprite
// through the renderer's copies of it (a flat one as a turned copy of its texture, the others as
// textured triangles, SDL_RenderGeometry), then the overlay (the interface) on top. Where the
// frame's pixels are at hand (the software renderer), a moving sprite is instead filled straight
// into them in exact perspective (SurfaceFill), which costs a fraction of its triangles. When the
// background layer is blurred it is drawn first into a reduced target, reduced once more and
// scaled up smoothly; every other layer is then drawn sharp on top. Drawing reads the scene and
// changes nothing in it; only the renderer's textures and the drawer's own buffers change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/DrawOptions.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameOverlay.h"
#include "platform/render/TextureCache.h"

struct SDL_Color;
struct SDL_Surface;
struct SDL_Vertex;

namespace felt {

class Renderer;

class FrameDrawer {
  public:
    FrameDrawer();
    ~FrameDrawer();

    void Draw(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites,
              const DrawOptions& options = {}, const FrameOverlay* overlay = nullptr);
    // Draws the sprites over what the surface shows already, clearing nothing and keeping nothing:
    // the few that lie above the interface (a drawer of their own keeps the frame's queue apart).
    void DrawOver(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites);
    // The queue of the last pass drawn (the sharp one), for tests and tools.
    const DrawQueue& LastQueue() const { return queue_; }

  private:
    void DrawBlurred(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites,
                     const DrawOptions& options);
    // The queue's triangles in pixels, textures and copy keys, item by item, then the keys of the
    // overlay's pictures.
    void Prepare(Renderer& renderer, const DrawQueue& queue, int width, int height, const FrameOverlay* overlay);
    std::span<const SDL_Vertex> ItemVertices(std::size_t item) const;
    void DrawOne(Renderer& renderer, std::size_t item, int width, int height);
    void DrawItems(Renderer& renderer, std::size_t from, int width, int height);
    // The frame from its kept bottom up: the sprites unchanged since the last frame come from the
    // renderer's static layer (made again when more of them are unchanged than it holds).
    void DrawOverLayer(Renderer& renderer, Color clear, int width, int height);
    static SDL_Surface* FrameOf(const Renderer& renderer);
    // Fills a moving item's picture straight into the frame's pixels; false when it cannot.
    bool Fill(Renderer& renderer, std::size_t item, SDL_Color tint) const;

    DrawQueue queue_;
    DrawQueue blurredQueue_;  // of the background layer, when it is drawn apart
    const FrameOverlay* overlay_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<std::size_t> starts_;
    std::vector<CachedTexture> textures_;
    std::vector<const FlatPlace*> places_;  // into the queue drawn, none for a sprite that is not flat
    // Into the queue drawn, none for a sprite not wholly in front of the camera.
    std::vector<const DrawVertex (*)[4]> corners_;
    SDL_Surface* frame_ = nullptr;  // the frame's pixels, while a frame is drawn into them
    std::vector<std::uint64_t> keys_;  // the sprites' then the overlay's
    std::vector<std::uint64_t> previousKeys_;
};

}  // namespace felt
