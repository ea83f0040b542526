#include "DeckEdgePainter.h"

#include "CardFrame.h"
#include "Pen.h"

namespace felt {

namespace {
// One line per card edge, slanted as the stack is shifted (0.3 across for 1 down).
constexpr int LINES = 40;
constexpr double STEP = 1.6;
constexpr double SLANT = 0.3;
}  // namespace

Picture DeckEdgePainter::Paint() {
    Picture picture = CardFrame::Empty();
    cairo_t* cr = picture.Context();
    CardFrame::OutlinePath(cr);
    // Lit from above: the lowest cards of the stack lie in a little shadow.
    Pen::UseVertical(cr, Pen::Hex(0xf4efe3), Pen::Hex(0xc9c1ae), CardFrame::HEIGHT - 70, CardFrame::HEIGHT);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.8);
    for (int i = 1; i <= LINES; ++i) {
        cairo_save(cr);
        cairo_translate(cr, -SLANT * STEP * i, -STEP * i);
        CardFrame::OutlinePath(cr, 0.5);
        cairo_restore(cr);
        Pen::Use(cr, Pen::Hex(i % 2 == 0 ? 0x8f8878 : 0xb3ac9b, 0.55));
        cairo_stroke(cr);
    }
    CardFrame::OutlinePath(cr, 0.75);
    Pen::Use(cr, Pen::Hex(0x6f6a5e, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return picture;
}

}  // namespace felt
