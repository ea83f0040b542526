// The pictures of the in-game panels: the player board's header, entry rows and its three
// round-cornered buttons (player list, history, share), the history panel, the message strip,
// and the white pictures tinted at run time (an entry's lit fill, a pressed button's ring).
// Text on these panels is drawn by the game in the players' colours, so every panel is dark in
// both styles; the style shows in the edges and the buttons. Drawn at PIXELS_PER_UNIT pixels per
// canvas unit of the sizes in PanelPictures, large panels at half of that.
#pragma once

#include "MenuTheme.h"
#include "Picture.h"
#include "panels/PanelPictures.h"
#include "table/Constants.h"

namespace felt {

class PanelPainter {
  public:
    static constexpr int PIXELS_PER_UNIT = 4;

    static Picture Paint(PanelPictures::Kind kind, Constants::UIStyle style);
    static Picture EntryHighlight();
    static Picture ButtonHighlight();
    // Pixels per unit of a picture kind: large plain panels are drawn at half the density.
    static int Density(PanelPictures::Kind kind);

  private:
    struct Theme {
        Color bodyTop;
        Color bodyBottom;
        Color row;
        Color edge;
        Color buttonTop;
        Color buttonBottom;
        Color icon;
    };
    static Theme ThemeOf(Constants::UIStyle style);

    static Picture Blank(PanelPictures::Kind kind);
    // A dark rounded panel with the style's edge, filling the whole picture.
    static void Body(cairo_t* cr, double w, double h, double radius, const Theme& theme);
    static Picture Entry(const Theme& theme);
    static Picture Button(PanelPictures::Kind kind, const Theme& theme);
    static Picture History(const Theme& theme);
    // A soft white ring inside a w x h picture, for tinting.
    static Picture Ring(double w, double h, double radius, double width);
};

}  // namespace felt
