/*
 * Paints a menu tab card or window into a new cairo picture and hands it back by move. Card and
 * Window work from back to front: body, title band over its top, lettering, then an inset panel
 * with the ornaments, so the order of calls decides what stays visible. The private helpers share
 * nothing but the cairo context, and each sets its own colour before drawing.
 */
#include "MenuPainter.h"

#include <numbers>

#include "MenuIcon.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
constexpr double CARD_RADIUS = 26;
constexpr double CARD_BAND = 100;  // tabs stand 1.8 units apart: the label must fit this band
constexpr double WINDOW_RADIUS = 30;
constexpr double WINDOW_BAND = 92;
}  // namespace

void MenuPainter::Body(cairo_t* cr, double w, double h, double radius, const MenuTheme& theme) {
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 0, 0, w, h, radius);
    Pen::UseVertical(cr, theme.bodyTop, theme.bodyBottom, 0, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, radius - 2);
    Pen::Use(cr, theme.edge);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void MenuPainter::Band(cairo_t* cr, double w, double height, double radius, const MenuTheme& theme) {
    cairo_save(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 5, 5, w - 10, height * 2, radius - 4);
    // Under the even-odd rule the area inside both shapes drops out of the clip. With height 100
    // the rounded shape spans y 5 to 205 and the rectangle 100 to 300, so the fill below shows
    // only from 5 to 100: round corners above, a straight edge beneath.
    cairo_rectangle(cr, 0, height, w, height * 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 5, 5, w - 10, height * 2, radius - 4);
    Pen::UseVertical(cr, theme.bandTop, theme.bandBottom, 5, height);
    cairo_fill(cr);
    // Lifts the clip before the dividing line is drawn; that line straddles the clip's lower edge
    // and would lose its lower half.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 5, height);
    cairo_line_to(cr, w - 5, height);
    Pen::Use(cr, theme.edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void MenuPainter::Suits(cairo_t* cr, double cx, double cy, double size, double gap, Color colour) {
    Pen::Use(cr, colour);
    // Offsets of -1.5, -0.5, 0.5 and 1.5 gaps keep the row centred on cx; a gap of 52 gives -78,
    // -26, 26 and 78.
    for (int suit = 0; suit < 4; ++suit) SuitGlyph::Fill(cr, suit, cx + (suit - 1.5) * gap, cy, size);
}

Picture MenuPainter::Card(Constants::UIStyle style, Constants::UILanguage language,
                          const MenuTable::Sprite& card) {
    const MenuTheme theme = MenuTheme::For(style);
    Picture picture(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = picture.Context();
    Body(cr, CARD_WIDTH, CARD_HEIGHT, CARD_RADIUS, theme);
    Band(cr, CARD_WIDTH, CARD_BAND, CARD_RADIUS, theme);
    Pen::Use(cr, theme.title);
    const bool logo = card.icon == MenuTable::Icon::Logo;
    Pen::FittedText(cr, MenuTable::Title(card, language), CARD_WIDTH / 2.0, CARD_BAND / 2 + 2, logo ? 56 : 44,
                    CARD_WIDTH - 48, logo ? Pen::Font::SerifBold : Pen::Font::SansBold);
    // The pictogram fills a framed panel down to the row of suits at the foot of the card.
    constexpr double margin = 22, foot = 78;
    const double panelTop = CARD_BAND + margin, panelBottom = CARD_HEIGHT - foot;
    cairo_new_path(cr);
    Pen::RoundedRect(cr, margin, panelTop, CARD_WIDTH - 2 * margin, panelBottom - panelTop, 16);
    Pen::Use(cr, theme.inset);
    // Keeps the path, so the stroke below outlines the same panel.
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::WithAlpha(theme.edge, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The panel runs from y 122 to 462, which puts the pictogram's centre at 296, 4 below the
    // middle.
    MenuIcon::Draw(cr, card.icon, CARD_WIDTH / 2.0, (panelTop + panelBottom) / 2 + 4, 236, theme);
    Suits(cr, CARD_WIDTH / 2.0, CARD_HEIGHT - foot / 2 - 4, 30, 52, Pen::WithAlpha(theme.ink, 0.45));
    return picture;
}

Picture MenuPainter::Window(Constants::UIStyle style, Constants::UILanguage language,
                            const MenuTable::Sprite& window, int height) {
    const MenuTheme theme = MenuTheme::For(style);
    Picture picture(WINDOW_WIDTH, height);
    cairo_t* cr = picture.Context();
    Body(cr, WINDOW_WIDTH, height, WINDOW_RADIUS, theme);
    Band(cr, WINDOW_WIDTH, WINDOW_BAND, WINDOW_RADIUS, theme);
    const bool logo = window.icon == MenuTable::Icon::Logo;
    Pen::Use(cr, theme.title);
    // The title may take 560 of the 900 units, leaving 170 free on each side for the pictogram and
    // the suits.
    Pen::FittedText(cr, MenuTable::Title(window, language), WINDOW_WIDTH / 2.0, WINDOW_BAND / 2 + 3,
                    logo ? 58 : 46, WINDOW_WIDTH - 340, logo ? Pen::Font::SerifBold : Pen::Font::SansBold);
    // The page's pictogram at the left of the band, the four suits at its right.
    MenuTheme onBand = theme;
    // Only the copy is recoloured; the panel and the tagline below still need the body's own ink
    // and edge.
    onBand.ink = theme.title;
    onBand.edge = theme.title;
    // A disc in the band's lettering colour takes its sign in the band's own colour.
    onBand.sign = Pen::Mix(theme.bandTop, theme.bandBottom, 0.5);
    MenuIcon::Draw(cr, window.icon, 66, WINDOW_BAND / 2 + 4, 64, onBand);
    Suits(cr, WINDOW_WIDTH - 92, WINDOW_BAND / 2 + 3, 18, 26, Pen::WithAlpha(theme.title, 0.8));
    // The panel for the controls, set a little into the body.
    cairo_new_path(cr);
    // The panel ends 24 above the bottom, matching its side margins: at height 540 it spans y 112
    // to 516. The height must stay above 136 or nothing is left for it.
    Pen::RoundedRect(cr, 24, WINDOW_BAND + 20, WINDOW_WIDTH - 48, height - WINDOW_BAND - 44, 18);
    Pen::Use(cr, theme.inset);
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::WithAlpha(theme.edge, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Has to follow the panel, whose fill would otherwise cover it: y 144 lies inside.
    if (logo) Tagline(cr, language, WINDOW_WIDTH / 2.0, WINDOW_BAND + 52, theme);
    return picture;
}

void MenuPainter::Tagline(cairo_t* cr, Constants::UILanguage language, double cx, double cy,
                          const MenuTheme& theme) {
    Pen::Use(cr, theme.ink);
    Pen::Text(cr,
              language == Constants::UILanguage::French ? "Une table de cartes pour vos téléphones"
                                                        : "A card table for your phones",
              cx, cy, 26, Pen::Font::Sans);
}

}  // namespace felt
