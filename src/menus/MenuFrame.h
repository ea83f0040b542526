// Where the menus stand on the screen. The tabs' column and the windows keep their own places
// and motions (the column at x = -7.5, a window resting at x = 4), each set in a frame of its
// own: on a wide screen both frames are the world's, side by side as the places give them; on an
// upright screen, where side by side they would fill only a thin band across the middle, the
// column stands above the window and both are enlarged until the window spans the screen's width.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Transform.h"

namespace felt {

class Camera;

class MenuFrame {
  public:
    // The world a tab or a window is drawn in; their own positions are within it.
    Transform tabs;
    Transform windows;

    // Fits both frames to what `camera` shows, looking at the menus' plane from straight ahead.
    void Fit(const Camera& camera);
    bool Upright() const { return upright_; }

    Vec3 TabToWorld(Vec3 local) const { return tabs.TransformPoint(local); }
    Vec3 WindowToWorld(Vec3 local) const { return windows.TransformPoint(local); }

  private:
    static constexpr float kSideMargin = 0.6f;
    // Between the column's foot on the main menu and the window's top.
    static constexpr float kGap = 0.4f;

    void Place(Transform& frame, Vec3 position, float scale);

    bool upright_ = false;
};

}  // namespace felt
