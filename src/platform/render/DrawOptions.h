// How one frame is drawn: the colour behind everything, and whether the background layer is
// drawn out of focus (the blur is on and post-processing is enabled).
#pragma once

#include "platform/math/Color.h"

namespace felt {

struct DrawOptions {
    Color clearColor{0, 0, 0, 1};
    bool blurBackground = false;
    int backgroundLayer = 8;
    int blurDivisor = 4;  // the blurred layer is drawn this many times smaller, then scaled up
};

}  // namespace felt
