// Draws one frame of sprites as a camera sees them into a renderer: textured triangles
// (SDL_RenderGeometry) in drawing order. When the background layer is blurred it is drawn first
// into a reduced target, reduced once more and scaled up smoothly; every other layer is then drawn
// sharp on top. Drawing reads the scene and changes nothing in it; only the renderer's textures
// and the drawer's own buffers change.
#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawOptions.h"
#include "platform/render/DrawQueue.h"

struct SDL_Vertex;
struct SDL_Texture;

namespace felt {

class Renderer;

class FrameDrawer {
  public:
    FrameDrawer();
    ~FrameDrawer();

    void Draw(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites,
              const DrawOptions& options = {});
    // The queue of the last pass drawn (the sharp one), for tests and tools.
    const DrawQueue& LastQueue() const { return queue_; }

  private:
    void DrawBlurred(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites,
                     const DrawOptions& options);
    // Draws the queue into the current target of `renderer`, which is width x height pixels.
    void DrawQueued(Renderer& renderer, int width, int height);
    void Flush(Renderer& renderer, SDL_Texture* texture);

    DrawQueue queue_;
    std::vector<SDL_Vertex> vertices_;
    bool batchBlends_ = false;  // some picture of the batch is see-through
};

}  // namespace felt
