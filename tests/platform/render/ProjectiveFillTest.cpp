#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/ProjectiveFill.h"

namespace felt {
namespace {

using Corner = ProjectiveFill::Corner;
using Tint = ProjectiveFill::Tint;

constexpr ProjectiveFill::Layout kLayout{};  // red in the low byte, alpha in the high one
constexpr std::uint32_t kBackground = 0xff102030u;

std::uint32_t Pixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// A target with a guard band around it: a fill that strays outside its rows or columns shows in
// the band (and the sanitizer catches anything further).
struct Canvas {
    static constexpr int kGuard = 2;
    Canvas(int w, int h)
        : width(w), height(h), pixels(std::size_t((w + 2 * kGuard) * (h + 2 * kGuard)), kBackground) {}
    ProjectiveFill::Target Target() {
        return {pixels.data() + kGuard * Pitch() + kGuard, Pitch(), width, height};
    }
    int Pitch() const { return width + 2 * kGuard; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t((y + kGuard) * Pitch() + x + kGuard)]; }
    bool GuardUntouched() const {
        for (int y = -kGuard; y < height + kGuard; ++y)
            for (int x = -kGuard; x < width + kGuard; ++x)
                if ((x < 0 || y < 0 || x >= width || y >= height) && At(x, y) != kBackground) return false;
        return true;
    }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

// A picture whose texel (x, y) tells its own place: red x, green y.
struct Coded {
    Coded(int w, int h) : width(w), height(h), texels(std::size_t(w * h)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                texels[std::size_t(y * w + x)] = Pixel(std::uint32_t(x), std::uint32_t(y), 0, 255);
    }
    ProjectiveFill::Source Source() const { return {texels.data(), width, width, height}; }
    int width, height;
    std::vector<std::uint32_t> texels;
};

// The corners of a rectangle of the picture laid in a plane seen through a pinhole: the plane
// point (s, t) (0..1 across and down the picture) sits at depth z0 + s dz_s + t dz_t, so that
// the quad is a true projective view and the texel under each pixel can be worked out apart.
struct View {
    Vec2 origin, across, down;  // the rectangle's corner and sides at depth 1
    float depth0, depthAcross, depthDown;
    Vec2 Project(float s, float t) const {
        const float z = depth0 + s * depthAcross + t * depthDown;
        const Vec2 p = origin + across * s + down * t;
        return {p.x / z, p.y / z};
    }
    void Corners(Corner (&corners)[4]) const {
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) corners[k] = {Project(uv[k].x, uv[k].y), uv[k]};
    }
    // (s, t) under the surface point q: solve q z = origin + across s + down t with z linear in s, t.
    bool Unproject(Vec2 q, double& s, double& t) const {
        // q (d0 + s da + t dd) = o + s A + t D  ->  s (A - q da) + t (D - q dd) = q d0 - o
        const double a11 = across.x - q.x * depthAcross, a12 = down.x - q.x * depthDown;
        const double a21 = across.y - q.y * depthAcross, a22 = down.y - q.y * depthDown;
        const double b1 = q.x * depth0 - origin.x, b2 = q.y * depth0 - origin.y;
        const double det = a11 * a22 - a12 * a21;
        if (std::abs(det) < 1e-12) return false;
        s = (b1 * a22 - a12 * b2) / det;
        t = (a11 * b2 - b1 * a21) / det;
        return true;
    }
};

// Every pixel whose centre lies in the seen rectangle shows the texel a ray through that centre
// meets (the nearest texel, as the renderer samples); none outside it is touched.
TEST(ProjectiveFillTest, EachPixelShowsTheTexelItsRayMeets) {
    const Coded picture(64, 48);
    struct Case {
        const char* name;
        View view;
    };
    const Case cases[] = {
        {"straight", {{20, 10}, {150, 0}, {0, 100}, 1, 0, 0}},
        {"far edge narrower", {{20, 10}, {150, 0}, {0, 100}, 1, 0, 0.18f}},
        {"tilted and turned", {{60, 5}, {120, 40}, {-50, 110}, 1, 0.1f, 0.25f}},
        {"leaning sideways", {{30, 20}, {140, 10}, {10, 90}, 1.1f, -0.3f, 0.05f}},
        {"mirrored", {{170, 10}, {-150, 0}, {0, 100}, 1, 0.05f, 0.2f}},
        {"larger than the target", {{-80, -60}, {400, 0}, {0, 300}, 1, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        Canvas canvas(200, 130);
        Corner corners[4];
        c.view.Corners(corners);
        ASSERT_TRUE(ProjectiveFill::Fill(canvas.Target(), picture.Source(), kLayout, corners, {}, false))
            << c.name;
        int inside = 0, wrong = 0;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                double s = 0, t = 0;
                ASSERT_TRUE(c.view.Unproject({float(x) + 0.5f, float(y) + 0.5f}, s, t));
                const std::uint32_t got = canvas.At(x, y);
                // A hair inside or outside an edge either way is fine.
                const bool clearlyIn = s > 1e-3 && s < 1 - 1e-3 && t > 1e-3 && t < 1 - 1e-3;
                const bool clearlyOut = s < -1e-3 || s > 1 + 1e-3 || t < -1e-3 || t > 1 + 1e-3;
                if (clearlyOut) {
                    EXPECT_EQ(got, kBackground) << c.name << " at " << x << "," << y;
                    continue;
                }
                if (!clearlyIn) continue;
                ++inside;
                const double u = s * picture.width, v = t * picture.height;
                const double du = std::abs(double(got & 0xffu) + 0.5 - u),
                             dv = std::abs(double((got >> 8) & 0xffu) + 0.5 - v);
                // The texel holding u, v, or its neighbour where they lie within an eighth of
                // a texel of the border between the two.
                if (got == kBackground || du > 0.62 || dv > 0.62) ++wrong;
            }
        EXPECT_GT(inside, 1000) << c.name;
        EXPECT_EQ(wrong, 0) << c.name;
        EXPECT_TRUE(canvas.GuardUntouched()) << c.name;
    }
}

// Tint and blending as the software renderer does them: colour and alpha modulated (c m / 255),
// then the texel laid over the pixel by its alpha. Rows long and short, so that pixels taken four
// at a time and one at a time agree.
TEST(ProjectiveFillTest, TintAndBlendFollowTheRenderersRules) {
    struct Case {
        const char* name;
        std::uint32_t texel;
        Tint tint;
        bool blend;
        std::uint32_t expected;  // over kBackground
    };
    const Case cases[] = {
        {"copied as it is", Pixel(200, 100, 50, 128), {}, false, Pixel(200, 100, 50, 128)},
        {"copied tinted", Pixel(200, 100, 50, 255), {255, 128, 0, 51}, false, Pixel(200, 50, 0, 51)},
        {"opaque covers", Pixel(200, 100, 50, 255), {}, true, Pixel(200, 100, 50, 255)},
        {"clear shows through", Pixel(200, 100, 50, 0), {}, true, kBackground},
        {"half over",
         Pixel(200, 100, 50, 128),
         {},
         true,
         Pixel((200 * 128 + 0x30 * 127) / 255, (100 * 128 + 0x20 * 127) / 255, (50 * 128 + 0x10 * 127) / 255,
               255)},
        {"a shadow: black at a quarter",
         Pixel(255, 255, 255, 255),
         {0, 0, 0, 64},
         true,
         Pixel(0x30 * 191 / 255, 0x20 * 191 / 255, 0x10 * 191 / 255, 255)},
    };
    for (const Case& c : cases)
        for (const int width : {1, 3, 4, 9, 37}) {
            const std::vector<std::uint32_t> texels(4 * 4, c.texel);
            Canvas canvas(width, 2);
            const Corner corners[4] = {
                {{0, 0}, {0, 0}}, {{float(width), 0}, {1, 0}}, {{float(width), 2}, {1, 1}}, {{0, 2}, {0, 1}}};
            ASSERT_TRUE(ProjectiveFill::Fill(canvas.Target(), {texels.data(), 4, 4, 4}, kLayout, corners,
                                              c.tint, c.blend));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(canvas.At(x, y), c.expected)
                        << c.name << ", " << width << " wide, at " << x << "," << y;
        }
}

// Corners that form no quad to fill draw nothing and say so.
TEST(ProjectiveFillTest, CornersThatFormNoQuadDrawNothing) {
    const Coded picture(8, 8);
    const float nan = std::nanf("");
    const float inf = INFINITY;
    struct Case {
        const char* name;
        Vec2 p[4];
    };
    const Case cases[] = {
        {"crossed", {{10, 10}, {50, 50}, {50, 10}, {10, 50}}},
        {"a line", {{10, 10}, {30, 30}, {50, 50}, {70, 70}}},
        {"a point", {{20, 20}, {20, 20}, {20, 20}, {20, 20}}},
        {"not a number", {{10, 10}, {nan, 10}, {50, 50}, {10, 50}}},
        {"infinite", {{10, 10}, {inf, 10}, {50, 50}, {10, 50}}},
        {"bent inwards", {{10, 10}, {50, 10}, {20, 20}, {10, 50}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Corner corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = {c.p[k], uv[k]};
        EXPECT_FALSE(ProjectiveFill::Fill(canvas.Target(), picture.Source(), kLayout, corners, {}, true))
            << c.name;
        EXPECT_EQ(std::count(canvas.pixels.begin(), canvas.pixels.end(), kBackground),
                  std::ptrdiff_t(canvas.pixels.size()))
            << c.name;
    }
}

// Two quads sharing an edge (the tiles of a board) leave no pixel between them unfilled.
TEST(ProjectiveFillTest, QuadsSharingAnEdgeLeaveNoGap) {
    const std::vector<std::uint32_t> white(4, 0xffffffffu);
    const ProjectiveFill::Source source{white.data(), 2, 2, 2};
    Canvas canvas(120, 90);
    const View view{{5, 3}, {110, 8}, {-6, 84}, 1, 0.1f, 0.3f};
    constexpr int kTiles = 3;
    for (int j = 0; j < kTiles; ++j)
        for (int i = 0; i < kTiles; ++i) {
            const float s0 = float(i) / kTiles, s1 = float(i + 1) / kTiles, t0 = float(j) / kTiles,
                        t1 = float(j + 1) / kTiles;
            const Corner corners[4] = {{view.Project(s0, t0), {0, 0}},
                                       {view.Project(s1, t0), {1, 0}},
                                       {view.Project(s1, t1), {1, 1}},
                                       {view.Project(s0, t1), {0, 1}}};
            ASSERT_TRUE(ProjectiveFill::Fill(canvas.Target(), source, kLayout, corners, {}, false));
        }
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            double s = 0, t = 0;
            ASSERT_TRUE(view.Unproject({float(x) + 0.5f, float(y) + 0.5f}, s, t));
            if (s > 1e-3 && s < 1 - 1e-3 && t > 1e-3 && t < 1 - 1e-3) {
                EXPECT_EQ(canvas.At(x, y), 0xffffffffu) << "gap at " << x << "," << y;
            }
        }
}

}  // namespace
}  // namespace felt
