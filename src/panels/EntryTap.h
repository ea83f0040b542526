// A tap on a whole entry of the player board, which opens that player's score editor. It lies
// over the entry so the tap lands anywhere on the row (a finger-wide target, where the score's
// own number is too small for one); drops and long presses still find the entry beneath.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UiComponent.h"

namespace felt {

class EntryTap : public UiComponent {
  public:
    std::function<void()> onTap;

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<EntryTap>(*this); }
    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    void OnPointerClick(const PointerEvent&) override {
        if (onTap) onTap();
    }
};

}  // namespace felt
