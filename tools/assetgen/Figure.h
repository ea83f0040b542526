// Small emblem drawings for the picture cards: the king's crown, the queen's tiara, the jack's
// cap, the cavalier's horse, the jester of the jokers and the excuse. Each is drawn in a box of
// `size` pixels centred on (cx, cy), filled with `metal` and outlined with `line`, so that the
// same emblem serves the white and the dark card styles.
#pragma once

#include <cairo.h>

#include "platform/math/Color.h"

namespace felt {

class Figure {
  public:
    enum class Kind { Crown, Tiara, Cap, Horse };

    // `lineWidth` is in the caller's units, like `size`.
    static void Draw(cairo_t* cr, Kind kind, double cx, double cy, double size, Color metal, Color jewel,
                     Color line, double lineWidth = 2.5);
    // A jester's face under a three-horned hat with bells; `hat` and `hat2` alternate on the horns.
    static void Jester(cairo_t* cr, double cx, double cy, double size, Color hat, Color hat2, Color bells,
                       Color face, Color line);

  private:
    static void Crown(cairo_t* cr, Color metal, Color jewel, Color line);
    static void Tiara(cairo_t* cr, Color metal, Color jewel, Color line);
    static void Cap(cairo_t* cr, Color metal, Color jewel, Color line);
    static void Horse(cairo_t* cr, Color metal, Color jewel, Color line);
    static void FillAndStroke(cairo_t* cr, Color fill, Color line);
    static void Dot(cairo_t* cr, double x, double y, double r, Color fill, Color line);
};

}  // namespace felt
