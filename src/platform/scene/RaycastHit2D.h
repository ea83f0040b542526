// One hit of a hit test: which body, its object's kind label, id and drawing order, the world
// point hit and how far along the ray it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/math/Vec3.h"

namespace felt {

struct RaycastHit2D {
    std::size_t body = 0;  // index into the bodies tested
    std::string_view tag;
    std::uint32_t objectId = 0;
    int sortingOrder = 0;
    Vec3 point{};
    float distance = 0;
};

}  // namespace felt
