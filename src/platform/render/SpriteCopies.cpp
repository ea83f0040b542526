/*
 * Draws sprites onto the renderer's current target through textures that outlive the frame. Draw
 * sends an upright flat sprite to CopyFlat and its scaled pictures; another sprite looks for a
 * kept copy, is drawn once when its key is new, and gets a copy from Make when the last frame also
 * drew that key once. This history lives in drawnOnce_ and drawnOnceBefore_, which EndFrame swaps,
 * so EndFrame must follow the draws of a frame. Lookups rest on the source texture's address, so
 * Forget has to run before a source is destroyed. Between BeginLayer and EndLayer flat sprites go
 * through the scratch texture or straight onto the target, and scaled_ gains nothing.
 */
#include "platform/render/SpriteCopies.h"

#include "platform/render/SurfaceFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace felt {

namespace {
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // FNV-1a over 64-bit words: cheap, and collisions are settled by comparing the copies anyway.
    return (hash ^ value) * 0x100000001b3ull;
}

// The exact bit pattern goes into the key, so the smallest change of a coordinate counts as
// another look. memcpy reads it without breaking the aliasing rules, as a pointer cast would.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Compares exactly, with no tolerance: a sprite that drifts by a fraction of a pixel is a moving
// one and must not be shown from its old copy.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

// The whole pixels that the triangles touch, within the surface.
SDL_Rect Covered(std::span<const SDL_Vertex> vertices, int width, int height) {
    // Needs at least one vertex; Draw returns on an empty span before it gets here.
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // Rounds outwards so that partly covered edge pixels are included: from 10.3 to 20.2 gives x0
    // = 10 and x1 = 21, 11 pixels wide. Clamping makes a sprite wholly off the surface empty: from
    // -30 to -5 both ends become 0 and the width is 0, which Draw takes as nothing to draw.
    const int x0 = int(std::clamp(std::floor(left), 0.0f, float(width)));
    const int x1 = int(std::clamp(std::ceil(right), 0.0f, float(width)));
    const int y0 = int(std::clamp(std::floor(top), 0.0f, float(height)));
    const int y1 = int(std::clamp(std::ceil(bottom), 0.0f, float(height)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels a flat sprite's copy is drawn into, before it is turned.
SDL_Rect PlaceRect(const FlatPlace& place) {
    // The size is rounded first and the corner is then found from the rounded size, so the copy
    // stays centred. A size of 60.4 x 90.6 around (100, 100) becomes 60 x 91 at (70, 55). At least
    // one pixel is kept each way, since a texture cannot be made with a side of 0.
    const int w = std::max(1, int(std::lround(place.size.x))), h = std::max(1, int(std::lround(place.size.y)));
    return {int(std::lround(place.center.x - float(w) * 0.5f)), int(std::lround(place.center.y - float(h) * 0.5f)),
            w, h};
}

// How many pixels wider, narrower, taller or shorter than a sprite its scaled picture may be.
constexpr int kNearSize = 2;

// Turned by so little that no corner moves by half a pixel: a plain copy shows it.
bool Upright(const FlatPlace& place) {
    // The angle is in degrees. Half the size's magnitude is the distance from centre to corner,
    // and times the angle in radians it is about how far a corner moves. With a magnitude of 100,
    // half a degree moves it 0.44 pixels (upright) and 0.6 degrees 0.52 (turned).
    constexpr float kRadiansPerDegree = 3.14159265f / 180;
    return std::abs(place.angle) * kRadiansPerDegree * place.size.Magnitude() * 0.5f < 0.5f;
}

// Counts width x height x bytes per pixel, without any padding or second copy the driver may hold.
// No texture counts as 0, which matters for tinted_ and scratch_, where a failed creation leaves
// an empty entry.
std::size_t TextureBytes(SDL_Texture* texture) {
    if (texture == nullptr) return 0;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    return std::size_t(w) * std::size_t(h) * std::size_t(SDL_BYTESPERPIXEL(format));
}
}  // namespace

SpriteCopies::Held SpriteCopies::HeldBytes() const {
    Held held;
    for (const auto& [key, copy] : copies_) held.copies += TextureBytes(copy.picture);
    for (const auto& [key, scaled] : scaled_) held.scaled += TextureBytes(scaled.texture);
    for (const auto& [key, tint] : tinted_) held.tinted += TextureBytes(tint.texture);
    for (const ScratchTexture& s : scratch_) held.scratch += TextureBytes(s.texture);
    return held;
}

// The textures belong to this object, so it has to go while the native renderer still exists.
// Entries of scaled_ need no check for null, since ScaledTo stores only textures that were made.
SpriteCopies::~SpriteCopies() {
    for (auto& [key, copy] : copies_)
        if (copy.picture != nullptr) SDL_DestroyTexture(copy.picture);
    for (auto& [key, tint] : tinted_)
        if (tint.texture != nullptr) SDL_DestroyTexture(tint.texture);
    for (auto& [key, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
    ForgetScratch();
}

// While intoLayer_ is set, DrawnAfresh and ResizedWhileMoving answer false, so sprites bound for
// the layer are neither counted as moving by them nor sent to be filled as such.
void SpriteCopies::BeginLayer() {
    intoLayer_ = true;
    LetGoOfUnusedScaled();
}

void SpriteCopies::EndLayer() {
    intoLayer_ = false;
    ForgetScratch();
}

void SpriteCopies::ForgetScratch() {
    for (const ScratchTexture& s : scratch_)
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    scratch_.clear();
}

SDL_Texture* SpriteCopies::Tinted(SDL_Texture* source, SDL_Color tint) {
    // The colour is packed one byte to a channel, red highest, so different tints of one source
    // give different words to mix in.
    const std::uint64_t key = Mix(Mix(0xcbf29ce484222325ull, reinterpret_cast<std::uintptr_t>(source)),
                                  std::uint64_t(tint.r) << 24 | tint.g << 16 | tint.b << 8 | tint.a);
    if (const auto it = tinted_.find(key); it != tinted_.end()) return it->second.texture;
    Uint32 format = format_;
    int w = 0, h = 0;
    SDL_QueryTexture(source, &format, nullptr, &w, &h);
    // The software renderer's pictures are tinted in memory, so that the copy can be filled from.
    SDL_Texture* tinted = SurfaceFill::TintedCopy(renderer_, source, tint);
    if (tinted != nullptr) {
        SDL_SetTextureScaleMode(tinted, SDL_ScaleModeLinear);
        tinted_.emplace(key, Tint{source, tinted});
        return tinted;
    }
    tinted = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (tinted != nullptr) {
        SDL_SetTextureScaleMode(tinted, SDL_ScaleModeLinear);
        // The caller may be in the middle of drawing into another picture, so the target in force
        // is remembered and put back rather than reset to the window.
        SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, tinted);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(source, tint.a);
        SDL_RenderCopy(renderer_, source, nullptr, nullptr);
        // Colour and alpha modulation stay on the texture until changed. Left as they are, the
        // next plain copy of this source would come out tinted. The blend mode is not put back,
        // since the draws here that read a source set their own first.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetRenderTarget(renderer_, frame);
    }
    // A failure is stored too, as an empty entry: later calls return none at once instead of
    // trying again in each frame. Callers must be ready for none, and the entry stays until Forget
    // or the destructor.
    tinted_.emplace(key, Tint{source, tinted});
    return tinted;
}

std::uint64_t SpriteCopies::Key(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width,
                                int height) {
    std::uint64_t hash = Mix(0xcbf29ce484222325ull, reinterpret_cast<std::uintptr_t>(texture));
    // Width fills the upper 32 bits and height the lower. The cast to unsigned keeps a negative
    // height from spreading its sign bits over the width.
    hash = Mix(hash, std::uint64_t(width) << 32 | std::uint32_t(height));
    for (const SDL_Vertex& v : vertices) {
        hash = Mix(hash, std::uint64_t(Bits(v.position.x)) << 32 | Bits(v.position.y));
        hash = Mix(hash, std::uint64_t(Bits(v.tex_coord.x)) << 32 | Bits(v.tex_coord.y));
        hash = Mix(hash, std::uint64_t(v.color.r) << 24 | v.color.g << 16 | v.color.b << 8 | v.color.a);
    }
    return hash;
}

// Hashes other words than the overload that takes vertices, so the two give different keys for one
// sprite. A caller has to use the same one from frame to frame, or the sprite never seems to rest.
std::uint64_t SpriteCopies::Key(SDL_Texture* texture, std::uint64_t projection, SDL_Color tint, int width,
                                int height) {
    std::uint64_t hash = Mix(0xcbf29ce484222325ull, reinterpret_cast<std::uintptr_t>(texture));
    hash = Mix(hash, std::uint64_t(width) << 32 | std::uint32_t(height));
    hash = Mix(hash, projection);
    return Mix(hash, std::uint64_t(tint.r) << 24 | tint.g << 16 | tint.b << 8 | tint.a);
}

// SDL returns 0 on success, so a renderer that cannot be asked counts as a software one.
bool SpriteCopies::Software() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SpriteCopies::Scale(SDL_Texture* target, SDL_Texture* source, SDL_Color tint, int width, int height) {
    // The software renderer turns it by taking the nearest pixel, as it draws triangles:
    // smoothing costs it several times as much. A graphics card smooths for nothing.
    SDL_SetTextureScaleMode(target, Software() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Calls nest: Render makes a copy the target, then CopyFlat may come here through ScaledTo and
    // switch to the scaled picture. Putting back the previous target returns to that copy, not to
    // the window.
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    const SDL_Rect corner{0, 0, width, height};
    // Without blending, the tinted pixels replace what the corner held, alpha included, so a
    // reused scratch texture need not be cleared first. Pixels outside the corner keep older
    // contents and must not be read.
    SDL_RenderCopy(renderer_, source, nullptr, &corner);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetRenderTarget(renderer_, frame);
}

std::uint64_t SpriteCopies::ScaledKey(SDL_Texture* source, SDL_Color tint, int width, int height) {
    std::uint64_t picture = Mix(0xcbf29ce484222325ull, reinterpret_cast<std::uintptr_t>(source));
    picture = Mix(picture, std::uint64_t(tint.r) << 24 | tint.g << 16 | tint.b << 8 | tint.a);
    return Mix(picture, std::uint64_t(width) << 32 | std::uint32_t(height));
}

// The order of the tests matters: ResizedWhileMoving marks a scaled picture as used, and it is
// reached only for an upright flat sprite.
bool SpriteCopies::FilledWhileMoving(SDL_Texture* source, SDL_Color tint, const FlatPlace* flat) {
    return flat == nullptr || !Upright(*flat) || ResizedWhileMoving(source, tint, *flat);
}

bool SpriteCopies::ResizedWhileMoving(SDL_Texture* source, SDL_Color tint, const FlatPlace& place) {
    if (intoLayer_ || !Upright(place)) return false;
    const SDL_Rect rect = PlaceRect(place);
    if (scaled_.contains(ScaledKey(source, tint, rect.w, rect.h))) return false;
    // Tries the 25 sizes within two pixels each way. With a 100 x 140 picture from the last frame
    // and a sprite now 102 x 141, the step dw = -2, dh = -1 finds it. At 104 x 143 nothing is near
    // enough, the answer is false, and ScaledTo makes a picture of that size.
    for (int dw = -kNearSize; dw <= kNearSize; ++dw)
        for (int dh = -kNearSize; dh <= kNearSize; ++dh)
            if (const auto it = scaled_.find(ScaledKey(source, tint, rect.w + dw, rect.h + dh));
                it != scaled_.end() && it->second.source == source) {
                // Already drawn from in this frame, the near picture will serve this sprite too
                // through ScaledTo, which is cheaper than filling. If it was only marked by this
                // method, the answer stays true, so asking again in the same frame changes
                // nothing.
                if (it->second.used && !it->second.keptWhileResized) return false;
                it->second.used = it->second.keptWhileResized = true;
                return true;
            }
    return false;
}

// The picture returned may be up to two pixels off the size asked for, so the caller must copy the
// whole of it onto its own rectangle. After 100 x 140 was used in this frame, 99 x 139 is drawn
// from it, while 103 x 140 gets a new picture. A near picture left from the last frame and not yet
// used is passed over.
SDL_Texture* SpriteCopies::ScaledTo(SDL_Texture* source, SDL_Color tint, int width, int height) {
    const auto keyOf = [&](int w, int h) { return ScaledKey(source, tint, w, h); };
    const std::uint64_t key = keyOf(width, height);
    if (const auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    // A stack of cards in perspective draws one picture at as many sizes in a frame, a pixel
    // apart: one scaled a pixel or two off serves them all, its edges still where the sprite's
    // are. A card that moves gets its own size, which an unscaled copy draws fastest.
    for (int dw = -kNearSize; dw <= kNearSize; ++dw)
        for (int dh = -kNearSize; dh <= kNearSize; ++dh)
            if (const auto it = scaled_.find(keyOf(width + dw, height + dh));
                it != scaled_.end() && it->second.used && it->second.source == source)
                return it->second.texture;
    Uint32 format = format_;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (scaled == nullptr) return nullptr;
    Scale(scaled, source, tint, width, height);
    // Stored as used already, or the next LetGoOfUnusedScaled would destroy a picture that was
    // just drawn.
    scaled_.emplace(key, Scaled{source, scaled, true});
    return scaled;
}

// The result holds only until the scratch texture of this format is next drawn into, so it must be
// copied onward at once, as CopyFlat does.
SDL_Texture* SpriteCopies::ScaledInScratch(SDL_Texture* source, SDL_Color tint, int width, int height) {
    Uint32 format = format_;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scratch = Scratch(format, width, height);
    // Making it the target hands what was queued from it to the renderer first.
    if (scratch != nullptr) Scale(scratch, source, tint, width, height);
    return scratch;
}

// `offset` moves from surface pixels to those of the target: zero when drawing onto the frame,
// minus the area's corner when Render draws into a copy.
bool SpriteCopies::CopyFlat(SDL_Texture* source, SDL_Color tint, const FlatPlace& place, SDL_BlendMode blend,
                            SDL_Point offset, bool opaque) {
    SDL_Rect rect = PlaceRect(place);
    // Into the layer an untinted upright one is scaled straight onto it: a board's scaled
    // picture, held only for that, would be the size of the frame. A tinted one is tinted apart
    // first, as elsewhere, since tinting while blending rounds otherwise.
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (intoLayer_ && white && Upright(place)) {
        rect.x += offset.x;
        rect.y += offset.y;
        SDL_SetTextureBlendMode(source, opaque ? SDL_BLENDMODE_NONE : blend);
        SDL_RenderCopy(renderer_, source, nullptr, &rect);
        return true;
    }
    SDL_Texture* scaled =
        intoLayer_ ? ScaledInScratch(source, tint, rect.w, rect.h) : ScaledTo(source, tint, rect.w, rect.h);
    if (scaled == nullptr) return false;
    // The scratch texture holds it in its corner; a kept picture is all of it, near the size.
    const SDL_Rect corner{0, 0, rect.w, rect.h};
    const SDL_Rect* from = intoLayer_ ? &corner : nullptr;
    rect.x += offset.x;
    rect.y += offset.y;
    // Blending is skipped only if the result has no transparent pixel: a tint with alpha below 255
    // makes the picture translucent, and a turned rectangle may need its edges blended.
    SDL_SetTextureBlendMode(scaled, opaque && tint.a == 255 && Upright(place) ? SDL_BLENDMODE_NONE : blend);
    if (Upright(place))
        SDL_RenderCopy(renderer_, scaled, from, &rect);
    else
        SDL_RenderCopyEx(renderer_, scaled, from, &rect, double(place.angle), nullptr, SDL_FLIP_NONE);
    return true;
}

// Compares what the key was hashed from, so two looks that happen to share a key do not show each
// other's picture.
bool SpriteCopies::Same(const Copy& copy, SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width,
                        int height) {
    return copy.source == texture && copy.surfaceWidth == width && copy.surfaceHeight == height &&
           std::equal(copy.vertices.begin(), copy.vertices.end(), vertices.begin(), vertices.end(), SameVertex);
}

// The first frame with a new key answers true and records it; if the next frame asks with the same
// key, drawnOnceBefore_ holds it, the answer is false, and Draw can make a copy. The caller must
// then draw the sprite itself after a true answer.
bool SpriteCopies::DrawnAfresh(std::uint64_t key) {
    if (intoLayer_ || copies_.contains(key) || drawnOnceBefore_.contains(key)) return false;
    drawnOnce_.insert(key);
    return true;
}

// Identical sprites share a key and have a copy apiece, so the whole range is marked. The mark
// lasts for one frame, as EndFrame clears it.
void SpriteCopies::Keep(std::uint64_t key) {
    const auto [first, last] = copies_.equal_range(key);
    for (auto it = first; it != last; ++it) it->second.kept = !it->second.wasFlat;
}

void SpriteCopies::Draw(std::uint64_t key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width,
                        int height, const FlatPlace* flat, bool opaque, const DrawVertex (*corners)[4]) {
    if (vertices.empty()) return;
    // Without a texture there is nothing to scale, so a plain-colour rectangle goes the way of the
    // triangles.
    if (texture == nullptr) flat = nullptr;
    // An upright flat sprite's scaled picture is a copy already.
    if (flat != nullptr && Upright(*flat)) {
        if (CopyFlat(texture, vertices[0].color, *flat, SDL_BLENDMODE_BLEND, {0, 0}, opaque)) return;
        flat = nullptr;
    }
    const auto [first, last] = copies_.equal_range(key);
    // A copy serves one draw in a frame. A second sprite of the same look skips the one marked
    // used and takes the next entry under the key, if there is one.
    auto found = std::find_if(first, last, [&](const auto& entry) {
        return !entry.second.used && Same(entry.second, texture, vertices, width, height);
    });
    if (found == last) {
        const SDL_Rect area = Covered(vertices, width, height);
        if (area.w <= 0 || area.h <= 0) return;
        // Into the layer a flat sprite goes straight, without a picture kept for it; a turned
        // one as it was filled while it moved.
        if (intoLayer_ && flat != nullptr && corners != nullptr &&
            DrawFilledOnce(area, texture, vertices[0].color, *corners, width, height))
            return;
        if (intoLayer_ && flat != nullptr && CopyFlat(texture, vertices[0].color, *flat, SDL_BLENDMODE_BLEND, {0, 0}))
            return;
        // Not seen in the last frame: the sprite is new or moving, so it is drawn without a copy
        // and its key recorded. If it looks the same in the next frame, this branch is passed and
        // a copy is made below.
        if (!drawnOnceBefore_.contains(key)) {
            drawnOnce_.insert(key);
            if (flat != nullptr && CopyFlat(texture, vertices[0].color, *flat, SDL_BLENDMODE_BLEND, {0, 0})) return;
            const SDL_Color tint = vertices[0].color;
            // Only an untinted opaque sprite may skip blending; a tint with alpha has to mix with
            // what lies beneath.
            if (opaque && texture != nullptr && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), nullptr, 0);
                return;
            }
            DrawOnce(area, texture, vertices);
            return;
        }
        Copy copy{texture, {vertices.begin(), vertices.end()}, width, height, area};
        copy.flat = flat;
        copy.corners = corners;
        copy.wasFlat = flat != nullptr;
        if (!Make(copy, vertices)) return;
        // Both point at the caller's data, which need not outlive this call, so they are cleared
        // before the copy is stored. wasFlat remains for Keep to read.
        copy.flat = nullptr;
        copy.corners = nullptr;
        found = copies_.emplace(key, std::move(copy));
    }
    found->second.used = true;
    SDL_RenderCopy(renderer_, found->second.picture, nullptr, &found->second.area);
}

bool SpriteCopies::Make(Copy& copy, std::span<const SDL_Vertex> vertices) {
    // The copy takes the source's pixel layout, so that drawing into it is a plain pixel copy.
    Uint32 format = format_;
    if (copy.source != nullptr) SDL_QueryTexture(copy.source, &format, nullptr, nullptr, nullptr);
    // Filling from the sprite's corners is tried first. If the tint or the picture cannot be had,
    // the triangles are drawn into a target texture below instead.
    if (copy.corners != nullptr && copy.source != nullptr) {
        const SDL_Color tint = vertices[0].color;
        const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        SDL_Texture* source = white ? copy.source : Tinted(copy.source, tint);
        if (source != nullptr)
            copy.picture = SurfaceFill::Picture(renderer_, source, *copy.corners, copy.surfaceWidth,
                                                copy.surfaceHeight, copy.area);
        if (copy.picture != nullptr) return true;
    }
    copy.picture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, copy.area.w, copy.area.h);
    if (copy.picture == nullptr) return false;
    // The triangles go into the picture unblended, with their alpha; blending happens when the
    // picture is copied onto the frame.
    SDL_SetTextureBlendMode(copy.picture, SDL_BLENDMODE_BLEND);
    Render(copy.picture, copy.area, copy.source, vertices, copy.flat);
    return true;
}

// The texture may be larger than asked for and still hold an earlier sprite, so callers clear or
// overwrite their corner and copy only that.
SDL_Texture* SpriteCopies::Scratch(std::uint32_t format, int width, int height) {
    // One per pixel layout (pictures and text lines may differ), so that sprites of both moving
    // in one frame do not make it again and again.
    auto found = std::find_if(scratch_.begin(), scratch_.end(), [&](const ScratchTexture& s) { return s.format == format; });
    if (found == scratch_.end()) found = scratch_.insert(scratch_.end(), ScratchTexture{nullptr, format});
    ScratchTexture& s = *found;
    if (s.texture != nullptr && s.width >= width && s.height >= height) return s.texture;
    // It grows to the largest moving sprite, so that it is made again rarely.
    if (s.texture != nullptr) {
        // Takes the larger of each side: holding 100 x 200 and asked for 150 x 120, it becomes 150
        // x 200, so sprites of both shapes fit from then on.
        width = std::max(width, s.width);
        height = std::max(height, s.height);
        SDL_DestroyTexture(s.texture);
    }
    s = {SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height), format, width, height};
    if (s.texture != nullptr) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    return s.texture;
}

bool SpriteCopies::DrawFilledOnce(const SDL_Rect& area, SDL_Texture* source, SDL_Color tint,
                                  const DrawVertex (&corners)[4], int width, int height) {
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Tinted keeps its result, so only the filled picture is made and destroyed here. If it gives
    // none, the answer is false and Draw goes on to its other ways.
    if (!white) source = Tinted(source, tint);
    SDL_Texture* picture = source == nullptr ? nullptr : SurfaceFill::Picture(renderer_, source, corners, width, height, area);
    if (picture == nullptr) return false;
    SDL_RenderCopy(renderer_, picture, nullptr, &area);
    // Destroying it first hands the copy queued from it to the renderer.
    SDL_DestroyTexture(picture);
    return true;
}

void SpriteCopies::DrawOnce(const SDL_Rect& area, SDL_Texture* source, std::span<const SDL_Vertex> vertices) {
    Uint32 format = format_;
    if (source != nullptr) SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scratch = Scratch(format, area.w, area.h);
    if (scratch == nullptr) return;
    Render(scratch, area, source, vertices, nullptr);
    // Changing the target hands the queued copy to the renderer, so the next sprite may reuse
    // the scratch texture.
    const SDL_Rect corner{0, 0, area.w, area.h};
    SDL_RenderCopy(renderer_, scratch, &corner, &area);
}

// Positions in `vertices` and `flat` are those of the surface; both ways of drawing below shift
// them by the area's corner. The previous target is put back on either way out.
void SpriteCopies::Render(SDL_Texture* target, const SDL_Rect& area, SDL_Texture* source,
                          std::span<const SDL_Vertex> vertices, const FlatPlace* flat) {
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    const SDL_Rect corner{0, 0, area.w, area.h};
    // Fills rather than clears, because a clear would cover the whole target, and a scratch
    // texture can be much larger than this sprite. With blending off, the zeros are written as
    // they are and make the corner transparent.
    SDL_RenderFillRect(renderer_, &corner);
    if (flat != nullptr && CopyFlat(source, vertices[0].color, *flat, SDL_BLENDMODE_NONE, {-area.x, -area.y})) {
        SDL_SetRenderTarget(renderer_, frame);
        return;
    }
    std::vector<SDL_Vertex> shifted(vertices.begin(), vertices.end());
    for (SDL_Vertex& v : shifted) {
        // With an area starting at x = 40, a vertex at 42.5 lands at 2.5. The fraction is kept, so
        // the edges fall on the same pixels as they would on the surface.
        v.position.x -= float(area.x);
        v.position.y -= float(area.y);
    }
    const SDL_Color tint = vertices[0].color;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // A tinted texture has a single colour, so it can stand in only when all the vertices agree.
    // Otherwise they keep their own colours and SDL blends between them.
    const bool even = std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& v) {
        return v.color.r == tint.r && v.color.g == tint.g && v.color.b == tint.b && v.color.a == tint.a;
    });
    if (source != nullptr && !white && even)
        if (SDL_Texture* tinted = Tinted(source, tint)) {
            source = tinted;
            // The colour is in the texture now. Left in the vertices as well it would apply twice:
            // an alpha of 128 would come out near 64.
            for (SDL_Vertex& v : shifted) v.color = {255, 255, 255, 255};
        }
    if (source != nullptr) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, source, shifted.data(), int(shifted.size()), nullptr, 0);
    SDL_SetRenderTarget(renderer_, frame);
}

// Has to run while `source` is still alive: a texture made later may get the same address, and its
// keys would then find pictures of the old one. The scratch textures are left alone, as they are
// drawn anew before each use.
void SpriteCopies::Forget(SDL_Texture* source) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.source != source) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.picture);
        it = copies_.erase(it);
    }
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        if (it->second.source != source) {
            ++it;
            continue;
        }
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = tinted_.erase(it);
    }
    std::erase_if(scaled_, [&](const auto& entry) {
        if (entry.second.source != source) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SpriteCopies::EndFrame() {
    // Nothing moved in this frame: the table is at rest, and the scratch texture waits for the
    // next move elsewhere than in memory.
    if (drawnOnce_.empty()) ForgetScratch();
    // The keys of this frame become those of the last one, against which the next frame tells
    // resting sprites from moving ones. The test above for a frame without movement has to come
    // before this swap.
    std::swap(drawnOnce_, drawnOnceBefore_);
    drawnOnce_.clear();
    // Must come before the marks are cleared below, or every scaled picture would look unused and
    // be made again in the next frame.
    LetGoOfUnusedScaled();
    for (auto& [key, scaled] : scaled_) scaled.used = scaled.keptWhileResized = false;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.used || it->second.kept) {
            // Marks start afresh, so a copy has to be drawn or kept again in the next frame to
            // last beyond it. Tinted textures are not aged this way: they stay until their source
            // is forgotten.
            it->second.used = it->second.kept = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.picture);
        it = copies_.erase(it);
    }
}

// Goes by the marks set since the last EndFrame. Called in the middle of a frame by BeginLayer, it
// also drops pictures whose sprites have yet to be drawn; ScaledTo makes those again if they are
// needed.
void SpriteCopies::LetGoOfUnusedScaled() {
    std::erase_if(scaled_, [](const auto& entry) {
        if (entry.second.used) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace felt
