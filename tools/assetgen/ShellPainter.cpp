/*
 * Paints a disc and a code-like square, each into a new Picture returned by value. For the square,
 * the text is hashed into a seed, the generator gives one bit per module in row order, and the
 * dark modules are filled together before the three corner marks go into the places kept free for
 * them.
 */
#include "ShellPainter.h"

#include <cstdint>

#include "Pen.h"

namespace felt {

namespace {
constexpr int kQuiet = 2;  // modules of white margin round the code
constexpr int kFinder = 7;

// A small generator seeded from the text: the same address always gives the same code.
std::uint64_t Seed(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::uint64_t Next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}
}  // namespace

Picture ShellPainter::Pin() {
    Picture picture(PIN_SIZE, PIN_SIZE);
    cairo_t* cr = picture.Context();
    const double c = PIN_SIZE / 2.0;
    // Radius 44 plus half of the 6 pixel stroke reaches 47 pixels from the centre, just inside the
    // half size of 48.
    Pen::Ellipse(cr, c, c, c - 4, c - 4);
    Pen::Use(cr, Pen::Hex(0xe53f2e));
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::Hex(0xffffff));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Pen::Text(cr, "!", c, c + 2, PIN_SIZE * 0.6, Pen::Font::SansBold);
    return picture;
}

bool ShellPainter::InFinder(int x, int y) {
    // 29 - 7 - 1 = 21: column 21 is the gap and columns 22 to 28 hold the mark.
    const int last = CODE_MODULES - kFinder - 1;  // with the one-module gap round each mark
    return (x <= kFinder && y <= kFinder) || (x >= last && y <= kFinder) || (x <= kFinder && y >= last);
}

void ShellPainter::Finder(cairo_t* cr, int column, int row) {
    const double m = MODULE_PIXELS, x = (column + kQuiet) * m, y = (row + kQuiet) * m;
    cairo_rectangle(cr, x, y, kFinder * m, kFinder * m);
    cairo_rectangle(cr, x + m, y + m, (kFinder - 2) * m, (kFinder - 2) * m);
    cairo_rectangle(cr, x + 2 * m, y + 2 * m, (kFinder - 4) * m, (kFinder - 4) * m);
    // Even-odd turns the nested squares of 7, 5 and 3 modules into a dark ring, a clear ring and a
    // dark core.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

Picture ShellPainter::ShareCode(std::string_view address) {
    const int side = (CODE_MODULES + 2 * kQuiet) * MODULE_PIXELS;
    Picture picture(side, side);
    cairo_t* cr = picture.Context();
    Pen::Use(cr, Pen::Hex(0xffffff));
    cairo_paint(cr);
    Pen::Use(cr, Pen::Hex(0x111111));
    // A zero state would stay zero through the shifts and xors of Next, so the lowest bit is
    // forced on.
    std::uint64_t state = Seed(address) | 1;
    for (int y = 0; y < CODE_MODULES; ++y) {
        for (int x = 0; x < CODE_MODULES; ++x) {
            // A number is drawn even for modules under the marks, so the pattern elsewhere does
            // not depend on InFinder.
            const bool dark = (Next(state) & 1) != 0;
            if (!dark || InFinder(x, y)) continue;
            cairo_rectangle(cr, (x + kQuiet) * MODULE_PIXELS, (y + kQuiet) * MODULE_PIXELS, MODULE_PIXELS,
                            MODULE_PIXELS);
        }
    }
    cairo_fill(cr);
    Finder(cr, 0, 0);
    Finder(cr, CODE_MODULES - kFinder, 0);
    Finder(cr, 0, CODE_MODULES - kFinder);
    return picture;
}

}  // namespace felt
