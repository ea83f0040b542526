#include "commands/PlayerName.h"

namespace felt {

namespace {
// Length of the UTF-8 sequence that starts with `lead`; the text was checked when it was read.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F are control characters too.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}
}  // namespace

std::string PlayerName::Clean(std::string_view text, std::string_view fallback) {
    std::string clean;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kMaxCharacters;) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view character = text.substr(i, length);
        i += length;
        if (character == "<" || character == ">" || IsControl(character)) continue;
        clean += character;
        ++characters;
    }
    return clean.empty() ? std::string(fallback) : clean;
}

}  // namespace felt
