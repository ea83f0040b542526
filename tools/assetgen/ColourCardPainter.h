// Faces of the four-colour shedding deck: a card of one colour (blue, green, red or yellow) with
// a white tilted oval carrying its sign (a digit, skip, reverse or +2) and the sign again,
// small, in two opposite corners; the colour-choice and +4 cards are black with all four colours.
#pragma once

#include <cairo.h>

#include "CardFace.h"
#include "Picture.h"
#include "platform/math/Color.h"

namespace felt {

class ColourCardPainter {
  public:
    static Picture Paint(const CardFace& face);
    // The deck's four colours in catalogue order: blue, green, red, yellow.
    static Color Colour(int colour);

  private:
    // Draws the sign of `face` centred on the origin, `size` pixels tall, in `ink`.
    static void Sign(cairo_t* cr, const CardFace& face, double size, Color ink, bool small);
    static void Digit(cairo_t* cr, int digit, double size, Color ink, bool small);
    static void Skip(cairo_t* cr, double size);
    static void Reverse(cairo_t* cr, double size);
    // Small overlapping cards of the given colours, fanned down to the right.
    static void MiniCards(cairo_t* cr, const int* colours, int count, double size);
    static void FourColourOval(cairo_t* cr, double rx, double ry);
    static void Oval(cairo_t* cr);
};

}  // namespace felt
