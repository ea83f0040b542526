// Paints nothing: sums up the calls a canvas makes to be painted (every rectangle, picture path,
// tint, text, style and clip, at the canvas's scale on a surface of a given height) into one
// number, so that a canvas whose number did not change since the last frame looks the same and
// need not be painted again. Text is measured as the drawing painter measures it, so that a
// graphic that lays itself out by its text's width sums up what it would draw.
#pragma once

#include <cstdint>

#include "platform/ui/UiPainter.h"

namespace felt {

class Canvas;
class TextShaper;

class LookPainter : public UiPainter {
  public:
    LookPainter(const Canvas& canvas, TextShaper* shaper, int surfaceHeight);

    std::uint64_t Sum() const { return sum_; }

    void FillRect(const UiRect& rect, Color color) override;
    void DrawImage(const UiRect& rect, std::string_view path, Color tint) override;
    void DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    void PushClip(const UiRect& rect) override;
    void PopClip() override;

  private:
    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(std::string_view text);
    void Mix(const UiRect& rect);
    void Mix(Color color);

    TextShaper* shaper_;
    float scale_;
    std::uint64_t sum_ = 0xcbf29ce484222325ull;
};

}  // namespace felt
