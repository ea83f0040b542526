// Paints one canvas's elements into a renderer: canvas units become pixels by the canvas's
// scale (whole pixels, origin at the surface's top left), text is set at that pixel size and its
// lines kept as textures of the renderer until the text changes, and scroll views clip.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/ui/UiPainter.h"

namespace felt {

class Canvas;
class CanvasSet;
class RectTransform;
class Renderer;
class TextShaper;

class RendererPainter : public UiPainter {
  public:
    RendererPainter(Renderer& renderer, const Canvas& canvas, TextShaper* shaper);

    void FillRect(const UiRect& rect, Color color) override;
    void DrawImage(const UiRect& rect, std::string_view path, Color tint) override;
    void DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    void PushClip(const UiRect& rect) override;
    void PopClip() override;

  protected:
    bool ClippedAway() const override;

  private:
    // Pixels of the drawing surface, origin at its top left.
    SDL_FRect ToPixels(const UiRect& rect) const;
    void ApplyClip() const;
    bool Clipped(const SDL_FRect& area) const;

    Renderer& renderer_;
    TextShaper* shaper_;
    float scale_;
    float height_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace felt
