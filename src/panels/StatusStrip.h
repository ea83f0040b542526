// A line of status over the table on the message strip's plate ("Reconnecting…", a deck on its
// way): its own width where the screen is wide enough, the screen's less a margin where not, at a
// height given as a share of the screen. The covers that show one build it here alike.
#pragma once

#include <string>

namespace felt {

class Canvas;
class Text;

class StatusStrip {
  public:
    // Adds the strip to the canvas root at `heightShare` of the screen (0 bottom, 1 top) and
    // returns its text, empty.
    static Text& Build(Canvas& canvas, const std::string& name, float heightShare, const std::string& style);
};

}  // namespace felt
