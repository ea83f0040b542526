// The sprites of the menus: the tab cards of the left-hand column and the windows on the right,
// each in one of the two styles and with its title in one of the two languages. Tab cards
// overlap in a column, so a card's label sits in its top band, the part left in view; a
// window's title band is at its top and the rest is a plain panel for the page's controls.
#pragma once

#include "MenuTable.h"
#include "MenuTheme.h"
#include "Picture.h"
#include "table/Constants.h"

namespace felt {

class MenuPainter {
  public:
    static constexpr int CARD_WIDTH = 360;
    static constexpr int CARD_HEIGHT = 540;
    static constexpr int WINDOW_WIDTH = 900;
    static constexpr int WINDOW_HEIGHT = 540;
    // The same windows for an upright phone, as much taller as their page needs there.
    static constexpr int UPRIGHT_WINDOW_HEIGHT = 1260;

    static Picture Card(Constants::UIStyle style, Constants::UILanguage language,
                        const MenuTable::Sprite& card);
    static Picture Window(Constants::UIStyle style, Constants::UILanguage language,
                          const MenuTable::Sprite& window, int height = WINDOW_HEIGHT);

  private:
    static void Body(cairo_t* cr, double w, double h, double radius, const MenuTheme& theme);
    static void Band(cairo_t* cr, double w, double height, double radius, const MenuTheme& theme);
    static void Suits(cairo_t* cr, double cx, double cy, double size, double gap, Color colour);
    static void Tagline(cairo_t* cr, Constants::UILanguage language, double cx, double cy,
                        const MenuTheme& theme);
};

}  // namespace felt
