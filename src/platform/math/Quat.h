// A unit quaternion for rotations. Euler angles are degrees, composed z first, then x, then y,
// and read back wrapped into [0, 360). Quarter and half turns are exact both ways, so that the
// table can compare a card's turn about y with 0 and 180 directly.
#pragma once

#include "platform/math/Vec3.h"

namespace felt {

struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);

    Vec3 EulerAngles() const;
    // EulerAngles().y alone, the turn about the vertical axis, without the other two angles.
    float EulerY() const;

    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const;
    constexpr bool operator==(const Quat&) const = default;

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    static constexpr float Dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, 0 for equal ones.
    static float Angle(const Quat& a, const Quat& b);
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    // Turns by at most maxDegrees towards target and lands on it exactly once within reach.
    static Quat RotateTowards(const Quat& from, const Quat& target, float maxDegrees);
};

}  // namespace felt
