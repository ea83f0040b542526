// A vertical scroll view: its element is the visible area, which clips what lies inside, and its
// first child is the content that moves up and down behind it. A drag moves the content with the
// pointer, the wheel by `scrollSensitivity` units a notch, and code sets the position directly;
// the content never leaves the area's top or bottom edge (content shorter than the area stays at
// the top).
#pragma once

#include "platform/ui/UiComponent.h"

namespace felt {

class ScrollRect : public UiComponent {
  public:
    float scrollSensitivity = 20;

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void Attached() override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Step(float deltaTime) override;

    RectTransform* Content() const;
    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // How far the content's top lies above the area's top, in canvas units.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float ScrollRange() const;
};

}  // namespace felt
