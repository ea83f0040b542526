// How a text element sets its text: the font (a resource path; "-Bold" is added for bold runs),
// the size and colour in canvas units, where the block sits in its rectangle, whether lines wrap
// at the rectangle's width, and whether the rich-text tags are read.
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace felt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    std::string font = "Fonts/DejaVuSans";
    float fontSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace felt
