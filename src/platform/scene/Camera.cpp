/*
 * Projects points between world, viewport and screen space. World points enter the camera's frame
 * and are divided by the view's half extents at their depth; the way back scales a direction of
 * depth 1 by the wanted depth and applies the pose. The screen variants only convert between
 * pixels and viewport fractions around the same calculations.
 */
#include "platform/scene/Camera.h"

#include "platform/math/Angles.h"

namespace felt {

float Camera::Aspect() const {
    return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f;
}

float Camera::TanHalfFov() const {
    return float(Angles::SinDeg(fieldOfView * 0.5) / Angles::CosDeg(fieldOfView * 0.5));
}

Vec3 Camera::WorldToCameraPoint(Vec3 world) const {
    // The camera's scale does not change what it sees.
    return transform.Rotation().Inverse() * (world - transform.Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 v = WorldToCameraPoint(world);
    const float halfHeight = v.z * TanHalfFov();
    const float halfWidth = halfHeight * Aspect();
    // A point in the camera's own plane would divide by zero, so it reports the view's centre at
    // depth 0.
    if (v.z == 0) return {0.5f, 0.5f, 0};
    return {0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * float(pixelWidth), v.y * float(pixelHeight), v.z};
}

Vec3 Camera::ViewDirection(Vec2 viewport) const {
    const float t = TanHalfFov();
    // Left unnormalized so that multiplying by z lands at that depth: with a 90 degree field and
    // aspect 2, viewport (1, 0.5) gives (2, 0, 1).
    return {(viewport.x * 2 - 1) * t * Aspect(), (viewport.y * 2 - 1) * t, 1};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local = ViewDirection(viewport.XY()) * viewport.z;
    return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / float(pixelWidth), screen.y / float(pixelHeight), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    return {transform.Position(), (transform.Rotation() * ViewDirection(viewport)).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay({screen.x / float(pixelWidth), screen.y / float(pixelHeight)});
}

}  // namespace felt
