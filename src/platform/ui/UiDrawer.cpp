/*
 * Sums up each canvas's look at construction and paints canvases on request through a
 * RendererPainter made for that one call. It keeps pointers to the canvases, so they must outlive
 * it.
 */
#include "platform/ui/UiDrawer.h"

#include <SDL.h>

#include "platform/render/KeyedTextures.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/LookPainter.h"
#include "platform/ui/RendererPainter.h"

namespace felt {

UiDrawer::UiDrawer(const CanvasSet& canvases, int surfaceHeight) : set_(canvases) {
    for (const Canvas* canvas : canvases.InDrawOrder()) {
        LookPainter look(*canvas, canvases.Shaper(), surfaceHeight);
        look.PaintTree(canvas->Root());
        canvases_.push_back(canvas);
        // Pushed together with the canvas, so one index serves both lists.
        keys_.push_back(look.Sum());
    }
}

void UiDrawer::Draw(Renderer& renderer, std::size_t index) const {
    if (!renderer.IsOpen() || index >= canvases_.size()) return;
    RendererPainter painter(renderer, *canvases_[index], set_.Shaper());
    painter.PaintTree(canvases_[index]->Root());
    // The clip is renderer state, so it is cleared for whatever draws next.
    SDL_RenderSetClipRect(renderer.Native(), nullptr);
    painted_ = true;
}

void UiDrawer::EndFrame(Renderer& renderer) const {
    if (!painted_) return;
    if (KeyedTextures* keyed = renderer.Keyed()) keyed->Sweep();
    painted_ = false;
}

void UiDrawer::Draw(Renderer& renderer, const CanvasSet& canvases) {
    if (!renderer.IsOpen()) return;
    // A null target means the window's frame, not a texture left set earlier.
    SDL_SetRenderTarget(renderer.Native(), nullptr);
    const UiDrawer drawer(canvases, renderer.Height());
    for (std::size_t i = 0; i < drawer.Count(); ++i) drawer.Draw(renderer, i);
    drawer.EndFrame(renderer);
}

}  // namespace felt
