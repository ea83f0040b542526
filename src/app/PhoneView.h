// What one phone shows: its main camera (which rides on the local hand during a game), the
// secondary camera that puts the background layer out of focus, the drag feedback, and
// the drawing of the phone's current frame: the table, then the phone's interface canvases over
// it, then the card the player carries, which no panel may hide. Drawing reads the scene and
// changes nothing in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/DrawOptions.h"
#include "platform/scene/ColliderBody.h"
#include "platform/scene/ScreenDensity.h"
#include "platform/scene/SpriteRenderer.h"

namespace felt {

class Camera;
class FrameDrawer;
class Renderer;
class Scene;
class SecondaryCamera;

class PhoneView {
  public:
    explicit PhoneView(Scene& scene);
    ~PhoneView();
    PhoneView(const PhoneView&) = delete;
    PhoneView& operator=(const PhoneView&) = delete;

    Camera& MainCamera() const { return *camera_; }
    SecondaryCamera& BlurCamera() const { return *secondary_; }
    // Gives the camera the screen's pixel size and fits the table to it; the zoom found becomes
    // the registry's zCamera. `dpi` becomes the scene's ScreenDensity.
    void FitScreen(int width, int height, float dpi = ScreenDensity::kBaseDpi) const;
    DrawOptions Options() const;
    // The table's sprites; the carried card is not among them, it is drawn over the interface.
    std::vector<const SpriteRenderer*> Sprites() const;
    std::vector<const SpriteRenderer*> CarriedSprites() const;
    std::vector<ColliderBody> Colliders() const;
    void Draw(Renderer& renderer, FrameDrawer& drawer) const;
    // A number that changes whenever what Draw would draw changes: the camera, the sprites, the
    // drawing options and the look of every canvas (its LookPainter sum). The window draws a frame only
    // when it differs from the one last drawn.
    std::uint64_t Signature() const;
    // The copy of the card pictures closest to the size a hand card is drawn on this screen
    // ("@2x", "@0.5x", or empty for the base pictures).
    std::string_view CardPictureCopy() const;

  private:
    Scene& scene_;
    Camera* camera_;
    SecondaryCamera* secondary_;
    // Draws the carried card; its own, so that the frame's drawer keeps the table's queue.
    std::unique_ptr<FrameDrawer> carried_;
};

}  // namespace felt
