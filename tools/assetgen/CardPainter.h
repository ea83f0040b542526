// Draws the picture of any card image path of the catalogue: faces of the five decks and their
// backs, and the motion-blurred copy the deck's cards show while it is shuffled.
#pragma once

#include <string_view>

#include "Picture.h"

namespace felt {

class CardPainter {
  public:
    // Throws std::invalid_argument for a path that names no known card picture, so that a new
    // card in the catalogue cannot silently go without its picture.
    static Picture Paint(std::string_view imagePath);
    // A copy of `sharp` smeared sideways, as a card flying across the table looks.
    static Picture Blurred(Picture& sharp);
};

}  // namespace felt
