/*
 * Checks the camera's conversions between world, viewport, screen and ray against points worked
 * out by hand and against each other. One test runs a table of points through a fixed camera; the
 * other hangs the camera under a moved, tilted rig and follows one world point to the screen and
 * back.
 */
#include <gtest/gtest.h>

#include "platform/scene/Camera.h"

namespace felt {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 2:1 screen at z = -10 with a 90 degree vertical view: the table plane shows x in [-20, 20]
// and y in [-10, 10].
void MakeWide(Camera& camera) {
    camera.fieldOfView = 90;
    camera.pixelWidth = 1600;
    camera.pixelHeight = 800;
    camera.transform.localPosition = {0, 0, -10};
}

TEST(CameraTest, WorldPointsLandOnViewportAndScreen) {
    Camera camera;
    MakeWide(camera);
    struct Case {
        Vec3 world;
        Vec3 viewport;
    };
    // At z = 0 the view is 40 wide and 20 high, so (-10, 5) gives (10/40, 15/20) = (0.25, 0.75).
    // The last point is 20 deep, where the view is 40 high, so y = 10 gives 30/40.
    const Case cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f, 10}},     {{20, 10, 0}, {1, 1, 10}},        {{-20, -10, 0}, {0, 0, 10}},
        {{-10, 5, 0}, {0.25f, 0.75f, 10}}, {{0, 10, 10}, {0.5f, 0.75f, 20}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera.WorldToScreenPoint(c.world),
                   {c.viewport.x * 1600, c.viewport.y * 800, c.viewport.z}, 1e-2f);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world);
    }
}

TEST(CameraTest, AScreenRayPassesThroughWhatTheScreenShowsThere) {
    Transform rig;
    rig.localPosition = {3, -1, 0};
    rig.localRotation = Quat::Euler(-25, 0, 0);  // the hand view's tilt
    Camera camera;
    MakeWide(camera);
    camera.transform.SetParent(&rig, false);
    const Vec3 world{4, 2.5f, 0};
    const Vec3 screen = camera.WorldToScreenPoint(world);
    const Ray ray = camera.ScreenPointToRay(screen.XY());
    ExpectNear(ray.origin, camera.transform.Position());
    // Projects the point onto the ray. A point off the ray would come back as its nearest point on
    // it and fail the comparison below.
    const float along = Vec3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);
    ExpectNear(camera.ScreenToWorldPoint(screen), world);
}

}  // namespace
}  // namespace felt
