// A half-line in world space: where it starts and the unit direction it goes.
#pragma once

#include "platform/math/Vec3.h"

namespace felt {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace felt
