/*
 * Paints the court panel from back to front: background and border, then the figure's half and its
 * turned copy inside a rounded clip, and last the parting line over their seam. Border and clip
 * use the same rectangle and corner radius, so the figure stays within the panel's outline.
 */
#include "CourtPanel.h"

#include "CardFrame.h"
#include "Pen.h"

namespace felt {

namespace {
constexpr double LEFT = 56;
constexpr double TOP = 44;
constexpr double WIDTH = CardFrame::WIDTH - 2 * LEFT;
constexpr double HEIGHT = CardFrame::HEIGHT - 2 * TOP;
// How far the parting line rises from the panel's left edge to its right one, each side of the middle.
constexpr double SLANT = 14.6;
}  // namespace

void CourtPanel::Draw(cairo_t* cr, const CardStyle& style, int suit, CourtFigure::Rank rank) {
    const Color ink = style.Ink(suit);
    Frame(cr, style, ink);
    cairo_save(cr);
    Pen::RoundedRect(cr, LEFT, TOP, WIDTH, HEIGHT, 8);
    // A clip can only shrink, so the save and restore around it are what lift it again before the
    // parting line is drawn.
    cairo_clip(cr);
    CardFrame::Mirrored(cr, [&] { Half(cr, style, suit, rank); });
    cairo_restore(cr);
    // The line between the two halves, as on printed court cards.
    cairo_new_path(cr);
    cairo_move_to(cr, LEFT, CardFrame::HEIGHT / 2.0 + SLANT);
    cairo_line_to(cr, LEFT + WIDTH, CardFrame::HEIGHT / 2.0 - SLANT);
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

void CourtPanel::Half(cairo_t* cr, const CardStyle& style, int suit, CourtFigure::Rank rank) {
    const double middle = CardFrame::HEIGHT / 2.0;
    cairo_save(cr);
    cairo_new_path(cr);
    // Reaches 2 units past the panel at the top and sides, leaving those edges to the rounded
    // clip. The slanted edge passes through the card's centre, so a half turn maps it onto itself
    // and the halves meet there.
    cairo_move_to(cr, LEFT - 2, TOP - 2);
    cairo_line_to(cr, LEFT + WIDTH + 2, TOP - 2);
    cairo_line_to(cr, LEFT + WIDTH + 2, middle - SLANT);
    cairo_line_to(cr, LEFT - 2, middle + SLANT);
    cairo_close_path(cr);
    cairo_clip(cr);
    CourtFigure::Draw(cr, style, rank, suit, CardFrame::WIDTH / 2.0, TOP, middle);
    cairo_restore(cr);
}

}  // namespace felt
