/*
 * Draws the sprites of a frame, either straight to the window or over a blurred background. A
 * queue projects the sprites, then Prepare turns its items into parallel lists with one entry per
 * sprite, bottom first, and DrawOne takes an index into them. Overlay pieces have keys but no
 * other entries, so their indices follow the last sprite's. Both queues share these lists, so each
 * Prepare must be followed by its drawing before the next one.
 */
#include "platform/render/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteCopies.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/SurfaceFill.h"
#include "platform/render/TextureCache.h"

namespace felt {

namespace {
// Keeps the overlay's keys apart from the sprites' in the static layer's list.
constexpr std::uint64_t kOverlaySalt = 0x9e3779b97f4a7c15ull;
}  // namespace

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(Renderer& renderer, const Camera& camera, std::span<const SpriteRenderer* const> sprites,
                       const DrawOptions& options, const FrameOverlay* overlay) {
    if (!renderer.IsOpen()) return;
    LayerFilter sharp = LayerFilter::Everything();
    if (options.blurBackground) {
        renderer.Clear(options.clearColor);
        // Must come before the main Prepare, which replaces the lists this fills, and before
        // frame_ is set, so that the reduced picture is not filled into the window's pixels.
        DrawBlurred(renderer, camera, sprites, options);
        sharp = LayerFilter::AllButLayer(options.backgroundLayer);
    }
    const int width = renderer.Width(), height = renderer.Height();
    queue_.Build(camera, sprites, sharp, {float(width), float(height)});
    Prepare(renderer, queue_, width, height, overlay);
    frame_ = FrameOf(renderer);
    // The static layer starts from the clear colour, so copying it here would cover the blurred
    // background.
    if (options.blurBackground)
        DrawItems(renderer, 0, width, height);
    else
        DrawOverLayer(renderer, options.clearColor, width, height);
    overlay_ = nullptr;
    frame_ = nullptr;
    renderer.EndFrame();
}

// Adds sprites on top of what is already drawn: it neither clears nor ends the frame. It replaces
// keys_ but leaves previousKeys_ alone, so the next Draw still compares itself with the last frame
// that went through the layer.
void FrameDrawer::DrawOver(Renderer& renderer, const Camera& camera,
                           std::span<const SpriteRenderer* const> sprites) {
    if (!renderer.IsOpen()) return;
    const int width = renderer.Width(), height = renderer.Height();
    queue_.Build(camera, sprites, LayerFilter::Everything(), {float(width), float(height)});
    Prepare(renderer, queue_, width, height, nullptr);
    frame_ = FrameOf(renderer);
    DrawItems(renderer, 0, width, height);
    frame_ = nullptr;
}

SDL_Surface* FrameDrawer::FrameOf(const Renderer& renderer) {
    SDL_Surface* frame = renderer.FrameSurface();
    // A window just resized draws into pixels of another size than the frame was laid out for.
    return frame != nullptr && frame->w == renderer.Width() && frame->h == renderer.Height() ? frame : nullptr;
}

void FrameDrawer::DrawOverLayer(Renderer& renderer, Color clear, int width, int height) {
    StaticLayer& layer = *renderer.Layer();
    // The sprites that look as they did in the last frame, from the bottom up.
    const auto differ = std::mismatch(keys_.begin(), keys_.end(), previousKeys_.begin(), previousKeys_.end());
    // With keys A B C D last time and A B X D now this is 2: D is the same, but it lies above a
    // changed picture and cannot go into the layer.
    const std::size_t unchanged = std::size_t(differ.first - keys_.begin());
    previousKeys_ = keys_;
    std::size_t held = layer.Holds(keys_, width, height);
    // The layer is redrawn only when it would gain items. If it already holds as many as stayed
    // the same, it is used as it is.
    if (unchanged > held) {
        renderer.Copies()->BeginLayer();
        if (layer.Begin(width, height, clear.R8(), clear.G8(), clear.B8())) {
            for (std::size_t i = 0; i < unchanged; ++i) DrawOne(renderer, i, width, height);
            layer.End({keys_.data(), unchanged});
            held = unchanged;
        }
        renderer.Copies()->EndLayer();
    }
    if (held == 0) {
        renderer.Clear(clear);
    } else {
        layer.Copy();
        // The held count may include overlay pieces, which have no sprite copy to keep. With 5
        // sprites, 2 overlay pieces and 6 held, keys 0 to 4 are kept and only item 6 is drawn
        // below.
        for (std::size_t i = 0; i < std::min(held, starts_.size()); ++i) renderer.Copies()->Keep(keys_[i]);
    }
    DrawItems(renderer, held, width, height);
}

void FrameDrawer::DrawItems(Renderer& renderer, std::size_t from, int width, int height) {
    for (std::size_t i = from; i < keys_.size(); ++i) DrawOne(renderer, i, width, height);
}

void FrameDrawer::DrawBlurred(Renderer& renderer, const Camera& camera,
                              std::span<const SpriteRenderer* const> sprites, const DrawOptions& options) {
    const int divisor = std::max(1, options.blurDivisor);
    // A 1280 by 720 window with divisor 4 gives 320 by 180, then 160 by 90. The lower bound of 1
    // keeps a tiny window from asking for an empty target.
    const int w = std::max(1, renderer.Width() / divisor), h = std::max(1, renderer.Height() / divisor);
    SDL_Texture* reduced = renderer.ScratchTarget(0, w, h);
    SDL_Texture* smaller = renderer.ScratchTarget(1, std::max(1, w / 2), std::max(1, h / 2));
    // The frame then shows the clear colour without its background layer, since Draw leaves that
    // layer out of the sharp pass.
    if (reduced == nullptr || smaller == nullptr) return;
    SDL_Renderer* native = renderer.Native();
    const Color c = options.clearColor;
    SDL_SetRenderTarget(native, reduced);
    SDL_SetRenderDrawColor(native, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(native);
    // A queue of its own, because Build forgets its kept projections when the surface size
    // changes; sharing one would project every sprite afresh twice a frame.
    blurredQueue_.Build(camera, sprites, LayerFilter::OnlyLayer(options.backgroundLayer), {float(w), float(h)});
    Prepare(renderer, blurredQueue_, w, h, nullptr);
    DrawItems(renderer, 0, w, h);
    // Two smooth reductions and one smooth enlargement make a soft blur.
    SDL_SetRenderTarget(native, smaller);
    // Replaces the pixels instead of blending: the smaller target is not cleared, so an earlier
    // frame could show through a transparent clear colour.
    SDL_SetTextureBlendMode(reduced, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(native, reduced, nullptr, nullptr);
    SDL_SetRenderTarget(native, nullptr);
    SDL_SetTextureBlendMode(smaller, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(native, smaller, nullptr, nullptr);
}

void FrameDrawer::Prepare(Renderer& renderer, const DrawQueue& queue, int width, int height,
                          const FrameOverlay* overlay) {
    vertices_.clear();
    starts_.clear();
    textures_.clear();
    places_.clear();
    corners_.clear();
    keys_.clear();
    overlay_ = overlay;
    std::vector<std::string_view> paths;
    for (const DrawItem& item : queue.Items()) paths.push_back(item.sprite->texturePath);
    renderer.PrefetchTextures(paths);
    const auto& all = queue.Vertices();
    for (const DrawItem& item : queue.Items()) {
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
        // These point into the queue's own items, so they hold only until that queue is built
        // again.
        places_.push_back(item.flat ? &item.place : nullptr);
        corners_.push_back(item.whole ? &item.corners : nullptr);
        keys_.push_back(SpriteCopies::Key(cached.texture, item.projection, color, width, height));
    }
    if (overlay != nullptr)
        for (std::size_t i = 0; i < overlay->Count(); ++i) keys_.push_back(overlay->Key(i) ^ kOverlaySalt);
}

// An item's vertices end where the next one's start, and the last item's at the end of the list:
// starts 0, 6, 12 with 18 vertices give item 1 the range 6 to 12. Valid for sprites only, not
// overlay indices.
std::span<const SDL_Vertex> FrameDrawer::ItemVertices(std::size_t item) const {
    const std::size_t end = item + 1 < starts_.size() ? starts_[item + 1] : vertices_.size();
    return {vertices_.data() + starts_[item], end - starts_[item]};
}

void FrameDrawer::DrawOne(Renderer& renderer, std::size_t item, int width, int height) {
    if (item >= starts_.size()) {
        if (overlay_ != nullptr) overlay_->Draw(renderer, item - starts_.size());
        return;
    }
    const std::span<const SDL_Vertex> vertices = ItemVertices(item);
    // A moving picture is filled straight into the frame's pixels where they are at hand, but
    // an upright flat one that is a plain copy of its scaled picture.
    const FlatPlace* flat = places_[item];
    SDL_Texture* texture = textures_[item].texture;
    // The order matters: the corners and first vertex must exist before they are read, and Fill
    // comes last because it draws. When any test or the fill itself fails, the picture goes
    // through the copies below.
    if (frame_ != nullptr && corners_[item] != nullptr && !vertices.empty() && texture != nullptr &&
        renderer.Copies()->FilledWhileMoving(texture, vertices[0].color, flat) &&
        renderer.Copies()->DrawnAfresh(keys_[item]) && Fill(renderer, item, vertices[0].color))
        return;
    renderer.Copies()->Draw(keys_[item], textures_[item].texture, vertices, width, height, places_[item],
                            textures_[item].opaque, corners_[item]);
}

bool FrameDrawer::Fill(Renderer& renderer, std::size_t item, SDL_Color tint) const {
    SDL_Texture* texture = textures_[item].texture;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // A tinted picture (a shadow) is filled from its tinted copy, made once, which may show
    // through where the picture did not.
    if (!white)
        if (SDL_Texture* tinted = renderer.Copies()->Tinted(texture, tint)) {
            texture = tinted;
            tint = {255, 255, 255, 255};
        }
    // The tint is white by now if a tinted copy was found, so the colour is not applied twice.
    // `white` still tells of the original tint, so a tinted picture is never passed as opaque.
    return SurfaceFill::Draw(renderer.Native(), frame_, texture, *corners_[item], tint,
                             white && textures_[item].opaque);
}

}  // namespace felt
