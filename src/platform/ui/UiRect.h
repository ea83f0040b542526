// A rectangle of an interface canvas in canvas units: its lower-left corner and its size, with y
// pointing up like the screen positions of the input.
#pragma once

#include <algorithm>

#include "platform/math/Vec2.h"

namespace felt {

struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr float Top() const { return y + height; }
    constexpr float Right() const { return x + width; }
    // Edges count as inside on the lower left and outside on the upper right, so that two
    // rectangles side by side never both contain a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }

    static constexpr UiRect Intersect(const UiRect& a, const UiRect& b) {
        const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right()), top = std::min(a.Top(), b.Top());
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace felt
