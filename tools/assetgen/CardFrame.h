// The parts every card picture shares: its size, the rounded outline (the corners outside it
// stay transparent), the paper and edge, the corner indices and the habit of printing the
// upper half of a design and repeating it upside down, so a card reads the same both ways up.
#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>

#include "CardStyle.h"
#include "Picture.h"

namespace felt {

class CardFrame {
  public:
    // 2.5 : 3.5, the shape of a playing card; the table draws a card 3.5 units wide.
    static constexpr int WIDTH = 250;
    static constexpr int HEIGHT = 350;
    static constexpr double RADIUS = 16;
    // Pixels per unit of the sizes above: card pictures are drawn at twice their base size, the
    // copy a large screen loads, and scaled down from it for the others.
    static constexpr int SCALE = 2;

    static void OutlinePath(cairo_t* cr, double inset = 0);
    // A transparent card-sized picture whose drawing context works in base units.
    static Picture Empty();
    // A card of paper in the style's colours with its edge line.
    static Picture Blank(const CardStyle& style);
    // A card of one flat colour (the four-colour deck, the backs), with a white margin of `margin`
    // pixels when it is positive.
    static Picture Plain(Color fill, double margin);

    // Runs `draw` once as is and once turned half a turn about the card's centre.
    static void Mirrored(cairo_t* cr, const std::function<void()>& draw);
    // Rank (or any short text) with an optional suit symbol below it, top-left and bottom-right.
    static void Index(cairo_t* cr, std::string_view text, int suit, Color ink);
    // A word written downwards letter by letter in both corners ("JOKER").
    static void VerticalIndex(cairo_t* cr, std::string_view letters, Color ink);
};

}  // namespace felt
