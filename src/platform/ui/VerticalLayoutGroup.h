// Stacks the active children of its element from the top down, each at its own height, with a
// padding inside the element and a spacing between children; optionally every child spans the
// element's width. The list of a panel (the player board's entries) is such a stack.
#pragma once

#include "platform/ui/UiComponent.h"

namespace felt {

struct LayoutPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class VerticalLayoutGroup : public UiComponent {
  public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(LayoutPadding padding, float spacing, bool controlChildWidth = true)
        : padding_(padding), spacing_(spacing), controlChildWidth_(controlChildWidth) {}

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }

    LayoutPadding Padding() const { return padding_; }
    float Spacing() const { return spacing_; }
    bool ControlChildWidth() const { return controlChildWidth_; }
    void SetPadding(LayoutPadding padding);
    void SetSpacing(float spacing);
    void SetControlChildWidth(bool control);

  private:
    void Relayout();

    LayoutPadding padding_;
    float spacing_ = 0;
    bool controlChildWidth_ = true;
};

}  // namespace felt
