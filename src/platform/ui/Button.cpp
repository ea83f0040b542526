#include "platform/ui/Button.h"

namespace felt {

std::unique_ptr<UiComponent> Button::Clone() const {
    auto copy = std::make_unique<Button>(*this);
    copy->pressCount_ = 0;
    return copy;
}

void Button::OnPointerDown(const PointerEvent&) {
    ++pressCount_;
    if (interactable && onPointerDown) onPointerDown();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (pressCount_ > 0) --pressCount_;
    if (interactable && onPointerUp) onPointerUp();
}

void Button::OnPointerClick(const PointerEvent&) {
    // A copy: the handler may destroy this button (a list rebuilt from its own entry).
    if (!interactable || !onClick) return;
    const auto click = onClick;
    click();
}

}  // namespace felt
