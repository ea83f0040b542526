// Degree helpers shared by the rotation code: exact sine and cosine at multiples of 90 degrees
// (so that a half turn about y is exactly representable) and wrapping into [0, 360).
#pragma once

namespace felt {

struct Angles {
    static constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
    static constexpr double kDegPerRad = 180.0 / 3.14159265358979323846;

    // sin and cos of an angle in degrees, exact where the result is 0, 1 or -1.
    static double SinDeg(double degrees);
    static double CosDeg(double degrees);
    // Wraps into [0, 360); never returns -0 or 360.
    static float Wrap360(double degrees);
    // Shortest signed difference from a to b, in (-180, 180].
    static float DeltaAngle(float a, float b);
};

}  // namespace felt
