/*
 * Feeds a fingerprint with a tag and the arguments of each draw or clip call, in the order Walk
 * meets them. Walk goes through components before children, as painting does, and their Draw
 * methods call back into this painter. Anything that affects the picture has to be added here, or
 * a change in it goes unnoticed.
 */
#include "platform/ui/SignaturePainter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/UiComponent.h"

namespace felt {

namespace {
// Tells the calls apart, so that a rectangle filled is never taken for a picture at the same place.
enum class Call : std::uint64_t { Fill = 1, Image, Text, Push, Pop, Children, EndChildren };
}  // namespace

SignaturePainter::SignaturePainter(const Canvas& canvas, TextShaper* shaper, Fingerprint& print)
    : shaper_(shaper), scale_(canvas.ScaleFactor()), print_(print) {
    // The same canvas units cover different pixels at another scale, so the scale counts as part
    // of the look.
    print_.Add(scale_);
}

void SignaturePainter::Walk(const RectTransform& element) {
    if (!element.ActiveSelf()) return;
    for (const auto& component : element.Components())
        if (component->enabled) component->Draw(*this);
    if (element.ChildCount() == 0) return;
    if (element.clipsChildren) PushClip(element.Rect());
    // The pair of marks records nesting, so moving a drawing from a child to its parent changes
    // what is added.
    print_.Add(std::uint64_t(Call::Children));
    for (std::size_t i = 0; i < element.ChildCount(); ++i) Walk(element.Child(i));
    print_.Add(std::uint64_t(Call::EndChildren));
    if (element.clipsChildren) PopClip();
}

void SignaturePainter::FillRect(const UiRect& rect, Color color) {
    print_.Add(std::uint64_t(Call::Fill));
    Add(rect);
    print_.Add(color);
}

void SignaturePainter::DrawImage(const UiRect& rect, std::string_view path, Color tint) {
    print_.Add(std::uint64_t(Call::Image));
    Add(rect);
    print_.Add(path);
    print_.Add(tint);
}

void SignaturePainter::DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) {
    print_.Add(std::uint64_t(Call::Text));
    Add(rect);
    print_.Add(text);
    print_.Add(std::string_view(style.font));
    print_.Add(style.fontSize);
    print_.Add(style.color);
    print_.Add(std::uint64_t(style.alignment));
    // Each flag has its own bit: wrap and bold without rich text give 1 + 4 = 5.
    print_.Add(std::uint64_t(style.wrap) | std::uint64_t(style.richText) << 1 | std::uint64_t(style.bold) << 2);
    print_.Add(style.lineSpacing);
}

float SignaturePainter::TextWidth(std::string_view text, const TextStyle& style) {
    // Counts bytes, not characters: ten bytes at size 14 measure about 77 units.
    if (shaper_ == nullptr) return float(text.size()) * style.fontSize * 0.55f;
    return shaper_->Width(text, style, scale_) / scale_;
}

void SignaturePainter::PushClip(const UiRect& rect) {
    print_.Add(std::uint64_t(Call::Push));
    Add(rect);
}

void SignaturePainter::PopClip() { print_.Add(std::uint64_t(Call::Pop)); }

void SignaturePainter::Add(const UiRect& rect) {
    print_.Add(rect.Min());
    print_.Add(rect.Size());
}

}  // namespace felt
