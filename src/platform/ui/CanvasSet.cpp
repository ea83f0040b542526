/*
 * Keeps the canvases in the order they were made and passes the screen's measures and the frame
 * time on to them. The stored size and density are what a later canvas starts with, so Add and
 * SetScreenSize may come in either order.
 */
#include "platform/ui/CanvasSet.h"

#include <algorithm>

namespace felt {

Canvas& CanvasSet::Add(std::string name, int sortOrder, CanvasScaler scaler) {
    canvases_.push_back(std::make_unique<Canvas>(std::move(name), sortOrder, scaler, shaper_));
    Canvas& canvas = *canvases_.back();
    canvas.SetScreenSize(int(screen_.x), int(screen_.y), dpi_);
    return canvas;
}

Canvas* CanvasSet::Find(std::string_view name) const {
    for (const auto& canvas : canvases_)
        if (canvas->Name() == name) return canvas.get();
    return nullptr;
}

void CanvasSet::SetScreenSize(int width, int height, float dpi) {
    screen_ = {float(std::max(1, width)), float(std::max(1, height))};
    dpi_ = dpi;
    for (const auto& canvas : canvases_) canvas->SetScreenSize(width, height, dpi);
}

std::vector<Canvas*> CanvasSet::InDrawOrder() const {
    std::vector<Canvas*> order;
    for (const auto& canvas : canvases_)
        if (canvas->enabled) order.push_back(canvas.get());
    // Canvases made with orders 5, 0, 5 come out as second, first, third.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return order;
}

void CanvasSet::Step(float deltaTime) {
    // The list is built before the first step, so a canvas disabled during this loop is still
    // stepped this frame.
    for (Canvas* canvas : InDrawOrder()) canvas->Step(deltaTime);
}

}  // namespace felt
