// The lines of a deck.txt (and of a deck's manifest): `key = value`, blank lines and lines that
// start with '#' skipped, space around key and value dropped. A value of several parts separates
// them with '|' ("card = queen.png | Queen of roses | 2").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace felt {

class DeckText {
  public:
    struct Line {
        int number = 0;
        std::string key;
        std::string value;
    };
    // False with `error` ("line 3: ...") for a line without '=' or with an empty key, or for
    // bytes that are not text.
    static bool Parse(std::string_view text, std::vector<Line>& lines, std::string& error);
    // The parts of a value, each without the space around it.
    static std::vector<std::string> Split(std::string_view value);
    static std::string Trim(std::string_view text);
};

}  // namespace felt
