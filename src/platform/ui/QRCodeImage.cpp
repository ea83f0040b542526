/*
 * Holds a text with its encoded form and paints that as filled rectangles. SetText does the
 * encoding and Draw reads the stored result, so painting again costs no encoding.
 */
#include "platform/ui/QRCodeImage.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace felt {

bool QRCodeImage::SetText(std::string text) {
    // A text that failed to encode has no code and is tried again.
    if (text == text_ && code_) return true;
    text_ = std::move(text);
    code_ = QRCode::Encode(text_);
    return code_.has_value();
}

void QRCodeImage::Draw(UiPainter& painter) const {
    const UiRect& rect = Owner().Rect();
    const float side = std::min(rect.width, rect.height);
    const UiRect square{rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side};
    painter.FillRect(square, light);
    if (!code_) return;
    // The margin lies on both sides: 21 modules take 29 steps, so a side of 290 gives modules of
    // 10.
    const int modules = code_->Size() + 2 * kMargin;
    const float module = side / float(modules);
    // Runs of dark modules in a row are one rectangle, edges on whole module steps so that
    // neighbouring runs meet without seams.
    for (int y = 0; y < code_->Size(); ++y) {
        const float top = square.y + float(y + kMargin) * module;
        for (int x = 0; x < code_->Size();) {
            if (!code_->Dark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < code_->Size() && code_->Dark(end, y)) ++end;
            const float left = square.x + float(x + kMargin) * module;
            painter.FillRect({left, top, float(end - x) * module, module}, dark);
            x = end;
        }
    }
}

}  // namespace felt
