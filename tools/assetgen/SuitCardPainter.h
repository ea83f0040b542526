// Faces of the standard suits and the jokers, in the white "Classic" or the dark "Golden" style:
// pips laid out as on printed cards for 2 to 10, one large pip for the ace, a framed court panel
// for jack, queen and king, a jester for the jokers; rank and suit in two opposite corners.
#pragma once

#include <cairo.h>

#include <vector>

#include "CardFace.h"
#include "CardStyle.h"
#include "Picture.h"

namespace felt {

class SuitCardPainter {
  public:
    static Picture Paint(const CardFace& face);

  private:
    struct Pip {
        double x;
        double y;
    };
    // Pip centres for ranks 2 to 10 as fractions of the card's width and height.
    static std::vector<Pip> Layout(int rank);
    static void Pips(cairo_t* cr, int rank, int suit);
    static void Ace(cairo_t* cr, const CardStyle& style, int suit);
    static void Joker(cairo_t* cr, const CardStyle& style, int joker);
};

}  // namespace felt
