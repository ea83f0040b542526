// A control that runs its click handler when a pointer that went down on it comes up on it again
// (it may leave and come back in between; a press that turns into a scroll is no click). The
// pointer-down and pointer-up handlers run on every press, for highlighters. A button that is
// not interactable still takes the pointers that land on it but runs nothing.
#pragma once

#include <functional>

#include "platform/ui/UiComponent.h"

namespace felt {

class Button : public UiComponent {
  public:
    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}

    std::function<void()> onClick;
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    bool interactable = true;

    // A pointer is down on the button.
    bool IsPressed() const { return pressCount_ > 0; }

    std::unique_ptr<UiComponent> Clone() const override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

  private:
    int pressCount_ = 0;
};

}  // namespace felt
