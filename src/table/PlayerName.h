// The name a player chose, as the host keeps it: plain text that the table can show anywhere.
#pragma once

#include <string>
#include <string_view>

namespace felt {

struct PlayerName {
    static constexpr std::size_t kMaxCharacters = 24;

    // Without the rich-text delimiters '<' and '>', control characters and invisible format
    // characters (direction overrides, zero-width characters), cut to kMaxCharacters characters
    // (not bytes); `fallback` when nothing is left. `text` is UTF-8.
    static std::string Clean(std::string_view text, std::string_view fallback);
};

}  // namespace felt
