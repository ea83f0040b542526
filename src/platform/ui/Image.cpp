#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace felt {

namespace {
UiRect CentredSquare(const UiRect& rect) {
    const float side = std::min(rect.width, rect.height);
    return {rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side};
}
}  // namespace

void Image::Draw(UiPainter& painter) const {
    if (color.a <= 0) return;
    const UiRect rect = square ? CentredSquare(Owner().Rect()) : Owner().Rect();
    if (sprite.empty()) painter.FillRect(rect, color);
    else painter.DrawImage(rect, sprite, color);
}

}  // namespace felt
