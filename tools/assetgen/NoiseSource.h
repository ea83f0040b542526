// Reproducible noise for textures and sounds: a seeded generator (xorshift) and a hash of
// lattice points, so that every run of the generator draws exactly the same files.
#pragma once

#include <cstdint>

namespace felt {

class NoiseSource {
  public:
    explicit NoiseSource(std::uint64_t seed);

    // Uniform in [-1, 1).
    double Next();
    // Uniform in [0, 1).
    double NextUnit();

    // A fixed value in [-1, 1) for the lattice point (x, y).
    static double At(int x, int y, std::uint32_t seed);
    // Smooth noise in [-1, 1): the lattice values at spacing `cell`, blended bilinearly.
    static double Smooth(double x, double y, double cell, std::uint32_t seed);
    // Smooth noise that repeats every `period` cells in both directions, for seamless tiles.
    static double SmoothTiled(double x, double y, double cell, int period, std::uint32_t seed);

  private:
    std::uint64_t state_;
};

}  // namespace felt
