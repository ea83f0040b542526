/*
 * Walks and filters UTF-8 bytes with two degrees of strictness. Next, Previous and Length look
 * only at the continuation bits, so malformed text can be stepped through too; Printable decodes
 * each character in full and keeps what passes.
 */
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace felt {

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed character at `at`, or 0 when it is not one.
std::size_t CharacterLength(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (c < 0x80) {
        code = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) length = 2, code = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) length = 3, code = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) length = 4, code = c & 0x07;
    else return 0;
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto d = static_cast<unsigned char>(text[at + i]);
        if (!Continuation(d)) return 0;
        code = (code << 6) | (d & 0x3F);
    }
    // The smallest code each length may carry, indexed by length. C3 A9 gives 0xE9 and passes; C0
    // 80 gives 0, below 0x80, and is refused as overlong, as are surrogates.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

std::size_t Utf8::Next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && Continuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

std::size_t Utf8::Previous(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    at = std::min(at, text.size()) - 1;
    while (at > 0 && Continuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = Next(text, at)) ++count;
    return count;
}

std::string Utf8::Printable(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = CharacterLength(text, at, code);
        if (length == 0) {
            // Only one byte is skipped, so a good character right after a broken lead byte
            // survives: E2 41 keeps the 41.
            ++at;
            continue;
        }
        if (code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0)) kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

}  // namespace felt
