/*
 * Paints a square felt tile that can be repeated without a visible seam. Paint turns the board
 * name into a base colour and a noise seed, Dye sets the pixels directly, and Fibres then strokes
 * short hairs on top with cairo. Dye must run first, since it overwrites the whole tile.
 */
#include "BoardPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "NoiseSource.h"
#include "Pen.h"

namespace felt {

Picture BoardPainter::Paint(std::string_view background) {
    Color base;
    std::uint32_t seed = 0;
    if (background == "Green") {
        base = Pen::Hex(0x1d6b3d);
        seed = 11;
    } else if (background == "Red") {
        base = Pen::Hex(0x7c1d26);
        seed = 23;
    } else {
        throw std::invalid_argument("no board is known as \"" + std::string(background) + "\"");
    }
    Picture picture(SIZE, SIZE);
    Dye(picture, base, seed);
    Fibres(picture.Context(), base, seed);
    return picture;
}

void BoardPainter::Dye(Picture& picture, Color base, std::uint32_t seed) {
    // Cairo needs its pending drawing flushed before pixels are touched directly, and MarkDirty
    // afterwards so that it sees the change.
    picture.Flush();
    std::uint8_t* pixels = picture.Pixels();
    for (int y = 0; y < SIZE; ++y) {
        // The stride counts bytes and may exceed four per pixel, so rows are located by it and not
        // by SIZE.
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(pixels + y * picture.Stride());
        for (int x = 0; x < SIZE; ++x) {
            // Broad clouds of dye, a finer mottle and a per-pixel grain, as real felt has.
            const double cloud = NoiseSource::SmoothTiled(x, y, SIZE / 8.0, 8, seed) * 0.05 +
                                 NoiseSource::SmoothTiled(x, y, SIZE / 32.0, 32, seed + 1) * 0.03;
            const double grain = NoiseSource::At(x, y, seed + 2) * 0.035;
            const double shade = 1 + cloud + grain;
            // Clamping stops a bright value from spilling into the neighbouring channel's bits. A
            // channel of 124 with a shade of 1.1 gives 136.4, stored as 136.
            const auto channel = [shade](float c) {
                return std::uint32_t(std::clamp(c * shade * 255.0, 0.0, 255.0));
            };
            row[x] = 0xff000000u | channel(base.r) << 16 | channel(base.g) << 8 | channel(base.b);
        }
    }
    picture.MarkDirty();
}

bool BoardPainter::NearTile(double x, double y) {
    constexpr double reach = 12;  // longer than any fibre
    // A fibre at x = 1020 moved by -1024 starts at -4, within reach, and is drawn again; one at
    // 500 would land at -524 and is skipped.
    return x > -reach && x < SIZE + reach && y > -reach && y < SIZE + reach;
}

void BoardPainter::Fibres(cairo_t* cr, Color base, std::uint32_t seed) {
    NoiseSource random(seed);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        // Light fibres catch the light, dark ones lie in shadow.
        const Color tint =
            pass == 0 ? Pen::Mix(base, Pen::Hex(0xffffff), 0.35) : Pen::Mix(base, Pen::Hex(0x000000), 0.45);
        Pen::Use(cr, Pen::WithAlpha(tint, 0.22));
        cairo_new_path(cr);
        for (int i = 0; i < 9000; ++i) {
            // The random numbers are taken before the shifts, so the copies of a fibre are
            // identical.
            const double x = random.NextUnit() * SIZE, y = random.NextUnit() * SIZE;
            const double angle = random.NextUnit() * std::numbers::pi, length = 3 + random.NextUnit() * 7;
            // A fibre near an edge is drawn again one tile over, so it continues across the seam.
            for (const double dx : {-double(SIZE), 0.0, double(SIZE)}) {
                for (const double dy : {-double(SIZE), 0.0, double(SIZE)}) {
                    if (!NearTile(x + dx, y + dy)) continue;
                    cairo_move_to(cr, x + dx, y + dy);
                    cairo_rel_curve_to(cr, length * 0.3 * std::cos(angle), length * 0.3 * std::sin(angle) + 1,
                                       length * 0.7 * std::cos(angle), length * 0.7 * std::sin(angle) - 1,
                                       length * std::cos(angle), length * std::sin(angle));
                }
            }
        }
        // A single stroke for the whole pass keeps crossing fibres of one tint from adding up
        // their opacity.
        cairo_stroke(cr);
    }
}

}  // namespace felt
