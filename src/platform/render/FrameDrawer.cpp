#include "platform/render/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteCopies.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/TextureCache.h"

namespace felt {

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(Renderer& renderer, const Camera& camera,
                       std::span<const SpriteRenderer* const> sprites, const DrawOptions& options) {
    if (!renderer.IsOpen()) return;
    LayerFilter sharp = LayerFilter::Everything();
    if (options.blurBackground) {
        renderer.Clear(options.clearColor);
        DrawBlurred(renderer, camera, sprites, options);
        sharp = LayerFilter::AllButLayer(options.backgroundLayer);
    }
    queue_.Build(camera, sprites, sharp);
    const int width = renderer.Width(), height = renderer.Height();
    Prepare(renderer, width, height);
    if (options.blurBackground)
        DrawItems(renderer, 0, width, height);
    else
        DrawOverLayer(renderer, options.clearColor, width, height);
    renderer.EndFrame();
}

void FrameDrawer::DrawOver(Renderer& renderer, const Camera& camera,
                           std::span<const SpriteRenderer* const> sprites) {
    if (!renderer.IsOpen()) return;
    queue_.Build(camera, sprites);
    DrawQueued(renderer, renderer.Width(), renderer.Height());
}

void FrameDrawer::DrawOverLayer(Renderer& renderer, Color clear, int width, int height) {
    StaticLayer& layer = *renderer.Layer();
    // The sprites that look as they did in the last frame, from the bottom up.
    const auto differ = std::mismatch(keys_.begin(), keys_.end(), previousKeys_.begin(), previousKeys_.end());
    const std::size_t unchanged = std::size_t(differ.first - keys_.begin());
    previousKeys_ = keys_;
    std::size_t held = layer.Holds(keys_, width, height);
    if (unchanged > held && layer.Begin(width, height, clear.R8(), clear.G8(), clear.B8())) {
        for (std::size_t i = 0; i < unchanged; ++i) DrawOne(renderer, i, width, height);
        layer.End({keys_.data(), unchanged});
        held = unchanged;
    }
    if (held == 0) {
        renderer.Clear(clear);
    } else {
        layer.Copy();
        for (std::size_t i = 0; i < held; ++i) renderer.Copies()->Keep(keys_[i]);
    }
    DrawItems(renderer, held, width, height);
}

void FrameDrawer::DrawItems(Renderer& renderer, std::size_t from, int width, int height) {
    for (std::size_t i = from; i < keys_.size(); ++i) DrawOne(renderer, i, width, height);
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

void FrameDrawer::Prepare(Renderer& renderer, int width, int height) {
    vertices_.clear();
    starts_.clear();
    textures_.clear();
    keys_.clear();
    std::vector<std::string_view> paths;
    for (const DrawItem& item : queue_.Items()) paths.push_back(item.sprite->texturePath);
    renderer.PrefetchTextures(paths);
    const auto& all = queue_.Vertices();
    for (const DrawItem& item : queue_.Items()) {
        const SpriteRenderer& sprite = *item.sprite;
        // Pictures without a texture are drawn in their plain colour.
        const CachedTexture cached = renderer.Texture(sprite.texturePath);
        const SDL_Color color{sprite.color.R8(), sprite.color.G8(), sprite.color.B8(), sprite.color.A8()};
        starts_.push_back(vertices_.size());
        for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const DrawVertex& v = all[i];
            vertices_.push_back(
                {{v.position.x * float(width), v.position.y * float(height)}, color, {v.uv.x, v.uv.y}});
        }
        textures_.push_back(cached);
        keys_.push_back(SpriteCopies::Key(cached.texture, ItemVertices(keys_.size()), width, height));
    }
}

std::span<const SDL_Vertex> FrameDrawer::ItemVertices(std::size_t item) const {
    const std::size_t end = item + 1 < starts_.size() ? starts_[item + 1] : vertices_.size();
    return {vertices_.data() + starts_[item], end - starts_[item]};
}

void FrameDrawer::DrawOne(Renderer& renderer, std::size_t item, int width, int height) {
    renderer.Copies()->Draw(keys_[item], textures_[item].texture, ItemVertices(item), width, height);
}

void FrameDrawer::DrawQueued(Renderer& renderer, int width, int height) {
    Prepare(renderer, width, height);
    DrawItems(renderer, 0, width, height);
}

}  // namespace felt
