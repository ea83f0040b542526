// Text broken into lines at one pixel size: each line's pieces (a stretch of one style) with
// their places, in pixels from the block's upper left. What a text element draws, line by line.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace felt {

struct TextPiece {
    std::string text;
    Color color;
    int pixelSize = 0;
    bool bold = false;
    float x = 0;
    float width = 0;
    float ascent = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float y = 0;  // top, from the block's top
    float width = 0;
    float height = 0;
    float ascent = 0;  // from the line's top to its baseline
};

struct TextLayout {
    std::string font;
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

}  // namespace felt
