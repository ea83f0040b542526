// A second-order filter section (the usual audio "cookbook" band-pass and low-pass), used to
// colour noise into the rustle of cards and the thud of a card on felt.
#pragma once

namespace felt {

class Biquad {
  public:
    static Biquad BandPass(double rate, double centre, double q);
    static Biquad LowPass(double rate, double cutoff, double q);
    static Biquad HighPass(double rate, double cutoff, double q);

    double Process(double in);

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace felt
