#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace felt {

namespace {
// The canvas's shaper at the canvas's scale; a detached element measures at scale 1 with
// fonts the scene may not have, so it gets the rough measure.
struct Measuring {
    TextShaper* shaper = nullptr;
    float scale = 1;
};

Measuring MeasuringFor(const RectTransform& element) {
    const Canvas* canvas = element.GetCanvas();
    if (canvas == nullptr) return {};
    return {canvas->Shaper(), canvas->ScaleFactor()};
}

constexpr float kRoughLineSkip = 1.17f;
}  // namespace

void Text::Draw(UiPainter& painter) const {
    if (!text.empty()) painter.DrawText(Owner().Rect(), text, style);
}

float Text::PreferredHeight() const {
    const Measuring m = MeasuringFor(Owner());
    if (m.shaper == nullptr) {
        std::size_t lines = 1;
        for (char c : text) lines += c == '\n';
        return float(lines) * style.fontSize * kRoughLineSkip * style.lineSpacing;
    }
    return m.shaper->Layout(text, style, Owner().Rect().width * m.scale, m.scale)->height / m.scale;
}

float Text::PreferredWidth() const {
    const Measuring m = MeasuringFor(Owner());
    if (m.shaper == nullptr) return float(Utf8::Length(text)) * style.fontSize * 0.55f;
    TextStyle unwrapped = style;
    unwrapped.wrap = false;
    return m.shaper->Layout(text, unwrapped, 0, m.scale)->width / m.scale;
}

}  // namespace felt
