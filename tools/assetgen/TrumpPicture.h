// The small picture of each tarot trump, 1 to 21, after the old allegories: the juggler's balls,
// the priestess's book, the empress's crown and so on up to the world's wreath. Each is built
// from a few filled and outlined shapes in a unit box, so that it reads at the size of a card
// on the table; the card style gives its colours.
#pragma once

#include <cairo.h>

#include "platform/math/Color.h"

namespace felt {

class TrumpPicture {
  public:
    struct Inks {
        Color line;
        Color gold;
        Color red;
        Color blue;
        Color light;
        Color green;
        Color grey;
    };

    static constexpr int FIRST = 1;
    static constexpr int LAST = 21;

    // Draws trump `number` in a box `size` pixels wide centred on (cx, cy).
    static void Draw(cairo_t* cr, int number, double cx, double cy, double size, const Inks& inks);

  private:
    static void Juggler(cairo_t* cr, const Inks& k);
    static void Book(cairo_t* cr, const Inks& k);
    static void Crown(cairo_t* cr, const Inks& k);
    static void Shield(cairo_t* cr, const Inks& k);
    static void Keys(cairo_t* cr, const Inks& k);
    static void Heart(cairo_t* cr, const Inks& k);
    static void Chariot(cairo_t* cr, const Inks& k);
    static void Scales(cairo_t* cr, const Inks& k);
    static void Lantern(cairo_t* cr, const Inks& k);
    static void Wheel(cairo_t* cr, const Inks& k);
    static void Lion(cairo_t* cr, const Inks& k);
    static void Hanged(cairo_t* cr, const Inks& k);
    static void Scythe(cairo_t* cr, const Inks& k);
    static void Jugs(cairo_t* cr, const Inks& k);
    static void Trident(cairo_t* cr, const Inks& k);
    static void Tower(cairo_t* cr, const Inks& k);
    static void Stars(cairo_t* cr, const Inks& k);
    static void Moon(cairo_t* cr, const Inks& k);
    static void Sun(cairo_t* cr, const Inks& k);
    static void Trumpet(cairo_t* cr, const Inks& k);
    static void World(cairo_t* cr, const Inks& k);

    // Fills the current path with `fill` and outlines it with the line ink.
    static void Shape(cairo_t* cr, Color fill, const Inks& k);
    static void Circle(cairo_t* cr, double x, double y, double r);
};

}  // namespace felt
