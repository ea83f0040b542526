/*
 * Fills a textured quadrilateral by processor, reading texels from a locked streaming texture and
 * handing raw pixel pointers, pitches and channel shifts to ProjectiveFill. Draw writes into the
 * surface behind the renderer, while Picture and TintedCopy write into a new streaming texture
 * that the caller then owns. Each of them checks the texture first, locks source and destination,
 * fills, and unlocks again on the paths out. No state is kept between calls. A false or null
 * result tells the caller that nothing usable was made, so it has to draw another way.
 */
#include "platform/render/SurfaceFill.h"

namespace felt {

// Requires equal colour masks because texels go to the target without reordering channels. A
// target without alpha is accepted: SDL_PIXELFORMAT_RGB888 has the colour masks of ARGB8888 and an
// alpha mask of 0, so that pair passes.
bool SurfaceFill::Compatible(const SDL_PixelFormat& target, Uint32 textureFormat) {
    if (target.BytesPerPixel != 4 || SDL_BYTESPERPIXEL(textureFormat) != 4) return false;
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_PixelFormatEnumToMasks(textureFormat, &bits, &r, &g, &b, &a) != SDL_TRUE || a == 0) return false;
    return r == target.Rmask && g == target.Gmask && b == target.Bmask &&
           (target.Amask == 0 || target.Amask == a);
}

// Turns each channel mask into the position of its lowest set bit. For ARGB8888 the red mask
// 0x00FF0000 gives 16, green 8, blue 0 and alpha 24. Callers have already made sure that the
// format has four bytes and alpha.
ProjectiveFill::Layout SurfaceFill::LayoutOf(Uint32 format) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &a);
    const auto shift = [](Uint32 mask) {
        // The bound ends the search for an empty mask at 32, before a shift by the full width,
        // which is undefined.
        int s = 0;
        while (s < 32 && ((mask >> s) & 1u) == 0) ++s;
        return s;
    };
    return {shift(r), shift(g), shift(b), shift(a)};
}

// Positions are fractions of the surface: x = 0.5 on a width of 800 is pixel 400, and with
// offset.x = 300 it lands at 100 within the area. The uv values pass through unchanged.
void SurfaceFill::Place(const DrawVertex (&corners)[4], int width, int height, SDL_Point offset,
                        ProjectiveFill::Corner (&placed)[4]) {
    for (int k = 0; k < 4; ++k)
        placed[k] = {{corners[k].position.x * float(width) - float(offset.x),
                      corners[k].position.y * float(height) - float(offset.y)},
                     corners[k].uv};
}

SDL_Texture* SurfaceFill::Picture(SDL_Renderer* renderer, SDL_Texture* texture,
                                  const DrawVertex (&corners)[4], int width, int height,
                                  const SDL_Rect& area) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (texture == nullptr || area.w <= 0 || area.h <= 0 ||
        SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_ALPHA(format) == SDL_FALSE)
        return nullptr;
    SDL_Texture* picture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
    if (picture == nullptr) return nullptr;
    void* from = nullptr;
    void* into = nullptr;
    int fromPitch = 0, intoPitch = 0;
    if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    if (SDL_LockTexture(picture, nullptr, &into, &intoPitch) != 0) {
        SDL_UnlockTexture(texture);
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    // A locked streaming texture need not hold defined pixels, so the area is zeroed to be
    // transparent wherever the fill doesn't reach. It goes row by row because the pitch may exceed
    // 4 * area.w.
    for (int y = 0; y < area.h; ++y)
        SDL_memset(static_cast<Uint8*>(into) + std::ptrdiff_t(y) * intoPitch, 0, 4 * std::size_t(area.w));
    ProjectiveFill::Corner placed[4];
    Place(corners, width, height, {area.x, area.y}, placed);
    const bool filled = ProjectiveFill::Fill(
        {static_cast<std::uint32_t*>(into), intoPitch / 4, area.w, area.h},
        {static_cast<const std::uint32_t*>(from), fromPitch / 4, w, h}, LayoutOf(format), placed, {}, false);
    // Both locks are released before the result is looked at, so the failure path has only the new
    // texture to destroy.
    SDL_UnlockTexture(picture);
    SDL_UnlockTexture(texture);
    if (!filled) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    // The fill kept the texels' alpha, so blending happens when this picture is copied, and the
    // transparent surround leaves what lies below visible.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    return picture;
}

SDL_Texture* SurfaceFill::TintedCopy(SDL_Renderer* renderer, SDL_Texture* source, SDL_Color tint) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(source, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_ALPHA(format) == SDL_FALSE)
        return nullptr;
    SDL_Texture* tinted = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (tinted == nullptr) return nullptr;
    void* from = nullptr;
    void* into = nullptr;
    int fromPitch = 0, intoPitch = 0;
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) {
        SDL_DestroyTexture(tinted);
        return nullptr;
    }
    if (SDL_LockTexture(tinted, nullptr, &into, &intoPitch) != 0) {
        SDL_UnlockTexture(source);
        SDL_DestroyTexture(tinted);
        return nullptr;
    }
    // Pitches are in bytes but the fill counts in 32-bit pixels, hence the division by 4.
    ProjectiveFill::Tinted({static_cast<std::uint32_t*>(into), intoPitch / 4, w, h},
                            {static_cast<const std::uint32_t*>(from), fromPitch / 4, w, h}, LayoutOf(format),
                            {tint.r, tint.g, tint.b, tint.a});
    SDL_UnlockTexture(tinted);
    SDL_UnlockTexture(source);
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    return tinted;
}

bool SurfaceFill::Draw(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture,
                       const DrawVertex (&corners)[4], SDL_Color tint, bool opaque) {
    if (renderer == nullptr || target == nullptr || texture == nullptr ||
        SDL_GetRenderTarget(renderer) != nullptr)
        return false;
    // The renderer's clipping, viewport and scale would place the picture otherwise.
    SDL_Rect viewport{};
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    // Place scales the corners by the target's size, which matches the renderer's own placing only
    // when the viewport covers the whole surface at scale 1.
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE || viewport.x != 0 || viewport.y != 0 ||
        viewport.w != target->w || viewport.h != target->h || scaleX != 1 || scaleY != 1)
        return false;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        !Compatible(*target->format, format))
        return false;
    ProjectiveFill::Corner placed[4];
    Place(corners, target->w, target->h, {0, 0}, placed);
    // What was queued before this picture lies under it.
    SDL_RenderFlush(renderer);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // The surface's pixel pointer may be used only after this lock when SDL_MUSTLOCK holds, so it
    // is read further down. On failure the texture's lock is undone first.
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const ProjectiveFill::Layout layout = LayoutOf(format);
    const ProjectiveFill::Target into{static_cast<std::uint32_t*>(target->pixels), target->pitch / 4,
                                       target->w, target->h};
    const ProjectiveFill::Source from{static_cast<const std::uint32_t*>(pixels), pitch / 4, w, h};
    const ProjectiveFill::Tint tinted{tint.r, tint.g, tint.b, tint.a};
    // An opaque picture still needs blending under a tint, since a tint alpha of 128 would make it
    // half transparent.
    const bool blend = !(opaque && tinted == ProjectiveFill::Tint{});
    const bool filled = ProjectiveFill::Fill(into, from, layout, placed, tinted, blend);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(texture);
    return filled;
}

}  // namespace felt
