// Draws a phone's enabled canvases over what the renderer already holds (the world), lowest sort
// order first, each element's graphics before its children's, inside the clips of scroll views.
// Drawing reads the canvases and changes nothing in them; only the renderer's textures change.
#pragma once

namespace felt {

class CanvasSet;
class Renderer;

class UiDrawer {
  public:
    static void Draw(Renderer& renderer, const CanvasSet& canvases);
};

}  // namespace felt
