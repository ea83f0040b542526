// Lays text out with the game's fonts (SDL2_ttf on the DejaVu files of the assets): reads the
// rich-text tags, measures every word at the pixel size it will be drawn at, breaks lines at
// spaces (or inside a word too long for a line) and at "\n", and draws finished lines into
// pictures. Layouts are kept by their text, style, width and scale, so a label that does not
// change is laid out once; layouts unused for a while are let go. Without font files (a test
// tree without assets) text is measured from the font size alone and drawn as nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/TextLayout.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/TextStyle.h"

struct SDL_Surface;
struct _TTF_Font;

namespace felt {

class Resources;

class TextShaper {
  public:
    explicit TextShaper(std::filesystem::path assets);
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

    // Reads the fonts from another assets folder from now on.
    void SetAssets(std::filesystem::path assets);

    // `text` in `style` at `scale` pixels per canvas unit, wrapped at `wrapWidth` pixels when
    // the style wraps and the width is positive.
    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, float wrapWidth,
                                             float scale);
    // The width in pixels of plain text (no tags read) on one line.
    float Width(std::string_view text, const TextStyle& style, float scale);
    // One line as a picture of its own size (transparent where no glyph is), for the caller to
    // free; none when there is nothing to draw.
    SDL_Surface* RenderLine(const TextLayout& layout, const TextLine& line);
    // What a layout is kept by.
    static std::string Key(std::string_view text, const TextStyle& style, float wrapWidth, float scale);
    bool HasFonts();

  private:
    struct Metrics {
        float lineSkip;
        float ascent;
    };
    struct Entry {
        std::shared_ptr<const TextLayout> layout;
        std::uint64_t lastUse = 0;
    };
    class Builder;

    _TTF_Font* Font(const std::string& font, bool bold, int pixelSize);
    float Measure(const std::string& font, const TextRun& run, int pixelSize, std::string_view text);
    Metrics MetricsOf(const std::string& font, bool bold, int pixelSize);
    TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& style, float wrapWidth, float scale);
    void Evict();

    std::unique_ptr<Resources> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t uses_ = 0;
};

}  // namespace felt
