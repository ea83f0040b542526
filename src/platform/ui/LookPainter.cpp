/*
 * Folds each paint call into a running 64-bit sum: a tag for the kind of call, then its arguments,
 * all through the Mix overloads. The sum depends on the order of the calls as well as on their
 * content. Scale and surface height go in first, so the same calls on another surface start from
 * another number.
 */
#include "platform/ui/LookPainter.h"

#include <cstring>
#include <functional>

#include "platform/ui/Canvas.h"
#include "platform/ui/TextShaper.h"

namespace felt {

namespace {
enum Call : std::uint64_t { kFill = 1, kImage, kText, kPush, kPop };
}  // namespace

LookPainter::LookPainter(const Canvas& canvas, TextShaper* shaper, int surfaceHeight)
    : shaper_(shaper), scale_(canvas.ScaleFactor()) {
    Mix(scale_);
    Mix(std::uint64_t(surfaceHeight));
}

void LookPainter::Mix(std::uint64_t value) {
    // FNV-1a over 64-bit words.
    sum_ = (sum_ ^ value) * 0x100000001b3ull;
}

void LookPainter::Mix(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Mix(std::uint64_t(bits));
}

void LookPainter::Mix(std::string_view text) {
    Mix(std::uint64_t(text.size()));
    // std::hash promises equal results only within one run of the program, so sums must not be
    // stored and compared in a later run.
    Mix(std::uint64_t(std::hash<std::string_view>{}(text)));
}

void LookPainter::Mix(const UiRect& rect) {
    Mix(rect.x);
    Mix(rect.y);
    Mix(rect.width);
    Mix(rect.height);
}

void LookPainter::Mix(Color color) {
    Mix(std::uint64_t(color.R8()) << 24 | std::uint64_t(color.G8()) << 16 | std::uint64_t(color.B8()) << 8 |
        color.A8());
}

void LookPainter::FillRect(const UiRect& rect, Color color) {
    Mix(std::uint64_t(kFill));
    Mix(rect);
    Mix(color);
}

void LookPainter::DrawImage(const UiRect& rect, std::string_view path, Color tint) {
    Mix(std::uint64_t(kImage));
    Mix(rect);
    Mix(path);
    Mix(tint);
}

void LookPainter::DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) {
    Mix(std::uint64_t(kText));
    Mix(rect);
    Mix(text);
    Mix(std::string_view(style.font));
    Mix(style.fontSize);
    Mix(style.color);
    Mix(style.lineSpacing);
    // The flags fill bits 0 to 2 with the alignment above them: alignment 2 with wrap and bold
    // gives 16 + 4 + 1 = 21.
    Mix(std::uint64_t(style.alignment) << 3 | std::uint64_t(style.wrap) << 2 | std::uint64_t(style.richText) << 1 |
        std::uint64_t(style.bold));
}

// Measuring paints nothing, so it leaves the sum alone.
float LookPainter::TextWidth(std::string_view text, const TextStyle& style) {
    return MeasureText(shaper_, text, style, scale_);
}

void LookPainter::PushClip(const UiRect& rect) {
    Mix(std::uint64_t(kPush));
    Mix(rect);
}

void LookPainter::PopClip() {
    Mix(std::uint64_t(kPop));
}

}  // namespace felt
