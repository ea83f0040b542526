// The interface canvases of one phone (found with Scene::Get<CanvasSet>()): made by name, found
// by name, all given the screen size, stepped once per frame and drawn over the world in sort
// order (equal orders in the order they were made). Canvases live as long as the set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"

namespace felt {

class TextShaper;

class CanvasSet {
  public:
    // `shaper` lays out the canvases' text; without one text is measured roughly and not drawn.
    explicit CanvasSet(TextShaper* shaper = nullptr) : shaper_(shaper) {}
    CanvasSet(const CanvasSet&) = delete;
    CanvasSet& operator=(const CanvasSet&) = delete;

    Canvas& Add(std::string name, int sortOrder = 0, CanvasScaler scaler = {});
    // The canvas with that name, or none.
    Canvas* Find(std::string_view name) const;
    std::size_t Count() const { return canvases_.size(); }
    // The canvases in the order they were made.
    const Canvas& At(std::size_t index) const { return *canvases_.at(index); }

    // The screen's size in pixels and its density in dots per inch, for every canvas.
    void SetScreenSize(int width, int height, float dpi = ScreenDensity::kBaseDpi);
    Vec2 ScreenSize() const { return screen_; }
    float Dpi() const { return dpi_; }
    // The enabled canvases, lowest sort order first: the drawing order.
    std::vector<Canvas*> InDrawOrder() const;
    void Step(float deltaTime);

    TextShaper* Shaper() const { return shaper_; }

  private:
    TextShaper* shaper_;
    Vec2 screen_{800, 600};
    float dpi_ = ScreenDensity::kBaseDpi;
    std::vector<std::unique_ptr<Canvas>> canvases_;
};

}  // namespace felt
