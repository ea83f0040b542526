#include "platform/render/ProjectiveFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace felt {

namespace {
// Texel coordinates are exact at the ends of runs of pixels and stepped linearly between; how
// far, in texels, they may stray from exact in between.
constexpr double kStray = 0.08;
// The shortest run: a picture seen so steeply needs exact texels every few pixels.
constexpr int kShortestRun = 8;
constexpr double kFixedOne = 65536.0;

// x / 255 rounded down, for x up to 255 * 255, in each 16-bit lane of a word.
constexpr std::uint32_t Div255Lanes(std::uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
}  // namespace

// Where the texel coordinates of a run of pixels start and how they step, in fixed point.
struct ProjectiveFill::Steps {
    std::int32_t u = 0, v = 0, du = 0, dv = 0;
};

// What is done to each pixel: the texel tinted as the software renderer modulates colours
// (c * m / 255), then copied or laid over the pixel ((c a + d (255 - a)) / 255 for each colour
// channel, a plus the pixel's alpha weighted alike for the alpha).
class ProjectiveFill::Kernel {
  public:
    Kernel(Layout layout, Tint tint) : alphaShift_(layout.alpha) {
        const auto at = [](std::uint8_t m, int shift) { return std::uint32_t(m) << shift; };
        const std::uint32_t mods = at(tint.r, layout.red) | at(tint.g, layout.green) |
                                   at(tint.b, layout.blue) | at(tint.a, layout.alpha);
        for (int k = 0; k < 4; ++k) mod_[k] = (mods >> (8 * k)) & 0xffu;
    }

    template <bool kBlend, bool kTint>
    void Run(std::uint32_t* out, int n, Steps s, const Source& source) const {
        // Along a run that keeps to one row of the picture (an upright picture lying level
        // before the camera: the board) the texel is found without a multiplication.
        if (s.dv == 0) {
            const std::uint32_t* line = source.pixels + std::ptrdiff_t(s.v >> 16) * source.pitch;
            Loop<kBlend, kTint>(out, n, [&] {
                const std::uint32_t texel = line[s.u >> 16];
                s.u += s.du;
                return texel;
            });
            return;
        }
        Loop<kBlend, kTint>(out, n, [&] {
            const std::uint32_t texel = source.pixels[std::ptrdiff_t(s.v >> 16) * source.pitch + (s.u >> 16)];
            s.u += s.du;
            s.v += s.dv;
            return texel;
        });
    }

    // n pixels from `out` on, each from the texel `next()` hands out.
    template <bool kBlend, bool kTint, typename Next>
    void Loop(std::uint32_t* out, int n, Next next) const {
        const auto texel = [&] {
            if constexpr (kTint) return Tinted(next());
            return next();
        };
        int i = 0;
#if defined(__SSE2__)
        if constexpr (kBlend)
            for (; i + 4 <= n; i += 4) {
                // Assembled in registers: four stores read back as one would stall the load.
                const auto two = [&] {
                    const __m128i a = _mm_cvtsi32_si128(int(texel()));
                    return _mm_unpacklo_epi32(a, _mm_cvtsi32_si128(int(texel())));
                };
                const __m128i low = two();
                OverFour(_mm_unpacklo_epi64(low, two()), out + i);
            }
#endif
        for (; i < n; ++i) {
            if constexpr (kBlend)
                out[i] = Over(texel(), out[i]);
            else
                out[i] = texel();
        }
    }

    std::uint32_t Tinted(std::uint32_t texel) const {
        std::uint32_t tinted = 0;
        for (int k = 0; k < 4; ++k) tinted |= (((texel >> (8 * k)) & 0xffu) * mod_[k] / 255u) << (8 * k);
        return tinted;
    }
    std::uint32_t Over(std::uint32_t texel, std::uint32_t pixel) const {
        const std::uint32_t a = (texel >> alphaShift_) & 0xffu;
        if (a == 255) return texel;
        if (a == 0) return pixel;
        // With its alpha byte taken as 255, the texel's weighted sum gives the alpha too:
        // (255 a + d (255 - a)) / 255 = a + d (255 - a) / 255.
        const std::uint32_t colour = texel | 0xffu << alphaShift_;
        const std::uint32_t low = Div255Lanes((colour & 0x00ff00ffu) * a + (pixel & 0x00ff00ffu) * (255 - a));
        const std::uint32_t high =
            Div255Lanes(((colour >> 8) & 0x00ff00ffu) * a + ((pixel >> 8) & 0x00ff00ffu) * (255 - a));
        return low | high << 8;
    }

#if defined(__SSE2__)
    // Over for four pixels side by side, in 16-bit lanes.
    void OverFour(__m128i texel, std::uint32_t* pixels) const {
        const __m128i alphaMask = _mm_set1_epi32(int(0xffu << alphaShift_));
        const __m128i alpha =
            _mm_and_si128(_mm_srl_epi32(texel, _mm_cvtsi32_si128(alphaShift_)), _mm_set1_epi32(0xff));
        // Four opaque texels cover what lies under them, four clear ones show it: neither needs
        // the pixels read (which, in a frame far larger than the caches, costs the most).
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(0xff)));
        if (opaque == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), texel);
            return;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) return;
        const __m128i pixel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i pair = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i colour = _mm_or_si128(texel, alphaMask);
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
        const auto mix = [&](__m128i c, __m128i d, __m128i a) {
            const __m128i x =
                _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i low = mix(_mm_unpacklo_epi8(colour, zero), _mm_unpacklo_epi8(pixel, zero),
                                _mm_unpacklo_epi32(pair, pair));
        const __m128i high = mix(_mm_unpackhi_epi8(colour, zero), _mm_unpackhi_epi8(pixel, zero),
                                 _mm_unpackhi_epi32(pair, pair));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
    }
#endif

  private:
    int alphaShift_;
    std::uint32_t mod_[4];
};

struct ProjectiveFill::Row {
    std::uint32_t* pixels;
    double centreY;
    const Map& map;
    const Source& source;
    Layout layout;
    Tint tint;
    bool blend;
};

bool ProjectiveFill::Fill(const Target& target, const Source& source, Layout layout,
                           const Corner (&corners)[4], Tint tint, bool blend) {
    if (target.pixels == nullptr || source.pixels == nullptr || source.width <= 0 || source.height <= 0)
        return false;
    if (!Convex(corners)) return false;
    Map map;
    if (!MakeMap(corners, source.width, source.height, map)) return false;
    double top = corners[0].position.y, bottom = top;
    for (const Corner& c : corners) {
        top = std::min(top, double(c.position.y));
        bottom = std::max(bottom, double(c.position.y));
    }
    const int firstRow = int(std::clamp(std::ceil(top - 0.5), 0.0, double(target.height)));
    const int endRow = int(std::clamp(std::ceil(bottom - 0.5), 0.0, double(target.height)));
    for (int y = firstRow; y < endRow; ++y) {
        const double centreY = y + 0.5;
        int first = 0, end = 0;
        if (!Span(corners, centreY, target.width, first, end)) continue;
        FillRow({target.pixels + std::ptrdiff_t(y) * target.pitch, centreY, map, source, layout, tint, blend},
                first, end);
    }
    return true;
}

void ProjectiveFill::Tinted(const Target& target, const Source& source, Layout layout, Tint tint) {
    const Kernel kernel(layout, tint);
    for (int y = 0; y < std::min(target.height, source.height); ++y) {
        const std::uint32_t* from = source.pixels + std::ptrdiff_t(y) * source.pitch;
        std::uint32_t* into = target.pixels + std::ptrdiff_t(y) * target.pitch;
        for (int x = 0; x < std::min(target.width, source.width); ++x) into[x] = kernel.Tinted(from[x]);
    }
}

bool ProjectiveFill::Convex(const Corner (&corners)[4]) {
    int positive = 0, negative = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec2 a = corners[k].position, b = corners[(k + 1) % 4].position,
                   c = corners[(k + 2) % 4].position;
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
        const double cross = double(b.x - a.x) * double(c.y - b.y) - double(b.y - a.y) * double(c.x - b.x);
        positive += cross > 0;
        negative += cross < 0;
    }
    return positive == 4 || negative == 4;
}

bool ProjectiveFill::MakeMap(const Corner (&corners)[4], int textureWidth, int textureHeight, Map& map) {
    // The unit square's corners (0,0) (1,0) (1,1) (0,1) taken to the quad's, as a projective map
    // [a b c; d e f; g h 1] (the square-to-quad construction).
    const double x0 = corners[0].position.x, y0 = corners[0].position.y, x1 = corners[1].position.x,
                 y1 = corners[1].position.y, x2 = corners[2].position.x, y2 = corners[2].position.y,
                 x3 = corners[3].position.x, y3 = corners[3].position.y;
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
    const double det = dx1 * dy2 - dx2 * dy1;
    if (!(std::abs(det) > 1e-12)) return false;
    const double g = (sx * dy2 - dx2 * sy) / det, h = (dx1 * sy - sx * dy1) / det;
    const double q[3][3] = {
        {x1 - x0 + g * x1, x3 - x0 + h * x3, x0}, {y1 - y0 + g * y1, y3 - y0 + h * y3, y0}, {g, h, 1}};
    // Its inverse up to scale (the adjugate) takes the surface back to the square.
    const double inverse[3][3] = {
        {q[1][1] * q[2][2] - q[1][2] * q[2][1], q[0][2] * q[2][1] - q[0][1] * q[2][2],
         q[0][1] * q[1][2] - q[0][2] * q[1][1]},
        {q[1][2] * q[2][0] - q[1][0] * q[2][2], q[0][0] * q[2][2] - q[0][2] * q[2][0],
         q[0][2] * q[1][0] - q[0][0] * q[1][2]},
        {q[1][0] * q[2][1] - q[1][1] * q[2][0], q[0][1] * q[2][0] - q[0][0] * q[2][1],
         q[0][0] * q[1][1] - q[0][1] * q[1][0]}};
    // And the square to texels: affine, the uv of the corners being a parallelogram.
    const Vec2 uv0 = corners[0].uv, across = corners[1].uv - uv0, down = corners[3].uv - uv0;
    const double toTexels[3][3] = {
        {double(across.x) * textureWidth, double(down.x) * textureWidth, double(uv0.x) * textureWidth},
        {double(across.y) * textureHeight, double(down.y) * textureHeight, double(uv0.y) * textureHeight},
        {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            map.m[i][j] = 0;
            for (int k = 0; k < 3; ++k) map.m[i][j] += toTexels[i][k] * inverse[k][j];
        }
    return std::all_of(&map.m[0][0], &map.m[0][0] + 9, [](double v) { return std::isfinite(v); });
}

bool ProjectiveFill::Span(const Corner (&corners)[4], double centreY, int width, int& first, int& end) {
    double left = 0, right = 0;
    int crossings = 0;
    for (int k = 0; k < 4; ++k) {
        Vec2 a = corners[k].position, b = corners[(k + 1) % 4].position;
        // Each edge holds its upper end and not its lower one, and is worked out from its upper
        // end whichever way round it goes: two quads sharing an edge meet on it without a gap.
        if (b.y < a.y) std::swap(a, b);
        if (!(a.y <= centreY && centreY < b.y)) continue;
        const double x = a.x + (centreY - a.y) * double(b.x - a.x) / double(b.y - a.y);
        left = crossings == 0 ? x : std::min(left, x);
        right = crossings == 0 ? x : std::max(right, x);
        ++crossings;
    }
    if (crossings < 2) return false;
    first = int(std::clamp(std::ceil(left - 0.5), 0.0, double(width)));
    end = int(std::clamp(std::ceil(right - 0.5), 0.0, double(width)));
    return first < end;
}

void ProjectiveFill::FillRow(const Row& row, int first, int end) {
    const Map& map = row.map;
    const Source& source = row.source;
    const double maxU = source.width - 1.0 / kFixedOne, maxV = source.height - 1.0 / kFixedOne;
    // Along the row the map's three outputs grow linearly: one division per exact point.
    const double cx = first + 0.5;
    const double u0 = map.m[0][0] * cx + map.m[0][1] * row.centreY + map.m[0][2];
    const double v0 = map.m[1][0] * cx + map.m[1][1] * row.centreY + map.m[1][2];
    const double w0 = map.m[2][0] * cx + map.m[2][1] * row.centreY + map.m[2][2];
    // The texel under the centre of pixel x, in fixed point, kept inside the picture.
    const auto texel = [&](int x, std::int32_t& u, std::int32_t& v) {
        const double dx = x - first;
        const double w = 1.0 / (w0 + map.m[2][0] * dx);
        const double tu = (u0 + map.m[0][0] * dx) * w, tv = (v0 + map.m[1][0] * dx) * w;
        u = std::int32_t(std::clamp(std::isfinite(tu) ? tu : 0.0, 0.0, maxU) * kFixedOne);
        v = std::int32_t(std::clamp(std::isfinite(tv) ? tv : 0.0, 0.0, maxV) * kFixedOne);
    };
    const Kernel kernel(row.layout, row.tint);
    const bool plain = row.tint == Tint{};
    Steps steps;
    texel(first, steps.u, steps.v);
    // Stepped linearly across n pixels, the texel coordinates stray by about a quarter of the
    // texels crossed times the relative change of w across them, both growing with n: the runs
    // are as long as keep that under kStray. Where w does not change along the row (a picture
    // in a plane the camera's rows run level with) the whole row is one run.
    const int length = end - first;
    const double wFirst = std::abs(w0), wLast = std::abs(w0 + map.m[2][0] * (length - 1));
    std::int32_t lastU = 0, lastV = 0;
    texel(end - 1, lastU, lastV);
    const double texelsPerPixel =
        (std::abs(double(lastU - steps.u)) + std::abs(double(lastV - steps.v))) / kFixedOne / length;
    const double bendPerPixel = std::abs(wLast - wFirst) / std::max(1e-12, std::min(wFirst, wLast)) / length;
    const double run = std::sqrt(4 * kStray / std::max(1e-12, texelsPerPixel * bendPerPixel));
    const int every = int(std::clamp(run, double(kShortestRun), double(length)));
    for (int x = first; x < end;) {
        // Pixels x to next - 1, stepped from the exact texel at x towards the exact one at next.
        const int next = std::min(x + every, end - 1);
        std::int32_t nextU = steps.u, nextV = steps.v;
        if (next > x) texel(next, nextU, nextV);
        const int count = std::max(1, next - x);
        const int n = next == end - 1 ? end - x : count;
        steps.du = (nextU - steps.u) / count;
        steps.dv = (nextV - steps.v) / count;
        std::uint32_t* out = row.pixels + x;
        if (!row.blend && plain)
            kernel.Run<false, false>(out, n, steps, source);
        else if (!row.blend)
            kernel.Run<false, true>(out, n, steps, source);
        else if (plain)
            kernel.Run<true, false>(out, n, steps, source);
        else
            kernel.Run<true, true>(out, n, steps, source);
        x += n;
        steps.u = nextU;
        steps.v = nextV;
    }
}

}  // namespace felt
