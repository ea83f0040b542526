/*
 * Paints the owner's rectangle with a tinted picture or plain colour; a fully transparent colour
 * draws nothing.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace felt {

void Image::Draw(UiPainter& painter) const {
    if (color.a <= 0) return;
    if (sprite.empty()) painter.FillRect(Owner().Rect(), color);
    else painter.DrawImage(Owner().Rect(), sprite, color);
}

}  // namespace felt
