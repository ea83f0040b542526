// The five card backs, one per deck folder and each unlike the others at a glance: a red lattice
// on white (Classic), gold filigree on black (Golden), a red oval on black (four colours), blue
// with white dots (tarot) and a gold sun on deep violet (golden tarot).
#pragma once

#include <cairo.h>

#include "CardFace.h"
#include "Picture.h"

namespace felt {

class CardBackPainter {
  public:
    static Picture Paint(CardFace::Family family);

  private:
    static Picture Classic();
    static Picture Golden();
    static Picture Colours();
    static Picture TarotClassic();
    static Picture TarotGolden();
    // Diagonal lines both ways over the area inside `inset`, `step` pixels apart.
    static void Lattice(cairo_t* cr, double inset, double step);
};

}  // namespace felt
