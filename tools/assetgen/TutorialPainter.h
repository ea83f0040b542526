// The pictures of the tutorial's fourteen pages, one per page subject: playing on one network,
// hosting, joining, free rules, then the table gestures (drag, rotate, flip, take into the hand,
// focus, reorder, deck menu, camera, giving to a player, history). They contain no words, so a
// page shows the same picture in English and in French.
#pragma once

#include "Picture.h"

namespace felt {

class TutorialPainter {
  public:
    static constexpr int PAGES = 14;

    // `page` is 1 to 14; throws std::out_of_range for another.
    static Picture Paint(int page);
};

}  // namespace felt
