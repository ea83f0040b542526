/*
 * Converts between float channels and hex bytes; parsing gives no colour at the first bad
 * character, and writing leaves alpha out.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace felt {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the rounded value within a byte: 0.5 gives 128, and 1.7 gives 255.
std::uint8_t ToByte(float channel) { return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view code) {
    if (code.empty() || code[0] != '#' || (code.size() != 7 && code.size() != 9)) return std::nullopt;
    // Alpha starts at 255, so a code with six digits is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each i sits just before a digit pair: 0, 2 and 4, then 6 for alpha.
    for (std::size_t i = 0; i + 1 < code.size(); i += 2) {
        const int hi = HexDigit(code[i + 1]), lo = HexDigit(code[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = std::uint8_t(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint8_t Color::R8() const { return ToByte(r); }
std::uint8_t Color::G8() const { return ToByte(g); }
std::uint8_t Color::B8() const { return ToByte(b); }
std::uint8_t Color::A8() const { return ToByte(a); }

std::string Color::ToHtmlRgb() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", R8(), G8(), B8());
    return text;
}

}  // namespace felt
