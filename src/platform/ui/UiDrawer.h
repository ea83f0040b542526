// Draws a phone's enabled canvases over what the renderer already holds (the world), lowest sort
// order first, each element's graphics before its children's, inside the clips of scroll views.
// As the overlay of a frame, each canvas is told apart from its look in the last frame (its
// LookPainter sum), so that the frame drawer keeps an unchanged canvas in the kept bottom of the
// frame instead of painting it again. Drawing reads the canvases and changes nothing in them;
// only the renderer's textures change.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/FrameOverlay.h"

namespace felt {

class Canvas;
class CanvasSet;
class Renderer;

class UiDrawer : public FrameOverlay {
  public:
    // The canvases as they look on a surface `surfaceHeight` pixels high.
    UiDrawer(const CanvasSet& canvases, int surfaceHeight);

    std::size_t Count() const override { return canvases_.size(); }
    std::uint64_t Key(std::size_t index) const override { return keys_[index]; }
    // Paints canvas `index` into the renderer's current target.
    void Draw(Renderer& renderer, std::size_t index) const override;
    // Once the frame is drawn: the text lines not drawn for a while go, when any canvas was
    // painted (the lines of canvases kept in the frame's bottom stay).
    void EndFrame(Renderer& renderer) const;

    // Paints every canvas onto the renderer's frame at once.
    static void Draw(Renderer& renderer, const CanvasSet& canvases);

  private:
    const CanvasSet& set_;
    std::vector<const Canvas*> canvases_;
    std::vector<std::uint64_t> keys_;
    mutable bool painted_ = false;
};

}  // namespace felt
