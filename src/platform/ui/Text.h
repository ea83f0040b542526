// A label on an element: its text (with the rich-text tags unless the style says plain) set in
// its style inside the element's rectangle. The text is laid out at the pixel size it is drawn
// at, so it stays sharp at any window size; the layout and the pictures of its lines are kept
// until the text, the style or the size changes. Labels are not hit by pointers unless asked.
#pragma once

#include <string>

#include "platform/ui/TextStyle.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class Text : public UiComponent {
  public:
    Text() = default;
    explicit Text(std::string value, TextStyle textStyle = {}) : text(std::move(value)), style(std::move(textStyle)) {}

    std::string text;
    TextStyle style;
    bool raycastTarget = false;

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<Text>(*this); }
    void Draw(UiPainter& painter) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }

    // The height the text needs at the element's width, in canvas units (laid out at the
    // canvas's scale, as it is drawn).
    float PreferredHeight() const;
    // The width of the longest line, unwrapped, in canvas units.
    float PreferredWidth() const;
};

}  // namespace felt
