/*
 * Keeps one tree of elements scaled to the screen, and walks it for hit tests and for steps. A
 * change of scaler, screen size or density recomputes the scale and marks the root dirty. Both
 * walks go parent first and skip an inactive element with everything below it; a disabled canvas
 * does neither.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace felt {

// The root is named from name_, not from the parameter, which has been moved from by then; this
// relies on name_ being declared before root_.
Canvas::Canvas(std::string name, int sortOrder_, CanvasScaler scaler, TextShaper* shaper)
    : sortOrder(sortOrder_), name_(std::move(name)), scaler_(scaler), shaper_(shaper),
      root_(std::make_shared<RectTransform>(name_)) {
    root_->canvas_ = this;
    root_->StretchToParent();
    Rescale();
}

Canvas::~Canvas() {
    // The root is shared and may outlive the canvas, so its pointer back is cleared.
    root_->canvas_ = nullptr;
}

void Canvas::SetScaler(CanvasScaler scaler) {
    scaler_ = scaler;
    Rescale();
}

void Canvas::SetScreenSize(int width, int height, float dpi) {
    // At least one pixel a side, so a 0 by 0 window still gives a usable ratio to scale by.
    const Vec2 screen{float(std::max(1, width)), float(std::max(1, height))};
    if (screen == screen_ && dpi == dpi_) return;
    screen_ = screen;
    dpi_ = dpi;
    Rescale();
}

void Canvas::Rescale() {
    scale_ = scaler_.ScaleFactor(screen_.x, screen_.y, dpi_);
    root_->MarkDirty();
}

bool Canvas::IsHit(const RectTransform& element) {
    if (!element.label.empty()) return true;
    return std::any_of(element.Components().begin(), element.Components().end(),
                       [](const auto& component) { return component->enabled && component->IsRaycastTarget(); });
}

void Canvas::CollectHits(const RectTransform& element, Vec2 point, const UiRect& clip,
                         std::vector<RaycastResult>& hits) const {
    if (!element.ActiveSelf()) return;
    const UiRect& rect = element.Rect();
    if (rect.Contains(point) && clip.Contains(point) && IsHit(element))
        hits.push_back({const_cast<RectTransform*>(&element), &element.label});
    // Narrows the clip for the children only, and nested clips add up. Children are visited even
    // when the point misses this element, since without clipping they can be hit outside its
    // rectangle.
    const UiRect inner = element.clipsChildren ? UiRect::Intersect(clip, rect) : clip;
    for (std::size_t i = 0; i < element.ChildCount(); ++i) CollectHits(element.Child(i), point, inner, hits);
}

std::vector<RaycastResult> Canvas::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    if (!enabled) return hits;
    const Vec2 point = ScreenToCanvas(screenPoint);
    const UiRect everything{-1e30f, -1e30f, 2e30f, 2e30f};
    CollectHits(*root_, point, everything, hits);
    // Collected in drawing order; the last drawn is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

RectTransform* Canvas::RaycastTop(Vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().element;
}

namespace {
void StepTree(RectTransform& element, float deltaTime) {
    if (!element.ActiveSelf()) return;
    // Hold the children: a step may rebuild the list it belongs to.
    std::vector<std::shared_ptr<RectTransform>> children;
    children.reserve(element.ChildCount());
    for (std::size_t i = 0; i < element.ChildCount(); ++i) children.push_back(element.Child(i).shared_from_this());
    // Indexed, with the size read again each time, so a step may add components to its own
    // element.
    for (std::size_t i = 0; i < element.Components().size(); ++i)
        if (element.Components()[i]->enabled) element.Components()[i]->Step(deltaTime);
    // A child that a step has removed or moved elsewhere is skipped; one added during the steps
    // waits for the next frame.
    for (auto& child : children)
        if (child->Parent() == &element) StepTree(*child, deltaTime);
}
}  // namespace

void Canvas::Step(float deltaTime) {
    if (enabled) StepTree(*root_, deltaTime);
}

}  // namespace felt
