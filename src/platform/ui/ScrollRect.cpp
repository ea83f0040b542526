/*
 * Scrolling is one number, the distance of the content's top above the area's top, read from the
 * two rectangles rather than stored. Drag, wheel and normalized position all end in
 * SetScrollOffset, which clamps the number and moves the content. Step repeats the clamp for sizes
 * that changed in between.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace felt {

void ScrollRect::Attached() {
    Owner().clipsChildren = true;
}

RectTransform* ScrollRect::Content() const {
    return Owner().ChildCount() > 0 ? &Owner().Child(0) : nullptr;
}

float ScrollRect::ScrollRange() const {
    const RectTransform* content = Content();
    if (content == nullptr) return 0;
    return std::max(0.0f, content->Rect().height - Owner().Rect().height);
}

float ScrollRect::ScrollOffset() const {
    const RectTransform* content = Content();
    return content == nullptr ? 0 : content->Rect().Top() - Owner().Rect().Top();
}

void ScrollRect::SetScrollOffset(float offset) {
    RectTransform* content = Content();
    if (content == nullptr || !std::isfinite(offset)) return;
    const float wanted = std::clamp(offset, 0.0f, ScrollRange());
    // The move is relative to where the content is now, so its anchoring need not be known here.
    const float move = wanted - ScrollOffset();
    if (move == 0) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, move});
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = ScrollRange();
    // Content of 500 in an area of 200 has a range of 300, so offset 75 reads as 0.75. Without a
    // range the answer is 1, which also avoids dividing by zero.
    return range <= 0 ? 1 : 1 - std::clamp(ScrollOffset() / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetScrollOffset((1 - std::clamp(position, 0.0f, 1.0f)) * ScrollRange());
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // The content follows the finger: moving it up shows what lies further down.
    SetScrollOffset(ScrollOffset() + event.delta.y);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    // A positive wheel value lowers the offset, towards the content's top.
    SetScrollOffset(ScrollOffset() - event.wheel * scrollSensitivity);
}

void ScrollRect::Step(float) {
    // Content that shrank or grew is brought back inside the edges.
    const float offset = ScrollOffset();
    const float clamped = std::clamp(offset, 0.0f, ScrollRange());
    // The tolerance keeps rounding noise from moving the content at every step.
    if (std::abs(clamped - offset) > 1e-4f) SetScrollOffset(clamped);
}

}  // namespace felt
