// The bust of a court card's figure, drawn in the upper half of the court panel: robe and collar,
// a face with its hair and beard, the headwear of its rank and the object it holds. The panel
// prints it twice, head to foot. Each rank and suit has its own design (colours, hair, object,
// the side it is held on), and the dark golden style paints the same designs in gold on black.
#pragma once

#include <cairo.h>

#include "CardStyle.h"

namespace felt {

class CourtFigure {
  public:
    enum class Rank { Jack, Cavalier, Queen, King };

    // `cx` is the panel's centre line, `top` its upper edge and `middle` the line between the halves.
    static void Draw(cairo_t* cr, const CardStyle& style, Rank rank, int suit, double cx, double top,
                     double middle);

  private:
    // The colours of one design, taken from the card style and the suit.
    struct Palette {
        Color robe;
        Color band;
        Color trim;   // gold of the ornaments and the crown
        Color skin;
        Color hair;
        Color white;  // collar, ermine and pearls
        Color line;
        Color lips;
        Color coat;  // the cavalier's horse
        Color wood;  // shafts and stems, seen against the panel
    };
    enum class Held { Sceptre, Sword, Axe, Flower, Halberd, Spear, Lance };

    static Palette PaletteOf(const CardStyle& style, Rank rank, int suit);
    static Held HeldBy(Rank rank, int suit);

    static void Robe(cairo_t* cr, const Palette& p, Rank rank, double middle);
    static void Hair(cairo_t* cr, const Palette& p, Rank rank, int suit, bool behind);
    static void Face(cairo_t* cr, const Palette& p, Rank rank, int suit);
    static void Headwear(cairo_t* cr, const Palette& p, Rank rank);
    // `x` is where the hand holds it; its sign says on which side.
    static void Object(cairo_t* cr, const Palette& p, Held held, double x, double middle);
    static void Horse(cairo_t* cr, const Palette& p, double middle);

    static void Shape(cairo_t* cr, Color fill, Color line);
};

}  // namespace felt
