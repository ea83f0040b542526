/*
 * Turns styled text into lines with pixel positions, and lines into pictures. Layout first looks
 * in a bounded cache; on a miss it parses the text into runs, and Builder fills lines word by
 * word, asking Measure for widths and MetricsOf for heights. RenderLine later draws one line of
 * such a layout with the same fonts and pixel sizes. When a font is missing, measuring falls back
 * to fixed proportions, so layout still works and only the drawing is skipped.
 */
#include "platform/ui/TextShaper.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace felt {

namespace {
// Without a font: DejaVu Sans's proportions, near enough for sizes of panels.
constexpr float kRoughAdvance = 0.55f;
constexpr float kRoughLineSkip = 1.17f;
constexpr float kRoughAscent = 0.93f;
constexpr std::size_t kKeptLayouts = 512;

// Size 14 at scale 1.5 gives 21 pixels. The finite check comes before the cast because converting
// NaN or infinity to int is undefined.
int PixelSize(float size, float scale) {
    const float px = std::round(size * scale);
    return std::isfinite(px) ? int(std::clamp(px, 1.0f, 1000.0f)) : 1;
}
}  // namespace

TextShaper::TextShaper(std::filesystem::path assets) : fonts_(std::make_unique<Resources>(std::move(assets))) {}

TextShaper::~TextShaper() = default;

void TextShaper::SetAssets(std::filesystem::path assets) {
    if (assets == fonts_->Root()) return;
    // Kept layouts were measured with the old fonts, so they must go along with them.
    cache_.clear();
    fonts_ = std::make_unique<Resources>(std::move(assets));
}

bool TextShaper::HasFonts() {
    return Font(TextStyle{}.font, false, 14) != nullptr;
}

_TTF_Font* TextShaper::Font(const std::string& font, bool bold, int pixelSize) {
    // At SDL_ttf's 72 dots per inch a point is a pixel.
    return fonts_->GetFont(bold ? font + "-Bold" : font, pixelSize);
}

// Of the run only the boldness is used; the text to measure comes separately. A missing font or a
// failed measurement gives the rough width, counted in characters rather than bytes: 10 characters
// at 20 pixels make 110.
float TextShaper::Measure(const std::string& font, const TextRun& run, int pixelSize, std::string_view text) {
    if (text.empty()) return 0;
    if (_TTF_Font* f = Font(font, run.bold, pixelSize)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) == 0) return float(w);
    }
    return float(Utf8::Length(text)) * kRoughAdvance * float(pixelSize);
}

TextShaper::Metrics TextShaper::MetricsOf(const std::string& font, bool bold, int pixelSize) {
    if (_TTF_Font* f = Font(font, bold, pixelSize)) return {float(TTF_FontLineSkip(f)), float(TTF_FontAscent(f))};
    return {kRoughLineSkip * float(pixelSize), kRoughAscent * float(pixelSize)};
}

// Fills lines word by word. Spaces wait until a word follows them on the same line, so that a
// line never ends in spaces and a wrapped line never starts with them.
class TextShaper::Builder {
  public:
    // The style is held by reference and must outlive the builder. A wrap width of 0 inside the
    // builder stands for no wrapping.
    Builder(TextShaper& shaper, const TextStyle& style, float wrapWidth, float scale)
        : shaper_(shaper), style_(style), wrap_(style.wrap && wrapWidth > 0 ? wrapWidth : 0), scale_(scale) {
        layout_.font = style.font;
    }

    void Add(const TextRun& run) {
        const int px = PixelSize(run.size, scale_);
        // Remembered so that an empty line, which has no pieces to take a height from, gets the
        // height of the run it lies in.
        lastMetrics_ = shaper_.MetricsOf(style_.font, run.bold, px);
        std::string_view text = run.text;
        while (!text.empty()) {
            if (text.front() == '\n') {
                EndLine();
                // Set after each line break and cleared by Put, so at the end it tells whether
                // text followed the last break.
                afterBreak_ = true;
                text.remove_prefix(1);
                continue;
            }
            const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
            if (text.front() == ' ') {
                const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
                pendingSpaces_.append(text.substr(0, spaces));
                // Points into the caller's runs, which must therefore live until Finish. If spaces
                // from two runs wait together, they all take the later run's style.
                pendingRun_ = &run;
                text.remove_prefix(spaces);
                continue;
            }
            AddWord(run, px, text.substr(0, end));
            text.remove_prefix(end);
        }
    }

    // "a\n" yields two lines, the second empty, and text of nothing but spaces yields one empty
    // line. Spaces still waiting are dropped. The layout is moved out, so a builder serves once.
    TextLayout Finish() {
        if (!line_.pieces.empty() || layout_.lines.empty() || afterBreak_) EndLine();
        return std::move(layout_);
    }

  private:
    // With wrap 100, 80 already used, a space of 5 and a word of 30, the sum 115 is too wide: the
    // line ends, which also drops the space, and the loop tries the word again on an empty line.
    void AddWord(const TextRun& run, int px, std::string_view word) {
        while (!word.empty()) {
            const float spaceWidth = pendingSpaces_.empty() || line_.pieces.empty()
                                         ? 0
                                         : shaper_.Measure(style_.font, *pendingRun_,
                                                           PixelSize(pendingRun_->size, scale_), pendingSpaces_);
            const float width = shaper_.Measure(style_.font, run, px, word);
            if (wrap_ <= 0 || x_ + spaceWidth + width <= wrap_) {
                FlushSpaces(spaceWidth);
                Put(run, px, word, width);
                return;
            }
            if (!line_.pieces.empty()) {
                EndLine();
                continue;
            }
            // Reached only on an empty line, so the word is wider than a whole line and has to be
            // cut. The last part gets no line end, so the next word can follow it.
            const std::size_t cut = LongestFit(run, px, word);
            Put(run, px, word.substr(0, cut), shaper_.Measure(style_.font, run, px, word.substr(0, cut)));
            word.remove_prefix(cut);
            if (!word.empty()) EndLine();
        }
    }

    // A word longer than a whole line: as many characters as fit, one at least. Widths grow with
    // the characters taken, so the cut is searched by halves.
    std::size_t LongestFit(const TextRun& run, int px, std::string_view word) {
        std::vector<std::size_t> ends;  // where each character ends
        for (std::size_t at = 0; at < word.size();) ends.push_back(at = Utf8::Next(word, at));
        // ends[fits] fits; ends[tooLong] does not (the whole word is known not to).
        std::size_t fits = 0, tooLong = ends.size() - 1;
        // With 25 characters of width 10 and wrap 100, the middles tried are 12, 6, 9 and 10;
        // index 9 is the last that fits, so 10 characters are taken. Index 0 is never measured:
        // one character is taken even if too wide, which keeps AddWord from looping forever.
        while (tooLong - fits > 1) {
            const std::size_t middle = fits + (tooLong - fits) / 2;
            if (shaper_.Measure(style_.font, run, px, word.substr(0, ends[middle])) <= wrap_) fits = middle;
            else tooLong = middle;
        }
        return ends[fits];
    }

    // On an empty line the spaces are discarded, so spaces at the start of a text or after a line
    // break do not indent it.
    void FlushSpaces(float width) {
        if (pendingSpaces_.empty()) return;
        if (!line_.pieces.empty())
            Put(*pendingRun_, PixelSize(pendingRun_->size, scale_), pendingSpaces_, width);
        pendingSpaces_.clear();
    }

    void Put(const TextRun& run, int px, std::string_view text, float width) {
        const Metrics metrics = shaper_.MetricsOf(style_.font, run.bold, px);
        // The tallest piece sets the line's height, and the greatest ascent sets the baseline
        // shared by all its pieces.
        line_.height = std::max(line_.height, metrics.lineSkip * style_.lineSpacing);
        line_.ascent = std::max(line_.ascent, metrics.ascent);
        TextPiece* last = line_.pieces.empty() ? nullptr : &line_.pieces.back();
        // Text of equal style extends the previous piece, so words and the spaces between them are
        // drawn in one go.
        if (last != nullptr && last->color == run.color && last->pixelSize == px && last->bold == run.bold) {
            last->text += text;
            last->width += width;
        } else {
            line_.pieces.push_back({std::string(text), run.color, px, run.bold, x_, width, metrics.ascent});
        }
        x_ += width;
        afterBreak_ = false;
    }

    void EndLine() {
        if (line_.pieces.empty()) {
            line_.height = lastMetrics_.lineSkip * style_.lineSpacing;
            line_.ascent = lastMetrics_.ascent;
        }
        line_.width = x_;
        // The height so far is this line's top, so it must be read before the line's own height is
        // added.
        line_.y = layout_.height;
        layout_.height += line_.height;
        layout_.width = std::max(layout_.width, line_.width);
        layout_.lines.push_back(std::move(line_));
        // The members are reset because moving a line out leaves its numbers behind.
        line_ = {};
        x_ = 0;
        pendingSpaces_.clear();
    }

    TextShaper& shaper_;
    const TextStyle& style_;
    float wrap_;
    float scale_;
    TextLayout layout_;
    TextLine line_;
    float x_ = 0;
    std::string pendingSpaces_;
    const TextRun* pendingRun_ = nullptr;
    Metrics lastMetrics_{};
    bool afterBreak_ = false;  // the text so far ends in "\n": an empty last line follows
};

TextLayout TextShaper::Build(const std::vector<TextRun>& runs, const TextStyle& style, float wrapWidth,
                             float scale) {
    Builder builder(*this, style, wrapWidth, scale);
    // Empty text gives a layout without lines and with zero height, unlike a text of one space,
    // which has a line.
    if (runs.empty()) return {};
    for (const TextRun& run : runs) builder.Add(run);
    return builder.Finish();
}

// Holds everything that changes a line's look or breaks. The wrap width counts as 0 when wrapping
// is off, so such text shares one entry at all widths. Alignment is left out because it only moves
// finished lines.
std::string TextShaper::Key(std::string_view text, const TextStyle& style, float wrapWidth, float scale) {
    std::string key(text);
    key += '\x1f';
    key += style.font;
    for (const float f : {style.fontSize, style.color.r, style.color.g, style.color.b, style.color.a,
                          style.lineSpacing, style.wrap ? wrapWidth : 0.0f, scale})
        key += ' ' + std::to_string(f);
    key += style.richText ? 'r' : 'p';
    key += style.bold ? 'b' : 'n';
    return key;
}

std::shared_ptr<const TextLayout> TextShaper::Layout(std::string_view text, const TextStyle& style,
                                                     float wrapWidth, float scale) {
    std::string key = Key(text, style, wrapWidth, scale);
    ++uses_;
    if (const auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = uses_;
        return it->second.layout;
    }
    const TextRun base{{}, style.color, style.fontSize, style.bold};
    const auto runs = style.richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    auto layout = std::make_shared<const TextLayout>(Build(runs, style, wrapWidth, scale));
    // Room is made before the new entry goes in. Layouts are shared pointers, so one still held by
    // a caller survives its removal here.
    if (cache_.size() >= kKeptLayouts) Evict();
    cache_.emplace(std::move(key), Entry{layout, uses_});
    return layout;
}

void TextShaper::Evict() {
    // Let the older half go.
    const std::uint64_t keepAfter = uses_ - kKeptLayouts / 2;
    std::erase_if(cache_, [&](const auto& entry) { return entry.second.lastUse < keepAfter; });
}

// Measures in pixels as a single line, past both the tag parser and the cache.
float TextShaper::Width(std::string_view text, const TextStyle& style, float scale) {
    const TextRun run{{}, style.color, style.fontSize, style.bold};
    return Measure(style.font, run, PixelSize(style.fontSize, scale), text);
}

// The caller owns the returned surface. Null means there is nothing to draw or no surface could be
// made.
SDL_Surface* TextShaper::RenderLine(const TextLayout& layout, const TextLine& line) {
    // Rounding up keeps the last partial pixel column and row inside the picture.
    const int w = int(std::ceil(line.width)), h = int(std::ceil(line.height));
    if (line.pieces.empty() || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture == nullptr) return nullptr;
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    for (const TextPiece& piece : line.pieces) {
        _TTF_Font* font = Font(layout.font, piece.bold, piece.pixelSize);
        if (font == nullptr) continue;
        const SDL_Color color{piece.color.R8(), piece.color.G8(), piece.color.B8(), piece.color.A8()};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), color);
        if (glyphs == nullptr) continue;
        // Pieces sit side by side; copying keeps the glyphs' own transparency.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        // Pieces are lowered to a common baseline: with a line ascent of 28, a piece of ascent 14
        // starts 14 pixels down.
        SDL_Rect at{int(std::round(piece.x)), int(std::round(line.ascent - piece.ascent)), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, picture, &at);
        SDL_FreeSurface(glyphs);
    }
    return picture;
}

}  // namespace felt
