// A horizontal motion blur: every pixel becomes the average of a run of pixels on its row,
// computed with running sums so the cost does not grow with the length of the smear.
#pragma once

#include "Picture.h"

namespace felt {

class MotionBlur {
  public:
    // A new picture of the same size; beyond the edges counts as transparent, so the card's
    // sides fade the way a moving card's do.
    static Picture Horizontal(Picture& source, int length);

  private:
    static void BlurRow(const std::uint8_t* in, std::uint8_t* out, int width, int length);
};

}  // namespace felt
