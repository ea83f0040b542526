/*
 * Length, direction and stepping for 3D vectors, with near-zero lengths caught before they divide.
 */
#include "platform/math/Vec3.h"

#include <cmath>

namespace felt {

float Vec3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vec3 Vec3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vec3{};
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 delta = target - current;
    const float distance = delta.Magnitude();
    // A negative maxDelta never snaps to target; it steps away from it.
    if (distance == 0 || (maxDelta >= 0 && distance <= maxDelta)) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace felt
