#include "platform/render/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace felt {

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(Renderer& renderer, const Camera& camera,
                       std::span<const SpriteRenderer* const> sprites, const DrawOptions& options) {
    if (!renderer.IsOpen()) return;
    renderer.Clear(options.clearColor);
    LayerFilter sharp = LayerFilter::Everything();
    if (options.blurBackground) {
        DrawBlurred(renderer, camera, sprites, options);
        sharp = LayerFilter::AllButLayer(options.backgroundLayer);
    }
    queue_.Build(camera, sprites, sharp);
    DrawQueued(renderer, renderer.Width(), renderer.Height());
}

void FrameDrawer::DrawBlurred(Renderer& renderer, const Camera& camera,
                              std::span<const SpriteRenderer* const> sprites, const DrawOptions& options) {
    const int divisor = std::max(1, options.blurDivisor);
    const int w = std::max(1, renderer.Width() / divisor), h = std::max(1, renderer.Height() / divisor);
    SDL_Texture* reduced = renderer.ScratchTarget(0, w, h);
    SDL_Texture* smaller = renderer.ScratchTarget(1, std::max(1, w / 2), std::max(1, h / 2));
    if (reduced == nullptr || smaller == nullptr) return;
    SDL_Renderer* native = renderer.Native();
    const Color c = options.clearColor;
    SDL_SetRenderTarget(native, reduced);
    SDL_SetRenderDrawColor(native, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(native);
    queue_.Build(camera, sprites, LayerFilter::OnlyLayer(options.backgroundLayer));
    DrawQueued(renderer, w, h);
    // Two smooth reductions and one smooth enlargement make a soft blur.
    SDL_SetRenderTarget(native, smaller);
    SDL_SetTextureBlendMode(reduced, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(native, reduced, nullptr, nullptr);
    SDL_SetRenderTarget(native, nullptr);
    SDL_SetTextureBlendMode(smaller, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(native, smaller, nullptr, nullptr);
}

void FrameDrawer::DrawQueued(Renderer& renderer, int width, int height) {
    SDL_Texture* current = nullptr;
    vertices_.clear();
    const auto& all = queue_.Vertices();
    for (const DrawItem& item : queue_.Items()) {
        const SpriteRenderer& sprite = *item.sprite;
        const CachedTexture cached = renderer.Texture(sprite.texturePath);
        // Pictures without a texture are drawn in their plain colour.
        if (cached.texture != current) {
            Flush(renderer, current);
            current = cached.texture;
        }
        batchBlends_ = batchBlends_ || !cached.opaque || sprite.color.a < 1;
        const SDL_Color color{sprite.color.R8(), sprite.color.G8(), sprite.color.B8(), sprite.color.A8()};
        for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const DrawVertex& v = all[i];
            vertices_.push_back(
                {{v.position.x * float(width), v.position.y * float(height)}, color, {v.uv.x, v.uv.y}});
        }
    }
    Flush(renderer, current);
}

void FrameDrawer::Flush(Renderer& renderer, SDL_Texture* texture) {
    if (vertices_.empty()) return;
    const SDL_BlendMode blend = batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(renderer.Native(), blend);
    SDL_RenderGeometry(renderer.Native(), texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
    vertices_.clear();
    batchBlends_ = false;
}

}  // namespace felt
