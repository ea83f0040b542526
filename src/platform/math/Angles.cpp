/*
 * Works in double and takes whole quarter turns from tables, because sine and cosine of a rounded
 * multiple of pi can miss zero slightly.
 */
#include "platform/math/Angles.h"

#include <cmath>

namespace felt {

namespace {
// Quadrant index when degrees is a whole multiple of 90, else -1.
int RightAngleQuadrant(double degrees) {
    if (!std::isfinite(degrees)) return -1;
    const double quarters = degrees / 90.0;
    if (quarters != std::floor(quarters)) return -1;
    // fmod keeps the sign: -90 gives -1, which becomes quadrant 3, where the sine is -1.
    const double q = std::fmod(quarters, 4.0);
    return int(q < 0 ? q + 4.0 : q);
}
}  // namespace

double Angles::SinDeg(double degrees) {
    static constexpr double kSin[] = {0.0, 1.0, 0.0, -1.0};
    const int q = RightAngleQuadrant(degrees);
    return q >= 0 ? kSin[q] : std::sin(degrees * kRadPerDeg);
}

double Angles::CosDeg(double degrees) {
    static constexpr double kCos[] = {1.0, 0.0, -1.0, 0.0};
    const int q = RightAngleQuadrant(degrees);
    return q >= 0 ? kCos[q] : std::cos(degrees * kRadPerDeg);
}

float Angles::Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    float f = float(d);
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // rounding up to 360, and -0
    return f;
}

float Angles::DeltaAngle(float a, float b) {
    double d = std::fmod(double(b) - a, 360.0);
    // From 350 to 10 the difference is -340, which becomes 20; exactly -180 becomes 180.
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return float(d);
}

}  // namespace felt
