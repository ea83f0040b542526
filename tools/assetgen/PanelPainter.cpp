#include "PanelPainter.h"

#include <cmath>

#include "PanelIcon.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

using Kind = PanelPictures::Kind;

PanelPainter::Theme PanelPainter::ThemeOf(Constants::UIStyle style) {
    const MenuTheme menu = MenuTheme::For(style);
    Theme theme;
    theme.buttonTop = menu.bandTop;
    theme.buttonBottom = menu.bandBottom;
    theme.icon = menu.title;
    if (style == Constants::UIStyle::Golden) {
        theme.bodyTop = Pen::Hex(0x2a2731);
        theme.bodyBottom = Pen::Hex(0x141217);
        theme.row = Pen::Hex(0x34303d);
        theme.edge = menu.edge;
    } else {
        // The light style's parchment would swallow white and pale player colours: its panels
        // are a deep wine with a parchment edge instead.
        theme.bodyTop = Pen::Hex(0x3b1c21);
        theme.bodyBottom = Pen::Hex(0x1f0d10);
        theme.row = Pen::Hex(0x4a262b);
        theme.edge = Pen::Hex(0xe9dcc0);
    }
    return theme;
}

int PanelPainter::Density(Kind kind) {
    // Gives 2 pixels per unit for the history panel and the message strip, 4 for all other kinds.
    return kind == Kind::History || kind == Kind::MessageStrip ? PIXELS_PER_UNIT / 2 : PIXELS_PER_UNIT;
}

Picture PanelPainter::Blank(Kind kind) {
    const PanelPictures::Size size = PanelPictures::SizeOf(kind);
    const int density = Density(kind);
    // Rounded to whole pixels, so painters take their measures from the finished picture and not
    // from the unit size.
    return Picture(int(std::lround(size.width * density)), int(std::lround(size.height * density)));
}

void PanelPainter::Body(cairo_t* cr, double w, double h, double radius, const Theme& theme) {
    // The edge is 3 percent of the height but at least 2 pixels: a height of 200 gives 6, a height
    // of 40 gives 2 instead of 1.2.
    const double line = std::max(2.0, h * 0.03);
    cairo_new_path(cr);
    // A stroke lies half on each side of its path. Moving the path in by half a line keeps the
    // whole edge inside the picture.
    Pen::RoundedRect(cr, line / 2, line / 2, w - line, h - line, radius);
    Pen::UseVertical(cr, theme.bodyTop, theme.bodyBottom, 0, h);
    // Keeps the path for the stroke that follows; a plain fill would discard it.
    cairo_fill_preserve(cr);
    Pen::Use(cr, theme.edge);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

Picture PanelPainter::Entry(const Theme& theme) {
    Picture picture = Blank(Kind::Entry);
    cairo_t* cr = picture.Context();
    const double w = picture.Width(), h = picture.Height();
    // Rows stand one above the other without a gap: each keeps a margin of its own.
    cairo_new_path(cr);
    // Two stacked rows have 12 pixels between their plates, or 9 between the edge lines, which
    // reach 1.5 pixels outwards. These margins are plain pixels, so they do not follow a change of
    // PIXELS_PER_UNIT.
    Pen::RoundedRect(cr, 4, 6, w - 8, h - 12, (h - 12) * 0.3);
    Pen::Use(cr, theme.row);
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::WithAlpha(theme.edge, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A small suit at the right end, under the card count, marks the number as cards.
    Pen::Use(cr, Pen::WithAlpha(theme.edge, 0.3));
    SuitGlyph::Fill(cr, 3, w - 30, h / 2, h * 0.28);
    return picture;
}

Picture PanelPainter::Button(Kind kind, const Theme& theme) {
    Picture picture = Blank(kind);
    cairo_t* cr = picture.Context();
    // The width serves as the side for everything below, so the kind's size has to be square.
    const double s = picture.Width();
    const double line = s * 0.035;
    cairo_new_path(cr);
    // Set in by a full line, which leaves half a line transparent around the stroked edge.
    Pen::RoundedRect(cr, line, line, s - 2 * line, s - 2 * line, s * 0.22);
    Pen::UseVertical(cr, theme.buttonTop, theme.buttonBottom, 0, s);
    cairo_fill_preserve(cr);
    Pen::Use(cr, theme.edge);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The icons fill with the current source, so this has to come before they are drawn.
    Pen::Use(cr, theme.icon);
    const double icon = s * 0.62;
    if (kind == Kind::PlayersButton) PanelIcon::People(cr, s / 2, s / 2, icon);
    if (kind == Kind::HistoryButton) PanelIcon::History(cr, s / 2, s / 2, icon);
    if (kind == Kind::ShareButton) PanelIcon::Share(cr, s / 2, s / 2, icon);
    return picture;
}

Picture PanelPainter::History(const Theme& theme) {
    Picture picture = Blank(Kind::History);
    cairo_t* cr = picture.Context();
    const double w = picture.Width(), h = picture.Height();
    Body(cr, w, h, h * 0.06, theme);
    // Four faint suits in the lower right corner, behind the text.
    Pen::Use(cr, Pen::WithAlpha(theme.edge, 0.08));
    // Offsets are counted from the right edge in panel heights, from 0.42 for the first suit to
    // 0.15 for the last, so the group keeps to the corner at any panel width.
    for (int suit = 0; suit < 4; ++suit)
        SuitGlyph::Fill(cr, suit, w - h * (0.42 - suit * 0.09), h * 0.9, h * 0.06);
    return picture;
}

Picture PanelPainter::Paint(Kind kind, Constants::UIStyle style) {
    const Theme theme = ThemeOf(style);
    switch (kind) {
        case Kind::Entry:
            return Entry(theme);
        case Kind::PlayersButton:
        case Kind::HistoryButton:
        case Kind::ShareButton:
            return Button(kind, theme);
        case Kind::History:
            return History(theme);
        // These kinds need only the plain body, painted after the switch.
        case Kind::Header:
        case Kind::MessageStrip:
            break;
    }
    Picture picture = Blank(kind);
    Body(picture.Context(), picture.Width(), picture.Height(), picture.Height() * 0.22, theme);
    return picture;
}

Picture PanelPainter::Ring(double w, double h, double radius, double width) {
    Picture picture(int(std::lround(w)), int(std::lround(h)));
    cairo_t* cr = picture.Context();
    // A hard ring with a softer glow inside it, all white so the tint gives the colour.
    for (int pass = 0; pass < 4; ++pass) {
        // Insets run 0.5, 1.3, 2.1 and 2.9 line widths. Steps of 0.8 make neighbouring strokes
        // overlap, so no gap shows between them.
        const double inset = width / 2 + pass * width * 0.8;
        cairo_new_path(cr);
        // The radius shrinks more slowly than the rectangle and stops at 1, so it cannot reach
        // zero or go negative.
        Pen::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::max(1.0, radius - inset / 2));
        // Opacity falls from 1 to 0.35, 0.175 and about 0.117; the first pass is set apart because
        // it would divide by zero.
        cairo_set_source_rgba(cr, 1, 1, 1, pass == 0 ? 1.0 : 0.35 / pass);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    return picture;
}

Picture PanelPainter::EntryHighlight() {
    const auto size = PanelPictures::ENTRY_HIGHLIGHT_SIZE;
    const double w = size.width * PIXELS_PER_UNIT, h = size.height * PIXELS_PER_UNIT;
    const double rim = PIXELS_PER_UNIT * 2.5, radius = 6 * PIXELS_PER_UNIT;
    Picture picture(int(std::lround(w)), int(std::lround(h)));
    cairo_t* cr = picture.Context();
    // A lit row, not a hairline: a solid rim, a glow that fills in from it and an even wash
    // over the whole row. The middle, where the name is, stays dark enough for a name in any
    // player's colour to read over it.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, rim / 2, rim / 2, w - rim, h - rim, radius);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    constexpr int kGlowPasses = 6;
    for (int pass = kGlowPasses; pass >= 0; --pass) {
        const double inset = rim / 2 + pass * rim * 0.6;
        cairo_new_path(cr);
        Pen::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::max(1.0, radius - inset / 2));
        cairo_set_source_rgba(cr, 1, 1, 1, pass == 0 ? 1.0 : 0.4 * (1 - double(pass) / kGlowPasses));
        cairo_set_line_width(cr, rim);
        cairo_stroke(cr);
    }
    return picture;
}

Picture PanelPainter::ButtonHighlight() {
    const auto size = PanelPictures::BUTTON_HIGHLIGHT_SIZE;
    // The factor 0.22 is the one Button uses for its corners; change both together so that the
    // ring keeps the button's shape.
    return Ring(size.width * PIXELS_PER_UNIT, size.height * PIXELS_PER_UNIT,
                size.width * PIXELS_PER_UNIT * 0.22, PIXELS_PER_UNIT * 1.5);
}

}  // namespace felt
