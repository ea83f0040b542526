// A rectangle on its object's transform that touches and drags can hit.
#pragma once

#include "platform/math/Vec2.h"

namespace felt {

struct BoxCollider2D {
    Vec2 size{1, 1};
    bool enabled = true;
};

}  // namespace felt
