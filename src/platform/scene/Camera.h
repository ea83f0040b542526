// A perspective camera on its own transform: it looks along its local +z with local +y up. It
// maps world points to the viewport (0..1 across the view, origin at the bottom left, z the depth
// in front of the camera) and to screen pixels (the same, scaled by the pixel size), and back, and
// gives the ray through a screen or viewport point. The table's camera rides on the local hand.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Ray.h"
#include "platform/scene/Transform.h"

namespace felt {

class Camera {
  public:
    Transform transform;
    float fieldOfView = 62;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int pixelWidth = 1600;
    int pixelHeight = 800;
    bool enabled = true;

    float Aspect() const;
    // World point in the camera's own frame (x right, y up, z depth).
    Vec3 WorldToCameraPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Viewport or screen point at depth z in front of the camera, in world space.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

  private:
    float TanHalfFov() const;
    // Direction in the camera's frame through a viewport point, at depth 1.
    Vec3 ViewDirection(Vec2 viewport) const;
};

}  // namespace felt
