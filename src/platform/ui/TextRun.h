// A stretch of text in one style: what the rich-text markup becomes before it is laid out.
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace felt {

struct TextRun {
    std::string text;
    Color color = Color::White();
    float size = 14;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

}  // namespace felt
