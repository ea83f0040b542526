/*
 * Holds the two fixed palettes the painters draw with, and picks a suit's ink from whichever one
 * it is called on.
 */
#include "CardStyle.h"

#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

// `golden` keeps its default of false, so CardFrame::Blank adds no inner accent line.
CardStyle CardStyle::Classic() {
    CardStyle style;
    style.paperTop = Pen::Hex(0xfffdf7);
    style.paperBottom = Pen::Hex(0xf3eee1);
    style.edge = Pen::Hex(0xa8a191);
    style.red = Pen::Hex(0xc8102e);
    style.black = Pen::Hex(0x1b1b22);
    style.accent = Pen::Hex(0xe0a92e);
    style.accentDeep = Pen::Hex(0x24428f);
    style.panel = Pen::Hex(0xf6efdc);
    return style;
}

CardStyle CardStyle::Golden() {
    CardStyle style;
    style.golden = true;
    style.paperTop = Pen::Hex(0x2c2833);
    style.paperBottom = Pen::Hex(0x131116);
    style.edge = Pen::Hex(0xc9a14a);
    style.red = Pen::Hex(0xf0937a);
    style.black = Pen::Hex(0xe8c66e);
    style.accent = Pen::Hex(0xd4af37);
    style.accentDeep = Pen::Hex(0x8c6a22);
    style.panel = Pen::Hex(0x1e1b22);
    return style;
}

// In the golden style the two inks are rose and gold, so a black suit comes out as 0xe8c66e.
Color CardStyle::Ink(int suit) const {
    return SuitGlyph::IsRed(suit) ? red : black;
}

}  // namespace felt
