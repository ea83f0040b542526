// The hand indicator: a band in the player's colour that rises into the bottom of the screen
// while a drop there would put the dragged card into the own hand. It rides on the local hand,
// so it moves and tilts with the camera; when it first joins a hand it finds the lowest height at
// which its top still shows, whatever the screen's shape.
#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SpriteRenderer.h"

namespace felt {

class Camera;
class Scene;

class AddCard {
  public:
    static constexpr float kStartY = -20;
    static constexpr float kStep = 0.1f;
    // Where the indicator sits on a hand before calibration: below any view, so that calibration
    // always finds the lowest height that shows its top.
    static constexpr float kTemplateY = kStartY;
    static constexpr Vec2 kSize{30, 12};

    explicit AddCard(Scene& scene);

    SpriteRenderer renderer;

    // In the player's colour as the table has it now.
    void Show();
    void Hide() { renderer.enabled = false; }
    bool IsShown() const { return renderer.enabled; }

    // Joins the local hand once it is there (again after a new game): calibration and colour.
    void Step(const FrameTime& frame);
    // Raises the indicator in 0.1 steps from -20 until the point 3.8 above it is in view.
    void Calibrate(const Camera& camera);

  private:
    // Bounds the search, so that a camera that never sees the point cannot hang the game.
    static constexpr int kMaxSteps = 1000;

    Scene& scene_;
    std::uint32_t handId_ = 0;
};

}  // namespace felt
