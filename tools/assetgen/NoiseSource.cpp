/*
 * Produces noise in two ways: a generator whose state advances with each draw, and a stateless
 * hash of grid points that Smooth and SmoothTiled blend. Values from the generator depend on the
 * order of the calls, the others only on their arguments.
 */
#include "NoiseSource.h"

#include <cmath>

namespace felt {

// Seed 0 starts at state 1; a state of 0 would stay 0 through every shift and xor.
NoiseSource::NoiseSource(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

double NoiseSource::NextUnit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 53 bits, as many as a double holds exactly, divided by 2^53.
    return double(state_ >> 11) * (1.0 / 9007199254740992.0);
}

double NoiseSource::Next() {
    return NextUnit() * 2 - 1;
}

double NoiseSource::At(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return double(h) / 2147483648.0 - 1;
}

double NoiseSource::Smooth(double x, double y, double cell, std::uint32_t seed) {
    return SmoothTiled(x, y, cell, 0, seed);
}

double NoiseSource::SmoothTiled(double x, double y, double cell, int period, std::uint32_t seed) {
    const double gx = x / cell, gy = y / cell;
    // Floor, not a cast alone: -0.5 belongs to cell -1 with fraction 0.5.
    const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
    const double fx = gx - x0, fy = gy - y0;
    // Lattice points are taken modulo the period (none when it is 0), so the edges meet.
    const auto at = [&](int i, int j) {
        if (period > 0) {
            // The % operator keeps the sign, so -1 with period 4 gives -1, then 3 after the
            // addition.
            i = ((i % period) + period) % period;
            j = ((j % period) + period) % period;
        }
        return At(i, j, seed);
    };
    // Smoothstep weights hide the lattice.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

}  // namespace felt
