// Lights a button up while a pointer presses it: the button's highlight, a child picture drawn
// over it, takes the highlight colour when the highlighter is attached and shows from the press
// until the release. It sits on the button's element after the Button, and hooks the button's
// pointer-down and pointer-up handlers; a copy made with its element (a list filled from a
// template) hooks its own button, and finds its highlight by name on its own element.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiComponent.h"

namespace felt {

class RectTransform;

class ButtonHighlighter : public UiComponent {
  public:
    static constexpr const char* kHighlightName = "Highlight";

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<ButtonHighlighter>(*this); }
    void Attached() override;

    void OnPointerDown(const PointerEvent&) override { Show(true); }
    void OnPointerUp(const PointerEvent&) override { Show(false); }

    // The highlight picture's element, or none when the button has none.
    RectTransform* Highlight() const;

  private:
    void Show(bool shown) const;
};

}  // namespace felt
