/*
 * Filters a signal sample by sample, with coefficients from one of three factories. Process
 * remembers the last two inputs and outputs, so an object serves a single signal, fed in order.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace felt {

// Dividing by a0 saves Process a division per sample; a0 must not be zero.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::BandPass(double rate, double centre, double q) {
    const double w = 2 * std::numbers::pi * centre / rate, alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

Biquad Biquad::LowPass(double rate, double cutoff, double q) {
    const double w = 2 * std::numbers::pi * cutoff / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double rate, double cutoff, double q) {
    const double w = 2 * std::numbers::pi * cutoff / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double in) {
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or it would be overwritten.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

}  // namespace felt
