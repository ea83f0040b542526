#include "panels/HistoryTextArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

void HistoryTextArea::Show(const std::string& historyText) {
    Text* text = text_.Get<Text>();
    if (text == nullptr) return;
    text->text = historyText;
    if (!text_.ActiveInHierarchy()) return;
    text_.SetOffsetMin({0, 0});
    text_.SetOffsetMax({0, 0});
    const float missing = text->PreferredHeight() - text_.Size().y;
    if (missing > 0) text_.SetSizeDelta(text_.SizeDelta() + Vec2{0, missing});
}

}  // namespace felt
