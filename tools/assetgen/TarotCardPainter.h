// The pictures of a tarot folder: the 21 trumps (their number in two corners, their allegory in
// an oval and the number again on a ribbon), the excuse (a jester under a star, a star in the
// corners) and the four cavaliers (a court panel with the rider and his horse). "Tarot_Classic" is white, "Tarot_Golden" dark
// with gold; the other suit cards of a tarot deck are the standard decks' own pictures.
#pragma once

#include <cairo.h>

#include "CardFace.h"
#include "CardStyle.h"
#include "Picture.h"
#include "TrumpPicture.h"

namespace felt {

class TarotCardPainter {
  public:
    static Picture Paint(const CardFace& face);

  private:
    static void Trump(cairo_t* cr, const CardStyle& style, int number);
    static void TrumpCorners(cairo_t* cr, const CardStyle& style, int number);
    static void Ribbon(cairo_t* cr, const CardStyle& style, double y);
    static TrumpPicture::Inks TrumpInks(const CardStyle& style);
    static void Excuse(cairo_t* cr, const CardStyle& style);
    // The trumps' own ink: deep blue on white, gold on dark.
    static Color TrumpInk(const CardStyle& style);
};

}  // namespace felt
