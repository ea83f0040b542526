// Steps through UTF-8 text by whole characters (code points), as the caret of an input field and
// the breaking of over-long words need.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace felt {

class Utf8 {
  public:
    // The byte where the character after the one at `at` begins (the end at most).
    static std::size_t Next(std::string_view text, std::size_t at);
    // The byte where the character before `at` begins (0 at least).
    static std::size_t Previous(std::string_view text, std::size_t at);
    static std::size_t Length(std::string_view text);
    // Only well-formed characters that are not control characters; anything else is dropped.
    static std::string Printable(std::string_view text);
};

}  // namespace felt
