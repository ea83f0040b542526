// The colours of a card family: the "Classic" folders are white cards printed in red and black,
// the "Golden" ones dark cards printed in gold (with a rose gold for the red suits, so that the
// two colours of suits still read apart). Tarot folders take the style of their name.
#pragma once

#include "CardFace.h"
#include "platform/math/Color.h"

namespace felt {

class CardStyle {
  public:
    static CardStyle Classic();
    static CardStyle Golden();
    static CardStyle For(const CardFace& face) { return face.IsGolden() ? Golden() : Classic(); }

    Color Ink(int suit) const;

    bool golden = false;
    Color paperTop;
    Color paperBottom;
    Color edge;
    Color red;
    Color black;
    Color accent;      // gold of the court figures' ornaments
    Color accentDeep;  // second ornament colour
    Color panel;       // background of the framed court and trump pictures
};

}  // namespace felt
