// The four suit symbols drawn as vector shapes (not font glyphs), so that pips, corner indices
// and ornaments share one outline at any size. Suits are numbered as in the catalogue:
// 0 club, 1 diamond, 2 heart, 3 spade.
#pragma once

#include <cairo.h>

namespace felt {

class SuitGlyph {
  public:
    static bool IsRed(int suit) { return suit == 1 || suit == 2; }
    // Adds the symbol's outline, `size` pixels tall, centred on (cx, cy); upside down for the
    // lower half of a card, as printed cards do.
    static void Path(cairo_t* cr, int suit, double cx, double cy, double size, bool upsideDown = false);
    // Path and fill with the current source.
    static void Fill(cairo_t* cr, int suit, double cx, double cy, double size, bool upsideDown = false);

  private:
    // Each shape fits the unit box [-0.5, 0.5] with y pointing down.
    static void Club(cairo_t* cr);
    static void Diamond(cairo_t* cr);
    static void Heart(cairo_t* cr);
    static void Spade(cairo_t* cr);
};

}  // namespace felt
