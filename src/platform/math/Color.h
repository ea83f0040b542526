// An RGBA colour with float channels in [0, 1], built from bytes or parsed from an HTML code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace felt {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" is an opaque colour and "#rrggbbaa" carries its alpha; anything else is none.
    static std::optional<Color> ParseHtml(std::string_view code);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    std::uint8_t R8() const;
    std::uint8_t G8() const;
    std::uint8_t B8() const;
    std::uint8_t A8() const;
    // "#rrggbb" in lower case, the form the rich-text colour tags use.
    std::string ToHtmlRgb() const;

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace felt
