/*
 * Walks an element tree depth first for any painter, and holds the text measure painters can
 * share.
 */
#include "platform/ui/UiPainter.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextShaper.h"

namespace felt {

void UiPainter::PaintTree(const RectTransform& element) {
    if (!element.ActiveSelf()) return;
    for (const auto& component : element.Components())
        if (component->enabled) component->Draw(*this);
    if (element.ChildCount() == 0) return;
    if (element.clipsChildren) PushClip(element.Rect());
    // Only the children are skipped; the PopClip below still runs, so pushes and pops stay paired.
    if (!ClippedAway())
        for (std::size_t i = 0; i < element.ChildCount(); ++i) PaintTree(element.Child(i));
    if (element.clipsChildren) PopClip();
}

float UiPainter::MeasureText(TextShaper* shaper, std::string_view text, const TextStyle& style, float scale) {
    if (shaper == nullptr) return float(text.size()) * style.fontSize * 0.55f;
    // The shaper answers in pixels: 84 at scale 2 is 42 units.
    return shaper->Width(text, style, scale) / scale;
}

}  // namespace felt
