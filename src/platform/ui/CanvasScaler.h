// How a canvas's units become screen pixels. Two rules:
// - `ScreenSize`: laid out in units of a reference resolution and scaled to the screen, matching
//   its width, its height or a blend of both (0 = width, 1 = height, blended logarithmically so
//   that a screen twice as wide and half as high keeps the scale).
// - `PhysicalSize`: scaled by the screen's shorter side against the reference's, but never drawn
//   smaller than on a screen whose shorter side is `legibleShorterSideDp` (800 dp, 127 mm, for
//   the game's canvases): there their body text (13 units and up on a 720-unit side) is at least
//   2.2 mm tall and their buttons at least 7 mm, and, as the floor counts no fewer than
//   kLegibleDpi dots an inch, the text never falls under 11 pixels. On a small, dense screen (a
//   phone) the canvas so has fewer units than its reference; never fewer than
//   kFewestShorterSideUnits of its shorter side, so that what is laid out for that many units
//   stays on screen whatever the density.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Vec2.h"
#include "platform/scene/ScreenDensity.h"

namespace felt {

struct CanvasScaler {
    enum class Mode { ScreenSize, PhysicalSize };

    static constexpr float kLegibleShorterSideDp = 800;
    static constexpr float kLegibleDpi = 127;
    // Of the reference's shorter side.
    static constexpr float kFewestShorterSideUnits = 0.5f;

    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.5f;
    Mode mode = Mode::ScreenSize;
    float legibleShorterSideDp = kLegibleShorterSideDp;

    // A canvas sized by the screen's physical size, laid out for `reference`; a canvas whose
    // units are larger than the others' (its text fewer units high) says on how small a screen
    // it stays legible.
    static constexpr CanvasScaler Physical(Vec2 reference, float legibleShorterSideDp = kLegibleShorterSideDp) {
        return {reference, 0, Mode::PhysicalSize, legibleShorterSideDp};
    }

    // Screen pixels per canvas unit.
    float ScaleFactor(float screenWidth, float screenHeight, float dpi = ScreenDensity::kBaseDpi) const {
        if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
            return 1;
        if (mode == Mode::PhysicalSize) return PhysicalScale(std::min(screenWidth, screenHeight), dpi);
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float byWidth = std::log2(screenWidth / referenceResolution.x);
        const float byHeight = std::log2(screenHeight / referenceResolution.y);
        return std::exp2(byWidth + (byHeight - byWidth) * match);
    }

  private:
    float PhysicalScale(float shorterSide, float dpi) const {
        const float reference = std::min(referenceResolution.x, referenceResolution.y);
        const ScreenDensity legible{std::max(dpi, kLegibleDpi)};
        const float floor = legible.Pixels(legibleShorterSideDp) / reference;
        const float ceiling = shorterSide / (reference * kFewestShorterSideUnits);
        return std::min(std::max(shorterSide / reference, floor), ceiling);
    }
};

}  // namespace felt
