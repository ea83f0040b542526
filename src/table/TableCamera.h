// The table's use of the main camera: fitting it to the screen's shape before a game, finding the
// height at which the local hand's cards sit along the bottom edge of the view, and how large and
// how widely those cards lie. A screen at least as wide as tall shows x from -12 to 12; an upright
// one, a phone in the hand, has no width to spare, so it shows only from the deck's outer edge to
// as far on the other side (where the board's cards are laid out too), and its hand's cards grow
// until their corners can be read.
#pragma once

namespace felt {

class Camera;
struct ScreenDensity;

class TableCamera {
  public:
    static constexpr float kStartZ = -10;
    static constexpr float kZStep = 0.1f;
    static constexpr float kYCardStart = -5;
    static constexpr float kYCardStep = 0.1f;
    // The half of the table's width an upright screen shows: the deck's outer edge, and a little.
    static constexpr float kUprightHalfWidth = 10.6f;
    // The least width of a hand card on the screen, at which its corner index reads at about 2.4 mm,
    // and the most of the view's width one card may take.
    static constexpr float kLeastHandCardMillimetres = 15;
    static constexpr float kMostHandCardShare = 0.25f;

    // Puts the camera at (0, 0, -10) unturned, then backs it away in 0.1 steps until the table's
    // left edge for this screen's shape is in view; returns the final z (the zoom `zCamera`).
    static float SetCamera(Camera& camera);
    // The first y from -5 downwards in 0.1 steps at which (0, y, 0) is at or below the bottom
    // edge of the view, plus Y_CARD_COMPENSATION grown with the hand's cards.
    static float FindYCard(const Camera& camera, float handCardScale = 1);
    // How many times its usual size a hand card is drawn, seen by the camera as it is.
    static float HandCardScale(const Camera& camera, const ScreenDensity& density);
    // The width (table units) across which the hand's cards are laid out, within the view.
    static float HandWidth(const Camera& camera);

  private:
    // The view's width, in table units, on the table's plane.
    static float ViewWidth(const Camera& camera);
    // Bounds both searches, so that a camera that can never see the point cannot hang the game.
    static constexpr int kMaxSteps = 10000;
};

}  // namespace felt
