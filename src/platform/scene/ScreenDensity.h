// How dense the phone's screen is, so that what a finger or an eye must meet (a touch's slop, a
// tap target, a line of text) is sized in physical units rather than in pixels. A dp is a pixel
// of a 160 DPI screen, as phones count it; the density comes from the window's display, or from
// --dpi, and is 160 where nothing tells it.
#pragma once

namespace felt {

struct ScreenDensity {
    static constexpr float kBaseDpi = 160;
    static constexpr float kMillimetresPerInch = 25.4f;

    float dpi = kBaseDpi;

    // A length in screen pixels, in dp.
    float Dp(float pixels) const { return pixels * kBaseDpi / Dpi(); }
    // A length in dp, in screen pixels.
    float Pixels(float dp) const { return dp * Dpi() / kBaseDpi; }
    // A length in millimetres, in screen pixels.
    float PixelsFromMillimetres(float millimetres) const { return millimetres * Dpi() / kMillimetresPerInch; }
    // A length in screen pixels, in millimetres.
    float Millimetres(float pixels) const { return pixels * kMillimetresPerInch / Dpi(); }

  private:
    // A display that reports nothing sensible counts as the base density.
    float Dpi() const { return dpi > 0 ? dpi : kBaseDpi; }
};

}  // namespace felt
