#include "CourtPanel.h"

#include "CardFrame.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
constexpr double LEFT = 56;
constexpr double TOP = 44;
constexpr double WIDTH = CardFrame::WIDTH - 2 * LEFT;
constexpr double HEIGHT = CardFrame::HEIGHT - 2 * TOP;
}  // namespace

void CourtPanel::Draw(cairo_t* cr, const CardStyle& style, int suit, std::string_view letter,
                      Figure::Kind figure) {
    const Color ink = style.Ink(suit);
    Frame(cr, style, ink);
    cairo_save(cr);
    Pen::RoundedRect(cr, LEFT, TOP, WIDTH, HEIGHT, 8);
    cairo_clip(cr);
    CardFrame::Mirrored(cr, [&] { Half(cr, style, suit, letter, figure); });
    cairo_restore(cr);
    // The line between the two halves, as on printed court cards.
    cairo_new_path(cr);
    cairo_move_to(cr, LEFT + 6, CardFrame::HEIGHT / 2.0 + 14);
    cairo_line_to(cr, LEFT + WIDTH - 6, CardFrame::HEIGHT / 2.0 - 14);
    Pen::Use(cr, Pen::WithAlpha(ink, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void CourtPanel::Frame(cairo_t* cr, const CardStyle& style, Color ink) {
    cairo_new_path(cr);
    Pen::RoundedRect(cr, LEFT, TOP, WIDTH, HEIGHT, 8);
    Pen::Use(cr, style.panel);
    cairo_fill_preserve(cr);
    Pen::Use(cr, style.golden ? style.accent : ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, LEFT + 5, TOP + 5, WIDTH - 10, HEIGHT - 10, 5);
    Pen::Use(cr, Pen::WithAlpha(style.accent, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void CourtPanel::Half(cairo_t* cr, const CardStyle& style, int suit, std::string_view letter,
                      Figure::Kind figure) {
    const Color ink = style.Ink(suit);
    const Color line = style.golden ? Pen::Hex(0x0d0b0f) : style.black;
    const Color jewel = SuitGlyph::IsRed(suit) ? style.red : style.accentDeep;
    const double cx = CardFrame::WIDTH / 2.0;
    Figure::Draw(cr, figure, cx, TOP + 46, 74, style.accent, jewel, line);
    // The letter stays clear of the middle line, where its upside-down twin begins.
    Pen::Use(cr, ink);
    Pen::Text(cr, letter, cx, TOP + 102, 50, Pen::Font::SerifBold);
    SuitGlyph::Fill(cr, suit, LEFT + 24, TOP + 102, 22);
    SuitGlyph::Fill(cr, suit, LEFT + WIDTH - 24, TOP + 102, 22);
}

}  // namespace felt
