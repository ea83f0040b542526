// How the menus' sprites move: a glide toward a target at the menus' speed, and the two
// distances the menus compare positions with (one to tell moving from resting, a finer one to
// tell that a sprite stands exactly at a place).
#pragma once

#include "platform/math/Vec3.h"

namespace felt {

class MenuMotion {
  public:
    static constexpr float kMovingDistance = 0.01f;
    static constexpr float kSamePlace = 0.00001f;

    static bool IsAway(Vec3 position, Vec3 target);
    static bool IsAt(Vec3 position, Vec3 place);
    // One frame's glide, landing exactly on the target when it is closer than a frame's way.
    static Vec3 Advance(Vec3 position, Vec3 target, float deltaTime);
    // One frame of a sprite's motion: a glide while it is away from its target, and otherwise
    // exactly the target. A glide can end closer than kMovingDistance but not on the target (a
    // slow frame followed by a fast one); left there, a window would never count as resting
    // and its page would never open.
    static Vec3 Step(Vec3 position, Vec3 target, float deltaTime);
};

}  // namespace felt
