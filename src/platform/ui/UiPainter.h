// What an interface graphic draws with, in canvas units: plain rectangles, pictures by resource
// path with a tint, and text set in a style. The canvas drawer paints into a renderer; a test
// may record the calls instead.
#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiRect.h"

namespace felt {

class UiPainter {
  public:
    virtual ~UiPainter() = default;

    virtual void FillRect(const UiRect& rect, Color color) = 0;
    virtual void DrawImage(const UiRect& rect, std::string_view path, Color tint) = 0;
    // The text placed in `rect` by the style's alignment and wrapped at its width.
    virtual void DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) = 0;
    // The width of plain text on one line, in canvas units.
    virtual float TextWidth(std::string_view text, const TextStyle& style) = 0;
    // Later drawing shows only inside `rect` (and inside every clip still pushed).
    virtual void PushClip(const UiRect& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace felt
