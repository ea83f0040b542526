#include "table/TableCamera.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/ScreenDensity.h"
#include "table/Constants.h"

namespace felt {

float TableCamera::SetCamera(Camera& camera) {
    camera.transform.SetRotation(Constants::CAMERA_ROTATION_BOARD_VIEW);
    Vec3 edge = Constants::CALIBRATION_POINT_FOR_CAMERA;
    if (camera.Aspect() < 1) edge.x = -kUprightHalfWidth;
    float z = kStartZ;
    for (int step = 1; step <= kMaxSteps; ++step) {
        camera.transform.SetPosition({0, 0, z});
        if (camera.WorldToViewportPoint(edge).x >= 0) break;
        // Counted from the start rather than summed, so that -15 is -15 and not -14.99998.
        z = kStartZ - kZStep * float(step);
    }
    return z;
}

float TableCamera::FindYCard(const Camera& camera, float handCardScale) {
    float y = kYCardStart;
    for (int step = 1; step <= kMaxSteps; ++step) {
        if (camera.WorldToViewportPoint({0, y, 0}).y <= 0) break;
        y = kYCardStart - kYCardStep * float(step);
    }
    // A larger card shows the same share of itself above the edge.
    return y + Constants::Y_CARD_COMPENSATION * handCardScale;
}

float TableCamera::ViewWidth(const Camera& camera) {
    const Vec3 eye = camera.transform.Position();
    const float across = camera.WorldToViewportPoint({eye.x + 1, eye.y, 0}).x - camera.WorldToViewportPoint({eye.x, eye.y, 0}).x;
    return across > 0 ? 1 / across : 0;
}

float TableCamera::HandCardScale(const Camera& camera, const ScreenDensity& density) {
    const float view = ViewWidth(camera);
    if (view <= 0 || camera.pixelWidth <= 0) return 1;
    const float card = density.Millimetres(Constants::CARD_WIDTH / view * float(camera.pixelWidth));
    const float most = kMostHandCardShare * view / Constants::CARD_WIDTH;
    return std::max(1.0f, std::min(kLeastHandCardMillimetres / card, most));
}

float TableCamera::HandWidth(const Camera& camera) {
    // A card's margin from each edge of the view; no wider than the layout made for a wide screen.
    const float view = ViewWidth(camera);
    return view > 0 ? std::min(Constants::SCREEN_WIDTH, view - 1) : Constants::SCREEN_WIDTH;
}

}  // namespace felt
