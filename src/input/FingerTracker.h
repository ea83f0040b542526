// One finger's record: what it first touched and what lies under it now, where, for how long and
// how far it has travelled. A plain record: TouchManager fills it, the gesture rules read it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vec2.h"

namespace felt {

struct FingerTracker {
    std::int32_t fingerId = 0;
    Vec2 startPosition{};
    Vec2 endPosition{};
    Vec2 deltaPosition{};
    std::string startTargetType;
    std::string endTargetType;
    std::uint32_t startTargetId = 0;
    std::uint32_t endTargetId = 0;
    float time = 0;
    float distance = 0;
    std::uint32_t ownerId = 0;
    bool active = false;
};

}  // namespace felt
