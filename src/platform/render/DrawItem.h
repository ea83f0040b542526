// One sprite ready to draw: its triangles in viewport coordinates (0..1, origin at the top left,
// as the drawing surface counts) with texture coordinates, and the keys it is sorted by.
#pragma once

#include <cstddef>

#include "platform/scene/SpriteRenderer.h"

namespace felt {

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
};

struct DrawItem {
    const SpriteRenderer* sprite = nullptr;
    std::size_t firstVertex = 0;  // into DrawQueue::Vertices(), three per triangle
    std::size_t vertexCount = 0;
    float distance = 0;  // from the camera to the sprite's centre
};

}  // namespace felt
