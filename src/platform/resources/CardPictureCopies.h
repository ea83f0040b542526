// The pictures of an own deck's cards, as the game draws them: each PNG or JPEG file is decoded
// once and written as three PNG copies of the fixed decks' card sizes ("Cards@2x" 500x700,
// "Cards" 250x350, "Cards@0.5x" 125x175), so that no screen scales a large photograph in every
// frame. A picture's size is read from its header before anything is decoded: a small file may
// claim a huge picture, and such a claim is refused before it can ask for the memory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace felt {

class CardPictureCopies {
  public:
    struct Copy {
        std::string_view folder;
        int width;
        int height;
    };
    static constexpr std::array<Copy, 3> kCopies = {{{"Cards@2x", 500, 700}, {"Cards", 250, 350}, {"Cards@0.5x", 125, 175}}};

    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    // The size a PNG or JPEG file's header gives; none for bytes that are neither.
    static std::optional<Dimensions> Measure(std::span<const std::uint8_t> bytes);
    // Decodes the picture and writes its copies as `root`/<folder>/`stem`.png. False with `error`
    // (why, in a few words) when the bytes are no picture or a copy cannot be written.
    static bool Write(std::span<const std::uint8_t> bytes, const std::filesystem::path& root, const std::string& stem,
                      std::string& error);
};

}  // namespace felt
