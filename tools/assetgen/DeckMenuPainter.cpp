/*
 * Paints the deck menu's panel and its button with cairo, each into a new picture returned to the
 * caller, later shapes covering earlier ones.
 */
#include "DeckMenuPainter.h"

#include "Pen.h"

namespace felt {

Picture DeckMenuPainter::Background() {
    Picture picture(PANEL_WIDTH, PANEL_HEIGHT);
    cairo_t* cr = picture.Context();
    const double w = PANEL_WIDTH, h = PANEL_HEIGHT;
    Pen::RoundedRect(cr, 4, 4, w - 8, h - 8, 36);
    Pen::UseVertical(cr, Pen::Hex(0x1d2b25), Pen::Hex(0x0e1613), 0, h);
    cairo_fill(cr);
    // Inset 8 further than the board with a radius 8 smaller (36 to 28), so the rim stays
    // concentric at the corners.
    Pen::RoundedRect(cr, 12, 12, w - 24, h - 24, 28);
    Pen::Use(cr, Pen::Hex(0xd8b45a, 0.8f));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A small stack of cards in the title band.
    for (int i = 2; i >= 0; --i) {
        // Counting down puts the red card, i = 0, on top; i = 2 sits 10 right and 8 higher.
        Pen::RoundedRect(cr, w / 2 - 22 + 5 * i, 34 - 4 * i, 44, 60, 6);
        Pen::Use(cr, i == 0 ? Pen::Hex(0xb3283a) : Pen::Hex(0xf4efe4));
        cairo_fill_preserve(cr);
        Pen::Use(cr, Pen::Hex(0x000000, 0.4f));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    return picture;
}

Picture DeckMenuPainter::Button() {
    Picture picture(BUTTON_WIDTH, BUTTON_HEIGHT);
    cairo_t* cr = picture.Context();
    const double w = BUTTON_WIDTH, h = BUTTON_HEIGHT;
    Pen::RoundedRect(cr, 4, 6, w - 8, h - 10, 22);
    Pen::Use(cr, Pen::Hex(0x000000, 0.35f));
    cairo_fill(cr);
    // Same size as the shadow but 4 pixels higher, leaving a dark strip below.
    Pen::RoundedRect(cr, 4, 2, w - 8, h - 10, 22);
    Pen::UseVertical(cr, Pen::Hex(0xf6f0df), Pen::Hex(0xd9cfb4), 2, h - 8);
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::Hex(0x8a6d2b, 0.9f));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return picture;
}

}  // namespace felt
