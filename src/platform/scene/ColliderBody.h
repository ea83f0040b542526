// One collider as the hit tests see it for the current frame: its box, the transform it lies on,
// the drawing order of its object's picture, its object's kind label and id. Bodies are gathered
// afresh every frame, so the pointers never outlive the objects.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Transform.h"

namespace felt {

struct ColliderBody {
    const Transform* transform = nullptr;
    const BoxCollider2D* collider = nullptr;
    int sortingOrder = 0;
    std::string_view tag;  // "card", "board", "deck", ...
    std::uint32_t objectId = 0;
};

}  // namespace felt
