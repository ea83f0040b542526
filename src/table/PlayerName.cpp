#include "table/PlayerName.h"

#include <algorithm>
#include <cstdint>

namespace felt {

namespace {
struct Range {
    char32_t first;
    char32_t last;
};

// Unicode's format characters (general category Cf: direction overrides and isolates, zero-width
// spaces and joiners, the byte order mark, invisible operators, tags) and the line and paragraph
// separators. None of them shows a glyph, and each can make one name pass for another.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Length of the UTF-8 sequence that starts with `lead`; the text was checked when it was read.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

char32_t CodePoint(std::string_view character) {
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(character[i])); };
    static constexpr char32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = byte(0) & kLeadMask[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i) point = (point << 6) | (byte(i) & 0x3F);
    return point;
}

bool IsHidden(std::string_view character) {
    const char32_t point = CodePoint(character);
    // C0 and C1 control characters, and DEL.
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return true;
    return std::any_of(std::begin(kInvisible), std::end(kInvisible),
                       [point](const Range& r) { return point >= r.first && point <= r.last; });
}
}  // namespace

std::string PlayerName::Clean(std::string_view text, std::string_view fallback) {
    std::string clean;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kMaxCharacters;) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view character = text.substr(i, length);
        i += length;
        if (character == "<" || character == ">" || IsHidden(character)) continue;
        clean += character;
        ++characters;
    }
    return clean.empty() ? std::string(fallback) : clean;
}

}  // namespace felt
