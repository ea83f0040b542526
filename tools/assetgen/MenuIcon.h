// The pictograms of the menu sprites: a fan of cards for playing, a gear for the settings, a
// question mark for the tutorial, and so on for each window page. Drawn in the menu style's
// colours in a square of `size` pixels centred on (cx, cy).
#pragma once

#include <cairo.h>

#include "MenuTable.h"
#include "MenuTheme.h"

namespace felt {

class MenuIcon {
  public:
    static void Draw(cairo_t* cr, MenuTable::Icon icon, double cx, double cy, double size,
                     const MenuTheme& theme);
    // One small card face with a suit in its middle, turned by `angle` about its centre.
    static void MiniCard(cairo_t* cr, double cx, double cy, double height, double angle, int suit,
                         const MenuTheme& theme);

  private:
    static void Fan(cairo_t* cr, int count, double size, const MenuTheme& theme);
    static void Gear(cairo_t* cr, double size, const MenuTheme& theme);
    static void Question(cairo_t* cr, double size, const MenuTheme& theme);
    static void Plus(cairo_t* cr, double size, const MenuTheme& theme);
    static void Deck(cairo_t* cr, double size, const MenuTheme& theme);
    static void Search(cairo_t* cr, double size, const MenuTheme& theme);
    static void Person(cairo_t* cr, double size, const MenuTheme& theme);
    static void Table(cairo_t* cr, double size, const MenuTheme& theme);
};

}  // namespace felt
