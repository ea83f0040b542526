/*
 * Turns drawing calls in canvas units into SDL calls on a renderer. Rectangles pass through
 * ToPixels and then Clipped, so one that is empty, undefined or outside the current clip is not
 * drawn. The clip stack holds rectangles already cut to their parents, so its top alone decides
 * what shows, and ApplyClip hands that top to SDL after every push and pop. Scale and height are
 * read once, at construction.
 */
#include "platform/ui/RendererPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/KeyedTextures.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/TextShaper.h"

namespace felt {

namespace {
SDL_Color ToSdl(Color c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    // Disjoint or empty rectangles get an explicit zero size, which keeps every clip nested in
    // this one empty too.
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}
}  // namespace

RendererPainter::RendererPainter(Renderer& renderer, const Canvas& canvas, TextShaper* shaper)
    : renderer_(renderer), shaper_(shaper), scale_(canvas.ScaleFactor()), height_(float(renderer.Height())) {}

bool RendererPainter::ClippedAway() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

SDL_FRect RendererPainter::ToPixels(const UiRect& rect) const {
    // Whole pixels keep edges and text crisp; a million pixels off the surface is as good as
    // anywhere further, and keeps the renderer's own integer arithmetic in range.
    const auto pixel = [](float v) { return std::isfinite(v) ? std::clamp(std::round(v), -1e6f, 1e6f) : v; };
    // Edges are rounded, not sizes, so neighbours sharing an edge meet without a gap: at scale
    // 1.5, spans 1 to 2 and 2 to 3 become pixels 2 to 3 and 3 to 5.
    const float left = pixel(rect.x * scale_), right = pixel(rect.Right() * scale_);
    // Canvas y grows upward and pixel y downward: on a surface 600 pixels high at scale 2, a
    // rectangle from y 10 to 30 becomes pixels 540 to 580.
    const float top = pixel(height_ - rect.Top() * scale_), bottom = pixel(height_ - rect.y * scale_);
    return {left, top, right - left, bottom - top};
}

bool RendererPainter::Clipped(const SDL_FRect& area) const {
    // A rectangle placed at an undefined or infinite spot has no place on screen.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.w) || !std::isfinite(area.h))
        return true;
    if (area.w <= 0 || area.h <= 0) return true;
    if (clips_.empty()) return false;
    const SDL_Rect& c = clips_.back();
    return c.w <= 0 || c.h <= 0 || area.x >= float(c.x + c.w) || area.y >= float(c.y + c.h) ||
           area.x + area.w <= float(c.x) || area.y + area.h <= float(c.y);
}

void RendererPainter::PushClip(const UiRect& rect) {
    const SDL_FRect p = ToPixels(rect);
    const auto pixel = [](float v) { return std::isfinite(v) ? int(std::clamp(v, -1e6f, 1e6f)) : 0; };
    // An edge that is not finite makes the size not finite as well, which turns into 0, so such a
    // clip hides everything.
    SDL_Rect r{pixel(p.x), pixel(p.y), std::max(0, pixel(p.w)), std::max(0, pixel(p.h))};
    if (!clips_.empty()) r = Intersect(clips_.back(), r);
    clips_.push_back(r);
    ApplyClip();
}

void RendererPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void RendererPainter::ApplyClip() const {
    SDL_RenderSetClipRect(renderer_.Native(), clips_.empty() ? nullptr : &clips_.back());
}

void RendererPainter::FillRect(const UiRect& rect, Color color) {
    const SDL_FRect area = ToPixels(rect);
    if (Clipped(area)) return;
    SDL_Renderer* native = renderer_.Native();
    SDL_SetRenderDrawBlendMode(native, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(native, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRectF(native, &area);
}

void RendererPainter::DrawImage(const UiRect& rect, std::string_view path, Color tint) {
    const SDL_FRect area = ToPixels(rect);
    if (Clipped(area)) return;
    const CachedTexture cached = renderer_.Texture(path);
    if (cached.texture == nullptr) {
        // A picture an artist has not drawn yet shows as its plain colour.
        FillRect(rect, tint);
        return;
    }
    const SDL_Color c = ToSdl(tint);
    const SDL_Vertex v[4] = {{{area.x, area.y}, c, {0, 0}},
                             {{area.x + area.w, area.y}, c, {1, 0}},
                             {{area.x + area.w, area.y + area.h}, c, {1, 1}},
                             {{area.x, area.y + area.h}, c, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Blending is skipped only when neither picture nor tint lets anything through. The mode stays
    // on the cached texture, so each draw sets it for its own tint.
    const SDL_BlendMode blend = cached.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(cached.texture, blend);
    SDL_RenderGeometry(renderer_.Native(), cached.texture, v, 4, indices, 6);
}

void RendererPainter::DrawText(const UiRect& rect, std::string_view text, const TextStyle& style) {
    KeyedTextures* keyed = renderer_.Keyed();
    if (shaper_ == nullptr || keyed == nullptr || text.empty()) return;
    const SDL_FRect area = ToPixels(rect);
    const float wrap = style.wrap ? area.w : 0;
    const auto layout = shaper_->Layout(text, style, wrap, scale_);
    // TextAnchor lists three columns per row, so MiddleRight, value 5, gives column 2 and row 1;
    // reordering the enum would break this.
    const int column = int(style.alignment) % 3, row = int(style.alignment) / 3;
    float top = area.y;
    if (row == 1) top += std::round((area.h - layout->height) * 0.5f);
    if (row == 2) top += area.h - layout->height;
    // Built from the same arguments as the layout, so new text, style, wrap width or scale asks
    // for new textures; the index i tells the lines apart.
    const std::string key = TextShaper::Key(text, style, wrap, scale_);
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
        const TextLine& line = layout->lines[i];
        float left = area.x;
        if (column == 1) left += std::round((area.w - line.width) * 0.5f);
        if (column == 2) left += area.w - std::ceil(line.width);
        const SDL_FRect lineArea{left, top + std::round(line.y), std::ceil(line.width), std::ceil(line.height)};
        if (Clipped(lineArea)) continue;
        SDL_Texture* texture =
            keyed->Get(key, i, [&] { return shaper_->RenderLine(*layout, line); });
        if (texture == nullptr) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // The texture's own size is used, so its pixels are copied without stretching.
        const SDL_FRect dst{lineArea.x, lineArea.y, float(w), float(h)};
        SDL_RenderCopyF(renderer_.Native(), texture, nullptr, &dst);
    }
}

float RendererPainter::TextWidth(std::string_view text, const TextStyle& style) {
    return MeasureText(shaper_, text, style, scale_);
}

}  // namespace felt
