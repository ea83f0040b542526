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
};

}  // namespace felt
