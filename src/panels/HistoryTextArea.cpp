#include "panels/HistoryTextArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
// Within this many canvas units of the bottom the reader counts as at the newest entry.
constexpr float kAtBottom = 0.5f;
}  // namespace

void HistoryTextArea::Show(const std::string& historyText) {
    Text* text = text_.Get<Text>();
    if (text == nullptr) return;
    text->text = historyText;
    if (!text_.ActiveInHierarchy()) return;
    if (view_ == nullptr) {
        Fit();
        return;
    }
    // Fitting puts the text's top back at the view's top; the reader's place is put back after.
    const float offset = view_->ScrollOffset();
    const bool atBottom = view_->ScrollRange() - offset <= kAtBottom;
    Fit();
    view_->SetScrollOffset(atBottom ? view_->ScrollRange() : offset);
}

void HistoryTextArea::Fit() {
    text_.SetOffsetMin({0, 0});
    text_.SetOffsetMax({0, 0});
    const float missing = text_.Get<Text>()->PreferredHeight() - text_.Size().y;
    if (missing > 0) text_.SetSizeDelta(text_.SizeDelta() + Vec2{0, missing});
}

}  // namespace felt
