/*
 * Searches in fixed steps, testing the view at each one, for the zoom that fits the table and for
 * the height of the hand's cards; FindYCard's answer holds only for the camera's current
 * placement.
 */
#include "table/TableCamera.h"

#include "platform/scene/Camera.h"
#include "table/Constants.h"

namespace felt {

float TableCamera::SetCamera(Camera& camera) {
    camera.transform.SetRotation(Constants::CAMERA_ROTATION_BOARD_VIEW);
    float z = kStartZ;
    for (int step = 1; step <= kMaxSteps; ++step) {
        // The camera moves before the test, which reads its placement; a fit at the third step
        // returns about -10.2.
        camera.transform.SetPosition({0, 0, z});
        if (camera.WorldToViewportPoint(Constants::CALIBRATION_POINT_FOR_CAMERA).x >= 0) break;
        // Counted from the start rather than summed, so that -15 is -15 and not -14.99998.
        z = kStartZ - kZStep * float(step);
    }
    return z;
}

float TableCamera::FindYCard(const Camera& camera) {
    float y = kYCardStart;
    for (int step = 1; step <= kMaxSteps; ++step) {
        if (camera.WorldToViewportPoint({0, y, 0}).y <= 0) break;
        y = kYCardStart - kYCardStep * float(step);
    }
    return y + Constants::Y_CARD_COMPENSATION;
}

}  // namespace felt
