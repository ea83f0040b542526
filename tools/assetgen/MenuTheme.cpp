/*
 * Fills a complete colour set for one style and returns it by value, so callers may alter their
 * copy. Golden has its own branch, and any other style value gets the light set.
 */
#include "MenuTheme.h"

#include "Pen.h"

namespace felt {

MenuTheme MenuTheme::For(Constants::UIStyle style) {
    MenuTheme theme;
    if (style == Constants::UIStyle::Golden) {
        theme.bodyTop = Pen::Hex(0x2a2731);
        theme.bodyBottom = Pen::Hex(0x141217);
        theme.inset = Pen::Hex(0x0f0e12, 0.55);
        theme.edge = Pen::Hex(0xd4af37);
        theme.bandTop = Pen::Hex(0xf0d27a);
        theme.bandBottom = Pen::Hex(0xa7812a);
        theme.title = Pen::Hex(0x17141b);
        theme.ink = Pen::Hex(0xd9b64a);
        theme.soft = Pen::Hex(0xd4af37, 0.14);
        theme.paper = Pen::Hex(0x1f1c24);
        theme.red = Pen::Hex(0xf0937a);
        // On Golden's dark paper the "black" print has to be light to be readable, hence a pale
        // gold.
        theme.black = Pen::Hex(0xe8c66e);
    } else {
        theme.bodyTop = Pen::Hex(0xfbf6ea);
        theme.bodyBottom = Pen::Hex(0xeee3c9);
        theme.inset = Pen::Hex(0xffffff, 0.55);
        theme.edge = Pen::Hex(0x7e1b25);
        theme.bandTop = Pen::Hex(0xa82331);
        theme.bandBottom = Pen::Hex(0x74141f);
        theme.title = Pen::Hex(0xfff6e3);
        theme.ink = Pen::Hex(0x8e1b27);
        theme.soft = Pen::Hex(0x8e1b27, 0.09);
        theme.paper = Pen::Hex(0xfffdf7);
        theme.red = Pen::Hex(0xc8102e);
        theme.black = Pen::Hex(0x1b1b22);
    }
    // Copied after both branches, since it needs the paper colour that the chosen branch has just
    // set.
    theme.sign = theme.paper;
    return theme;
}

}  // namespace felt
