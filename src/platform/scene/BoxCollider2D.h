// A rectangle on its object's transform that touches and drags can hit: `size` in the object's
// local units, centred at `offset`. A trigger reports contacts instead of being hit by rays.
#pragma once

#include "platform/math/Vec2.h"

namespace felt {

struct BoxCollider2D {
    Vec2 size{1, 1};
    Vec2 offset{};
    bool enabled = true;
    bool isTrigger = false;
};

}  // namespace felt
