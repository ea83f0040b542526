// A picture on an element, stretched over its rectangle and tinted by a colour; without a path it
// is a plain rectangle of that colour (panel backgrounds, highlights). It is hit by pointers
// unless told otherwise, so a panel stops the pointers that land on it.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class Image : public UiComponent {
  public:
    Image() = default;
    explicit Image(std::string spritePath, Color tint = Color::White())
        : sprite(std::move(spritePath)), color(tint) {}

    std::string sprite;  // a resource path ("UI/PlayerBoard/background"), or empty for a plain colour
    Color color = Color::White();
    bool raycastTarget = true;

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<Image>(*this); }
    void Draw(UiPainter& painter) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace felt
