// What an interface graphic draws with, in canvas units: plain rectangles, pictures by resource
// path with a tint, and text set in a style. The canvas drawer paints into a renderer; the look
// of a canvas is told from its last by a painter that only sums the calls up; a test may record
// them instead.
#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiRect.h"

namespace felt {

class RectTransform;
class TextShaper;

class UiPainter {
  public:
    virtual ~UiPainter() = default;

    // Paints an active element's enabled components, then its children in order, inside its
    // clip when it clips them.
    void PaintTree(const RectTransform& element);

    virtual void FillRect(const UiRect& rect, Color color) = 0;
    virtual void DrawImage(const UiRect& rect, std::string_view path, Color tint) = 0;
    // The text placed in `rect` by the style's alignment and wrapped at its width.
    virtual void DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) = 0;
    // The width of plain text on one line, in canvas units.
    virtual float TextWidth(std::string_view text, const TextStyle& style) = 0;
    // Later drawing shows only inside `rect` (and inside every clip still pushed).
    virtual void PushClip(const UiRect& rect) = 0;
    virtual void PopClip() = 0;

  protected:
    // Whether the clips pushed leave nothing to show (the children need not be painted).
    virtual bool ClippedAway() const { return false; }
    // The width of plain text on one line in canvas units, set at `scale` pixels per unit (roughly
    // without a shaper).
    static float MeasureText(TextShaper* shaper, std::string_view text, const TextStyle& style, float scale);
};

}  // namespace felt
