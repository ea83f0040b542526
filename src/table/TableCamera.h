// The table's use of the main camera: fitting it to the screen's shape before a game (the table
// must show x from -12 to 12 whatever the aspect ratio) and finding the height at which the local
// hand's cards sit along the bottom edge of the view.
#pragma once

namespace felt {

class Camera;

class TableCamera {
  public:
    static constexpr float kStartZ = -10;
    static constexpr float kZStep = 0.1f;
    static constexpr float kYCardStart = -5;
    static constexpr float kYCardStep = 0.1f;

    // Puts the camera at (0, 0, -10) unturned, then backs it away in 0.1 steps until the
    // calibration point is in view; returns the final z (the zoom `zCamera`).
    static float SetCamera(Camera& camera);
    // The first y from -5 downwards in 0.1 steps at which (0, y, 0) is at or below the bottom
    // edge of the view, plus Y_CARD_COMPENSATION.
    static float FindYCard(const Camera& camera);

  private:
    // Bounds both searches, so that a camera that can never see the point cannot hang the game.
    static constexpr int kMaxSteps = 10000;
};

}  // namespace felt
