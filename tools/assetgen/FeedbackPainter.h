// The pictures of the drag feedback, white so that the game tints them in the player's colour:
// the drop-target outline ("Table/Target", in card proportions, a bright rim with a soft inner
// glow) and the hand indicator ("Table/HandIndicator", a wide band of which only the top fifth
// rises into the screen: a glowing edge and a card with a plus sign).
#pragma once

#include "Picture.h"

namespace felt {

class FeedbackPainter {
  public:
    static constexpr int INDICATOR_WIDTH = 1000;
    static constexpr int INDICATOR_HEIGHT = 400;

    static Picture Target();
    static Picture HandIndicator();
};

}  // namespace felt
