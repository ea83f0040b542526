// The framed picture in the middle of a court card (jack, queen, king, and the tarot cavalier):
// a panel with the rank letter, the figure's emblem and small suit marks, printed head to foot.
#pragma once

#include <cairo.h>

#include <string_view>

#include "CardStyle.h"
#include "Figure.h"

namespace felt {

class CourtPanel {
  public:
    static void Draw(cairo_t* cr, const CardStyle& style, int suit, std::string_view letter,
                     Figure::Kind figure);

  private:
    static void Frame(cairo_t* cr, const CardStyle& style, Color ink);
    static void Half(cairo_t* cr, const CardStyle& style, int suit, std::string_view letter,
                     Figure::Kind figure);
};

}  // namespace felt
