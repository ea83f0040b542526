// Makes the message strip's canvas, "LogsCanvas": a dark strip along the bottom of the screen,
// above every other canvas, with one line of text. It starts disabled; LogsManager switches it.
#pragma once

#include <string>

#include "platform/ui/CanvasScaler.h"

namespace felt {

class Canvas;
class CanvasSet;
class Image;
class Text;

class MessageStripCanvas {
  public:
    static constexpr const char* kName = "LogsCanvas";
    static constexpr int kSortOrder = 1000;
    static constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});

    struct Parts {
        Canvas* canvas = nullptr;
        Image* strip = nullptr;  // the strip's picture, which follows the interface style
        Text* text = nullptr;
    };

    // `style` is the card-style choice ("Classic" or "Golden").
    static Parts Build(CanvasSet& canvases, const std::string& style);
};

}  // namespace felt
