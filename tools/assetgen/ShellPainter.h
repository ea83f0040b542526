// The pictures of the game's shell: the notification mark on a menu tab that has news ("UI/Pin",
// a red disc with an exclamation mark) and the share popup's code ("UI/QRCode", a square code of
// dark modules with the three corner marks of a scannable code, laid out from the store page's
// address so that it stays the same from build to build).
#pragma once

#include <string_view>

#include "Picture.h"

namespace felt {

class ShellPainter {
  public:
    static constexpr int PIN_SIZE = 96;
    static constexpr int CODE_MODULES = 29;
    static constexpr int MODULE_PIXELS = 16;

    static Picture Pin();
    static Picture ShareCode(std::string_view address);

  private:
    static bool InFinder(int x, int y);
    static void Finder(cairo_t* cr, int column, int row);
};

}  // namespace felt
