// Reads the rich-text tags of a label into runs of one style: <color=#rrggbb> (or #rrggbbaa),
// <size=N> and <b>, each closed by its </...> and nested freely. A closing tag ends the innermost
// open tag of its kind. Anything else that looks like a tag (an unknown name, a bad colour, a
// closing tag with nothing open) stays in the text as it was written, so a player name with
// angle brackets shows as typed. Sizes are bounded, so that no name can ask for a huge font.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

namespace felt {

class RichText {
  public:
    static constexpr float kMaxSize = 200;

    // `base` gives the style outside every tag (its text is ignored).
    static std::vector<TextRun> Parse(std::string_view markup, const TextRun& base);
    // The whole text as one run, tags and all.
    static std::vector<TextRun> Plain(std::string_view text, const TextRun& base);
};

}  // namespace felt
