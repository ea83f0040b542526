#include "FeedbackPainter.h"

#include "CardFrame.h"
#include "Pen.h"

namespace felt {

namespace {
// The part of the indicator that shows above the bottom edge of the screen.
constexpr double kVisibleShare = 0.18;
}  // namespace

Picture FeedbackPainter::Target() {
    Picture picture(CardFrame::WIDTH, CardFrame::HEIGHT);
    cairo_t* cr = picture.Context();
    // A soft glow inside the rim, fading towards the card's middle.
    for (int i = 0; i < 10; ++i) {
        CardFrame::OutlinePath(cr, 6 + 3.0 * i);
        Pen::Use(cr, Pen::Hex(0xffffff, 0.09f * float(10 - i) / 10));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    CardFrame::OutlinePath(cr, 4);
    Pen::Use(cr, Pen::Hex(0xffffff));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    return picture;
}

Picture FeedbackPainter::HandIndicator() {
    Picture picture(INDICATOR_WIDTH, INDICATOR_HEIGHT);
    cairo_t* cr = picture.Context();
    const double w = INDICATOR_WIDTH, band = INDICATOR_HEIGHT * kVisibleShare;
    Pen::RoundedRect(cr, 8, 6, w - 16, INDICATOR_HEIGHT, 28);
    Pen::UseVertical(cr, Pen::Hex(0xffffff, 0.55f), Pen::Hex(0xffffff, 0.0f), 6, band * 1.6);
    cairo_fill(cr);
    Pen::RoundedRect(cr, 8, 6, w - 16, INDICATOR_HEIGHT, 28);
    Pen::Use(cr, Pen::Hex(0xffffff, 0.95f));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A card with a plus sign in the middle of the band that shows.
    const double ch = band * 0.62, cw = ch * 0.7, cx = w / 2, cy = 6 + band * 0.5;
    Pen::RoundedRect(cr, cx - cw / 2, cy - ch / 2, cw, ch, cw * 0.12);
    Pen::Use(cr, Pen::Hex(0xffffff, 0.95f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - cw * 0.28, cy - 3, cw * 0.56, 6);
    cairo_rectangle(cr, cx - 3, cy - cw * 0.28, 6, cw * 0.56);
    cairo_fill(cr);
    return picture;
}

}  // namespace felt
