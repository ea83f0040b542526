// The side of the deck's stack ("Table/DeckEdge"): a card-shaped slab of paper lined with the
// edges of the cards above it. The table draws it under the deck, shifted down and right by the
// deck's thickness, so only a band along its lower and right edges shows. It is light, so that
// the game can tint it for the dark golden cards.
#pragma once

#include "Picture.h"

namespace felt {

class DeckEdgePainter {
  public:
    static Picture Paint();
};

}  // namespace felt
