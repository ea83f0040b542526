// The framed picture in the middle of a court card (jack, queen, king, and the tarot cavalier):
// a panel holding the figure's bust, printed head to foot and parted by a slanted line.
#pragma once

#include <cairo.h>

#include "CardStyle.h"
#include "CourtFigure.h"

namespace felt {

class CourtPanel {
  public:
    static void Draw(cairo_t* cr, const CardStyle& style, int suit, CourtFigure::Rank rank);

  private:
    static void Frame(cairo_t* cr, const CardStyle& style, Color ink);
    // The upper half, clipped to its side of the parting line.
    static void Half(cairo_t* cr, const CardStyle& style, int suit, CourtFigure::Rank rank);
};

}  // namespace felt
