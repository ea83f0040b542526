/*
 * Draws the built-in table shapes pixel by pixel as white surfaces whose alpha alone carries the
 * shape. Make picks a falloff function by path, and Paint feeds it each pixel's signed distance to
 * a rounded card edge, negative inside. Shadow and outline therefore share one geometry and differ
 * only in how distance becomes alpha.
 */
#include "platform/resources/TablePictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace felt {

namespace {
constexpr int kWidth = 256;
constexpr int kHeight = 358;  // card proportions, 1 : 1.4
constexpr float kInset = 14;
constexpr float kRadius = 22;

float ShadowAlpha(float distance) {
    // Fades out over the inset, so the shadow is soft at its edge.
    return std::clamp(0.5f - distance / (2 * kInset), 0.0f, 1.0f);
}

float OutlineAlpha(float distance) {
    // A ring straddling the card's edge.
    const float ring = std::abs(distance + 2) - 6;
    // Alpha is full for distances from -7 to 3 and zero from -9 down or 5 up, with a two-pixel
    // ramp on each side.
    return std::clamp(0.5f - ring / 2, 0.0f, 1.0f);
}
}  // namespace

float TablePictures::RoundedRectDistance(float x, float y, float w, float h, float inset, float radius) {
    const float qx = std::abs(x - w / 2) - (w / 2 - inset - radius);
    const float qy = std::abs(y - h / 2) - (h / 2 - inset - radius);
    // Zero inside the corner circles' centres: mid-picture qx is -92 and qy -143, so the result is
    // -92 - 22 = -114.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

SDL_Surface* TablePictures::Paint(int w, int h, float (*alpha)(float distance)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const float d =
                RoundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, float(w), float(h), kInset, kRadius);
            std::uint8_t* p = row + 4 * x;
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(std::lround(255 * alpha(d)));
        }
    }
    return surface;
}

SDL_Surface* TablePictures::Make(std::string_view path) {
    if (path == kCardShadow) return Paint(kWidth, kHeight, ShadowAlpha);
    if (path == kCardOutline) return Paint(kWidth, kHeight, OutlineAlpha);
    return nullptr;
}

}  // namespace felt
