// Reading and writing the turns of cards and of the deck. A turn about the vertical axis is only
// ever 0 (face shown) or 180 (back shown) and is compared exactly: the rotation math reads half
// turns back exactly, which is what makes that comparison safe.
#pragma once

#include "platform/math/Quat.h"

namespace felt {

class Turns {
  public:
    static constexpr float kFace = 0;
    static constexpr float kBack = 180;

    // Degrees in [0, 360).
    static float Vertical(const Quat& rotation) { return rotation.EulerAngles().y; }
    static float AboutZ(const Quat& rotation) { return rotation.EulerAngles().z; }
    static Quat PureVertical(float degrees) { return Quat::Euler(0, degrees, 0); }
    // The other of the two turns: 180 for 0, 0 for anything else.
    static float Other(float turn) { return turn == kFace ? kBack : kFace; }
};

}  // namespace felt
