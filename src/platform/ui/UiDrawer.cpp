/*
 * Paints the canvases onto the window, one painter per canvas walking its tree from the root, then
 * sweeps the keyed textures.
 */
#include "platform/ui/UiDrawer.h"

#include <SDL.h>

#include "platform/render/KeyedTextures.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RendererPainter.h"

namespace felt {

void UiDrawer::Draw(Renderer& renderer, const CanvasSet& canvases) {
    if (!renderer.IsOpen()) return;
    // A null target is the window; a texture left as the target would receive the interface
    // instead.
    SDL_SetRenderTarget(renderer.Native(), nullptr);
    for (const Canvas* canvas : canvases.InDrawOrder()) {
        RendererPainter painter(renderer, *canvas, canvases.Shaper());
        painter.DrawTree(canvas->Root());
    }
    SDL_RenderSetClipRect(renderer.Native(), nullptr);
    if (KeyedTextures* keyed = renderer.Keyed()) keyed->Sweep();
}

}  // namespace felt
