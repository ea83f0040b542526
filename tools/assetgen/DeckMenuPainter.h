// The deck menu's pictures: its panel ("UI/DeckMenu/Background", a dark rounded board with a thin
// gold rim and a small deck drawn in its title band) and its button ("UI/DeckMenu/Button", a light
// rounded key that the labels are written on).
#pragma once

#include "Picture.h"

namespace felt {

class DeckMenuPainter {
  public:
    static constexpr int PANEL_WIDTH = 640, PANEL_HEIGHT = 400;
    static constexpr int BUTTON_WIDTH = 272, BUTTON_HEIGHT = 112;

    static Picture Background();
    static Picture Button();
};

}  // namespace felt
