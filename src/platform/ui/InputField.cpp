/*
 * Edits one line of UTF-8 text and draws it. Typed text and SetText both go through Insert, which
 * cleans and limits it, and Press moves the caret by whole characters. Return only raises a flag
 * that KeepsFocus reports; the edit ends in OnDeselect. Drawing and press placement each work out
 * the scroll from the caret, so no scroll position is stored.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace felt {

namespace {
constexpr float kCaretWidth = 1.5f;
constexpr float kRoughAdvance = 0.55f;
}  // namespace

InputField::InputField() {
    style.color = Color::FromBytes(20, 20, 20);
    style.alignment = TextAnchor::MiddleLeft;
}

std::unique_ptr<UiComponent> InputField::Clone() const {
    auto copy = std::make_unique<InputField>(*this);
    // A copy starts without focus, so OnDeselect on it reports no end of an edit it never had.
    copy->focused_ = false;
    copy->submitted_ = false;
    return copy;
}

TextStyle InputField::LineStyle() const {
    TextStyle line = style;
    line.wrap = false;
    line.richText = false;
    // Alignments are numbered three to a row: 5 gives row 1, and so the value 3.
    const int row = int(style.alignment) / 3;
    line.alignment = TextAnchor(row * 3);  // left-aligned: the field scrolls instead
    return line;
}

void InputField::SetText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    Insert(text);
}

void InputField::Insert(std::string_view typed) {
    const std::string clean = Utf8::Printable(typed);
    std::size_t length = Utf8::Length(text_);
    for (std::size_t at = 0; at < clean.size();) {
        // The limit counts characters, not bytes; a longer text keeps the part that fits.
        if (characterLimit > 0 && length >= characterLimit) break;
        const std::size_t next = Utf8::Next(clean, at);
        text_.insert(caret_, clean, at, next - at);
        caret_ += next - at;
        ++length;
        at = next;
    }
}

void InputField::OnSelect() {
    focused_ = true;
    submitted_ = false;
    caret_ = text_.size();
    blink_ = 0;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the handler runs, so a nested call from inside it returns at once.
    focused_ = false;
    if (onEndEdit) {
        // Calling a copy lets the handler replace onEndEdit while it runs.
        const auto endEdit = onEndEdit;
        endEdit(text_);
    }
}

float InputField::WidthBefore(std::size_t bytes) const {
    const std::string_view before = std::string_view(text_).substr(0, bytes);
    const Canvas* canvas = Owner().GetCanvas();
    // Without a shaper the width is an estimate: 4 characters at size 20 give 4 * 20 * 0.55 = 44.
    if (canvas == nullptr || canvas->Shaper() == nullptr)
        return float(Utf8::Length(before)) * style.fontSize * kRoughAdvance;
    return canvas->Shaper()->Width(before, LineStyle(), canvas->ScaleFactor()) / canvas->ScaleFactor();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    // The text is scrolled as it was last drawn: by the caret's overflow past the right side.
    const UiRect& rect = Owner().Rect();
    const float visible = rect.width - 2 * padding;
    const float shift = std::max(0.0f, WidthBefore(caret_) - visible);
    // With the rectangle at 100, padding 4, 92 visible and the caret 120 into the text, shift is
    // 28 and a press at 130 lands at 54 in the text.
    const float x = event.position.x - rect.x - padding + shift;
    std::size_t best = 0;
    float bestDistance = std::abs(x);
    for (std::size_t at = Utf8::Next(text_, 0); at <= text_.size(); at = Utf8::Next(text_, at)) {
        const float distance = std::abs(WidthBefore(at) - x);
        // Only a strictly nearer boundary wins, so a tie stays with the earlier one.
        if (distance < bestDistance) best = at, bestDistance = distance;
        if (at == text_.size()) break;
    }
    caret_ = best;
    blink_ = 0;
}

void InputField::OnKeyboard(std::string_view text, const std::vector<Key>& keys) {
    if (!focused_ || !interactable) return;
    // Compared after all keys are handled, so text typed and erased within one call reports no
    // change.
    const std::string before = text_;
    // Typed text goes in before the keys act, so a Backspace in the same call can remove it.
    Insert(text);
    for (Key key : keys) Press(key);
    // Restarting the blink shows the caret right after a key moved it.
    blink_ = 0;
    if (text_ != before && onValueChanged) {
        const auto changed = onValueChanged;
        changed(text_);
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                const std::size_t from = Utf8::Previous(text_, caret_);
                text_.erase(from, caret_ - from);
                caret_ = from;
            }
            break;
        case Key::Delete:
            if (caret_ < text_.size()) text_.erase(caret_, Utf8::Next(text_, caret_) - caret_);
            break;
        case Key::Left: caret_ = Utf8::Previous(text_, caret_); break;
        case Key::Right: caret_ = Utf8::Next(text_, caret_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Return: submitted_ = true; break;
        default: break;
    }
}

void InputField::Step(float deltaTime) {
    if (focused_) blink_ = std::fmod(blink_ + deltaTime, kBlinkPeriod);
}

void InputField::Draw(UiPainter& painter) const {
    const UiRect& rect = Owner().Rect();
    const UiRect inner{rect.x + padding, rect.y, rect.width - 2 * padding, rect.height};
    // Leaves before PushClip, which keeps it paired with PopClip.
    if (inner.Empty()) return;
    const TextStyle line = LineStyle();
    const float caretX = painter.TextWidth(std::string_view(text_).substr(0, caret_), line);
    const float shift = std::max(0.0f, caretX - inner.width);
    // Wider by the caret on both sides: a caret scrolled to the right edge begins exactly where
    // inner ends and would otherwise be cut off.
    painter.PushClip(UiRect{inner.x - kCaretWidth, inner.y, inner.width + 2 * kCaretWidth, inner.height});
    if (text_.empty()) {
        TextStyle hint = line;
        hint.color = placeholderColor;
        if (!placeholder.empty()) painter.DrawText(inner, placeholder, hint);
    } else {
        // The box moves left by the shift and grows by as much, so its right edge stays put.
        painter.DrawText({inner.x - shift, inner.y, inner.width + shift, inner.height}, text_, line);
    }
    if (focused_ && blink_ < kBlinkPeriod / 2) {
        const float height = std::min(inner.height, style.fontSize * 1.2f);
        painter.FillRect({inner.x + caretX - shift, inner.y + (inner.height - height) / 2, kCaretWidth, height},
                         style.color);
    }
    painter.PopClip();
}

}  // namespace felt
