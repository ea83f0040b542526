// A picture in the scene: a textured quad on its own transform, with the texture's resource path,
// a tint, a drawing order (higher drawn above), a size in scene units and a render layer.
// Card faces and backs are single-sided, so a card turned half round shows the other picture.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Transform.h"

namespace felt {

struct SpriteRenderer {
    Transform transform;
    std::string texturePath;
    Color color = Color::White();
    int sortingOrder = 0;
    bool enabled = true;
    Vec2 size{1, 1};
    bool singleSided = false;
    int layer = 9;  // drawn sharp unless moved to the blurred layer
};

}  // namespace felt
