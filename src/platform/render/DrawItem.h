// One sprite ready to draw: its triangles in viewport coordinates (0..1, origin at the top left,
// as the drawing surface counts) with texture coordinates, and the keys it is sorted by. A sprite
// that lands on the surface as a rectangle (within half a pixel at every corner: a flat picture
// the camera looks straight at) also carries that rectangle, so that it can be drawn as one
// turned copy of its texture instead of triangles. A sprite wholly in front of the camera also
// carries its four corners, from which its picture can be filled in exact perspective.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/scene/SpriteRenderer.h"

namespace felt {

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
};

// A rectangle on the drawing surface, in its pixels: its centre, its width and height, and the
// angle in degrees it is turned clockwise by (as the surface counts, rows going down).
struct FlatPlace {
    Vec2 center;
    Vec2 size;
    float angle = 0;
};

struct DrawItem {
    const SpriteRenderer* sprite = nullptr;
    std::size_t firstVertex = 0;  // into DrawQueue::Vertices(), three per triangle
    std::size_t vertexCount = 0;
    float distance = 0;  // from the camera to the sprite's centre
    bool flat = false;   // `place` holds: two triangles that form a rectangle
    FlatPlace place;
    bool whole = false;  // `corners` hold: all four lie in front of the near plane
    DrawVertex corners[4];  // around the picture, from its bottom left
    // Tells apart what decides the triangles (the sprite's pose and size, the camera, the
    // surface): equal for the same triangles.
    std::uint64_t projection = 0;
};

}  // namespace felt
