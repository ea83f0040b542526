/*
 * Paints a bar in the style's colours with a coloured band at its left, then sets a small emblem
 * on that band. Both public methods start from Bar and differ in the band's width and the emblem.
 */
#include "ListRowPainter.h"

#include "MenuIcon.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

Picture ListRowPainter::Bar(const MenuTheme& theme, double emblemWidth) {
    Picture picture(WIDTH, HEIGHT);
    cairo_t* cr = picture.Context();
    cairo_new_path(cr);
    // The 3-pixel outline is centred 2 pixels in, so it covers 0.5 to 3.5 and the picture's border
    // does not cut it.
    Pen::RoundedRect(cr, 2, 2, WIDTH - 4, HEIGHT - 4, 16);
    Pen::UseVertical(cr, theme.bodyTop, theme.bodyBottom, 0, HEIGHT);
    cairo_fill_preserve(cr);
    Pen::Use(cr, theme.edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A band of the title colour behind the emblem.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 8, 8, emblemWidth, HEIGHT - 16, 11);
    Pen::UseVertical(cr, theme.bandTop, theme.bandBottom, 8, HEIGHT - 8);
    cairo_fill(cr);
    return picture;
}

Picture ListRowPainter::RoomButton(Constants::UIStyle style) {
    const MenuTheme theme = MenuTheme::For(style);
    Picture picture = Bar(theme, 80);
    cairo_t* cr = picture.Context();
    // A little table with two cards: the room.
    MenuTheme onBand = theme;
    onBand.edge = theme.title;
    // The band starts at 8 and is 80 wide, so its middle is at 48.
    MenuIcon::Draw(cr, MenuTable::Icon::Table, 48, HEIGHT / 2.0, 66, onBand);
    return picture;
}

Picture ListRowPainter::DeckRow(Constants::UIStyle style) {
    const MenuTheme theme = MenuTheme::For(style);
    Picture picture = Bar(theme, 56);
    cairo_t* cr = picture.Context();
    Pen::Use(cr, theme.title);
    // The middle of the 56-wide band is 8 + 28 = 36.
    SuitGlyph::Fill(cr, 3, 36, HEIGHT / 2.0 - 16, 24);
    SuitGlyph::Fill(cr, 2, 36, HEIGHT / 2.0 + 16, 24);
    return picture;
}

}  // namespace felt
