/*
 * Builds rotations from angles, reads angles back, and combines, applies and interpolates
 * rotations. The formulas expect unit length, and q and -q stand for the same rotation, which
 * Angle and Slerp both allow for. RotateTowards measures the gap with Angle and hands Slerp the
 * matching fraction of it.
 */
#include "platform/math/Quat.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Angles.h"

namespace felt {

// A quaternion holds the sine and cosine of half the turn: Euler(0, 180, 0) has sy = 1 and cy = 0,
// which gives (0, 1, 0, 0).
Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    const double sx = Angles::SinDeg(xDeg * 0.5), cx = Angles::CosDeg(xDeg * 0.5);
    const double sy = Angles::SinDeg(yDeg * 0.5), cy = Angles::CosDeg(yDeg * 0.5);
    const double sz = Angles::SinDeg(zDeg * 0.5), cz = Angles::CosDeg(zDeg * 0.5);
    // qy * qx * qz, expanded in double so that exact factors stay exact.
    return {float(cy * sx * cz + sy * cx * sz), float(sy * cx * cz - cy * sx * sz),
            float(cy * cx * sz - sy * sx * cz), float(cy * cx * cz + sy * sx * sz)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    const double s = Angles::SinDeg(degrees * 0.5), c = Angles::CosDeg(degrees * 0.5);
    return {float(n.x * s), float(n.y * s), float(n.z * s), float(c)};
}

Vec3 Quat::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    // The matrix entries that the z-x-y composition exposes.
    const double m12 = 2 * (qy * qz - qw * qx);
    const double m02 = 2 * (qx * qz + qw * qy), m22 = 1 - 2 * (qx * qx + qy * qy);
    const double m10 = 2 * (qx * qy + qw * qz), m11 = 1 - 2 * (qx * qx + qz * qz);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    // Here cos x is nearly zero and is a factor of m02, m22, m10 and m11, so atan2 of those would
    // read noise.
    if (std::abs(sinX) > 0.9999995) {
        // Looking straight up or down: z folds into y.
        const double m00 = 1 - 2 * (qy * qy + qz * qz), m20 = 2 * (qx * qz - qw * qy);
        return {Angles::Wrap360(std::asin(sinX) * Angles::kDegPerRad),
                Angles::Wrap360(std::atan2(-m20, m00) * Angles::kDegPerRad), 0.0f};
    }
    return {Angles::Wrap360(std::asin(sinX) * Angles::kDegPerRad),
            Angles::Wrap360(std::atan2(m02, m22) * Angles::kDegPerRad),
            Angles::Wrap360(std::atan2(m10, m11) * Angles::kDegPerRad)};
}

float Quat::EulerY() const {
    const double qx = x, qy = y, qz = z, qw = w;
    // The same arithmetic as EulerAngles, so that both give the very same angle.
    const double sinX = std::clamp(-2 * (qy * qz - qw * qx), -1.0, 1.0);
    // The threshold must match the one in EulerAngles, or the two would disagree near straight up
    // and down.
    if (std::abs(sinX) > 0.9999995)
        return float(Angles::Wrap360(std::atan2(-(2 * (qx * qz - qw * qy)), 1 - 2 * (qy * qy + qz * qz)) *
                                     Angles::kDegPerRad));
    return float(Angles::Wrap360(std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy)) * Angles::kDegPerRad));
}

// The product applies o first, then this rotation.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    // Short form of q * v * inverse(q), which holds only at unit length.
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    return m > 1e-12f ? Quat{x / m, y / m, z / m, w / m} : Identity();
}

float Quat::Angle(const Quat& a, const Quat& b) {
    const double d = std::min(std::abs(double(Dot(a, b))), 1.0);
    // Rotations within float noise of each other count as equal.
    return d > 1.0 - 1e-7 ? 0.0f : float(2.0 * std::acos(d) * Angles::kDegPerRad);
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
    double d = Dot(a, b);
    Quat e = b;
    if (d < 0) {  // take the short way round
        d = -d;
        e = {-b.x, -b.y, -b.z, -b.w};
    }
    double wa, wb;
    // sin(theta) nears zero for close rotations, so linear weights replace the division and
    // Normalized restores the length.
    if (d > 0.9995) {
        wa = 1 - t;
        wb = t;
    } else {
        const double theta = std::acos(d), s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{float(wa * a.x + wb * e.x), float(wa * a.y + wb * e.y), float(wa * a.z + wb * e.z),
                float(wa * a.w + wb * e.w)}
        .Normalized();
}

Quat Quat::RotateTowards(const Quat& from, const Quat& target, float maxDegrees) {
    const float angle = Angle(from, target);
    // A zero angle has to leave before the division; 90 degrees apart with maxDegrees 30 gives t =
    // 1/3.
    if (angle == 0 || maxDegrees >= angle) return target;
    return Slerp(from, target, maxDegrees / angle);
}

}  // namespace felt
