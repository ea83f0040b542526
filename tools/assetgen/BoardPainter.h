// The table tops ("Boards/Green", "Boards/Red"): a square tile of felt in the board's colour with
// cloudy dyeing, short fibres and a grain. Its opposite edges meet, because the game lays it as a
// grid of tiles 16 units wide, which puts one texel on about one pixel of a 1600x800 screen.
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
    static bool NearTile(double x, double y);
};

}  // namespace felt
