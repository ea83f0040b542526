// A painter that draws nothing: it folds every call an interface tree makes into a fingerprint, so
// that two walks leave the same number only when they would have drawn the same. Text is measured
// by the canvas's own shaper, as drawing measures it, since a graphic may place its parts by it.
// The walk takes every active element, clipped or not: a change hidden by a clip costs at most a
// frame drawn for nothing, never a frame left undrawn.
#pragma once

#include <string_view>

#include "platform/math/Fingerprint.h"
#include "platform/ui/UiPainter.h"

namespace felt {

class Canvas;
class RectTransform;
class TextShaper;

class SignaturePainter : public UiPainter {
  public:
    SignaturePainter(const Canvas& canvas, TextShaper* shaper, Fingerprint& print);

    void Walk(const RectTransform& element);

    void FillRect(const UiRect& rect, Color color) override;
    void DrawImage(const UiRect& rect, std::string_view path, Color tint) override;
    void DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    void PushClip(const UiRect& rect) override;
    void PopClip() override;

  private:
    void Add(const UiRect& rect);

    TextShaper* shaper_;
    float scale_;
    Fingerprint& print_;
};

}  // namespace felt
