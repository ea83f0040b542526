// The two interface styles of the menus: "Classic" is light (parchment and deep red), "Golden"
// dark (night blue-black and gold). Menu cards, windows and list rows take their colours here.
#pragma once

#include "platform/math/Color.h"
#include "table/Constants.h"

namespace felt {

class MenuTheme {
  public:
    static MenuTheme For(Constants::UIStyle style);

    Color bodyTop;
    Color bodyBottom;
    Color inset;  // the panel inside a window where the page's controls sit
    Color edge;
    Color bandTop;  // title band
    Color bandBottom;
    Color title;  // lettering on the band
    Color ink;    // icons and ornaments on the body
    Color soft;   // faint ornaments
    Color paper;  // the little cards of the icons, printed in `red` and `black`
    Color sign;   // the sign cut into an icon's disc ("+", "?"): always far from `ink`
    Color red;
    Color black;
};

}  // namespace felt
