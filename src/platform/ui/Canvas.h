// A surface of interface elements drawn over the world: its tree of rectangles under one root
// that covers the screen, laid out in the units of its scaler's reference resolution. A canvas
// is found by its name ("PlayerBoardCanvas"), drawn in its sort order among the scene's canvases
// (higher on top) and enabled or disabled as a whole: a disabled canvas is neither drawn nor hit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"

namespace felt {

class TextShaper;

class Canvas {
  public:
    Canvas(std::string name, int sortOrder, CanvasScaler scaler, TextShaper* shaper);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    const std::string& Name() const { return name_; }
    RectTransform& Root() const { return *root_; }

    int sortOrder = 0;
    bool enabled = true;
    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabled() const { return enabled; }

    const CanvasScaler& Scaler() const { return scaler_; }
    void SetScaler(CanvasScaler scaler);
    // The screen's size in pixels and its density in dots per inch.
    void SetScreenSize(int width, int height, float dpi = ScreenDensity::kBaseDpi);
    Vec2 ScreenSize() const { return screen_; }
    float Dpi() const { return dpi_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    // The canvas's size in its own units (the screen divided by the scale).
    Vec2 Size() const { return screen_ / scale_; }
    // From screen pixels (origin at the lower left) to canvas units, and back.
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scale_; }
    Vec2 CanvasToScreen(Vec2 point) const { return point * scale_; }

    // Every active element under a screen point that a pointer hits, the top-most first; an
    // element clipped away by a scroll view is not hit.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    // The top-most of them, or none.
    RectTransform* RaycastTop(Vec2 screenPoint) const;

    // Lays out and measures text; none when the scene has no fonts.
    TextShaper* Shaper() const { return shaper_; }
    // Steps the components of every active element, parents before children.
    void Step(float deltaTime);

    // Whether an element answers raycasts: it has a kind label or a component that is hit.
    static bool IsHit(const RectTransform& element);

  private:
    void Rescale();
    void CollectHits(const RectTransform& element, Vec2 point, const UiRect& clip,
                     std::vector<RaycastResult>& hits) const;

    std::string name_;
    CanvasScaler scaler_;
    TextShaper* shaper_;
    Vec2 screen_{800, 600};
    float dpi_ = ScreenDensity::kBaseDpi;
    float scale_ = 1;
    std::shared_ptr<RectTransform> root_;
};

}  // namespace felt
