// The table tops ("Boards/Green", "Boards/Red"): a square of felt in the board's colour with
// cloudy dyeing, short fibres and a grain, darkening towards the edges. The game draws it 50 by
// 50 units, so it is square and large enough to keep its grain when a phone zooms in.
#pragma once

#include <string_view>

#include "Picture.h"
#include "platform/math/Color.h"

namespace felt {

class BoardPainter {
  public:
    static constexpr int SIZE = 1024;

    // `background` is a board name ("Green" or "Red"); throws std::invalid_argument for another.
    static Picture Paint(std::string_view background);

  private:
    static void Dye(Picture& picture, Color base, std::uint32_t seed);
    static void Fibres(cairo_t* cr, Color base, std::uint32_t seed);
    static void Vignette(cairo_t* cr);
};

}  // namespace felt
