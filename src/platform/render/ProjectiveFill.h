// Fills a picture seen at a slant straight into 32-bit pixels: the rectangle's four corners on
// the surface give the projective map from the surface back to the picture, and each row of the
// quad they enclose is walked once, its texel coordinates exact every few pixels and stepped in
// fixed point between (nearest texel, as the software renderer samples). A generic triangle
// blitter divides twice per pixel, and a grid of affine cells bends at the cells' seams; this costs
// a few additions per pixel and keeps the projection exact. Tint and blending follow the software
// renderer's rules (colour and alpha modulation, then source-over), so that a picture filled here
// looks as the same picture drawn by it. Pure arithmetic on pixel memory: the caller hands over
// the pixels and says how their channels lie.
#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"

namespace felt {

class ProjectiveFill {
  public:
    // Where each channel of a 32-bit pixel lies, in bits from the low end. Source and target
    // share it; a target without alpha ignores what lands in its alpha byte.
    struct Layout {
        int red = 0, green = 8, blue = 16, alpha = 24;
    };
    // 32-bit pixels, rows `pitch` pixels apart.
    template <typename Pixel>
    struct Pixels {
        Pixel* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
    };
    using Target = Pixels<std::uint32_t>;
    using Source = Pixels<const std::uint32_t>;
    // One corner of the picture: where it lands on the target (pixels, rows going down) and which
    // point of the picture it shows (0..1 across and down).
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    struct Tint {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Tint&) const = default;
    };

    // Fills the pixels whose centres lie in the quad of the corners (given in order around it,
    // their uv a parallelogram), blending when `blend`, else copying the tinted texels. False,
    // drawing nothing, when the corners form no convex quad.
    static bool Fill(const Target& target, const Source& source, Layout layout, const Corner (&corners)[4],
                     Tint tint, bool blend);

    // `source` tinted into `target` of its size, texel by texel, as Fill tints them.
    static void Tinted(const Target& target, const Source& source, Layout layout, Tint tint);

  private:
    // Takes a surface point (x, y, 1) to (u w, v w, w), u and v in texels.
    struct Map {
        double m[3][3];
    };
    struct Row;
    struct Steps;
    class Kernel;
    static bool Convex(const Corner (&corners)[4]);
    static bool MakeMap(const Corner (&corners)[4], int textureWidth, int textureHeight, Map& map);
    // The row's first and one-past-last pixel whose centres lie inside, within the target's width.
    static bool Span(const Corner (&corners)[4], double centreY, int width, int& first, int& end);
    static void FillRow(const Row& row, int first, int end);
};

}  // namespace felt
