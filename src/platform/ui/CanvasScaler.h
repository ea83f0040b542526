// "Scale with screen size": a canvas is laid out in units of a reference resolution and scaled
// to the screen, matching its width, its height or a blend of both (0 = width, 1 = height,
// blended logarithmically so that a screen twice as wide and half as high keeps the scale).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Vec2.h"

namespace felt {

struct CanvasScaler {
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit.
    float ScaleFactor(float screenWidth, float screenHeight) const {
        if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
            return 1;
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float byWidth = std::log2(screenWidth / referenceResolution.x);
        const float byHeight = std::log2(screenHeight / referenceResolution.y);
        return std::exp2(byWidth + (byHeight - byWidth) * match);
    }
};

}  // namespace felt
