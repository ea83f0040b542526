/*
 * Lengths, directions and steps for 2D vectors, where vectors too short to have a reliable
 * direction normalize to zero.
 */
#include "platform/math/Vec2.h"

#include <cmath>
#include <numbers>

namespace felt {

float Vec2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vec2 Vec2::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vec2{};
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
    // atan2 needs no unit vectors: (2, 0) to (0, 3) gives cross 6 and dot 0, so 90 degrees.
    const double cross = double(a.x) * b.y - double(a.y) * b.x;
    const double dot = double(a.x) * b.x + double(a.y) * b.y;
    return float(std::atan2(cross, dot) * 180.0 / std::numbers::pi);
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const Vec2 delta = target - current;
    const float distance = delta.Magnitude();
    // Equal points return before the division by distance.
    if (distance == 0 || (maxDelta >= 0 && distance <= maxDelta)) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace felt
