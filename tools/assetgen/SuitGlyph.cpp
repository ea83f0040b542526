/*
 * Builds the suit outlines in a unit box round the origin and lets the context's matrix size, turn
 * and move them. Path only appends to the current path, leaving the painting to its caller, while
 * Fill drops any older path first and paints with the source already set.
 */
#include "SuitGlyph.h"

#include <numbers>
#include <utility>

namespace felt {

void SuitGlyph::Path(cairo_t* cr, int suit, double cx, double cy, double size, bool upsideDown) {
    cairo_save(cr);
    // Cairo applies these to a point in reverse order: scaled, turned about the symbol's own
    // centre, then moved. At size 46 the diamond's corner at x = 0.38 lands about 17.5 pixels from
    // cx.
    cairo_translate(cr, cx, cy);
    if (upsideDown) cairo_rotate(cr, std::numbers::pi);
    cairo_scale(cr, size, size);
    switch (suit) {
        case 0:
            Club(cr);
            break;
        case 1:
            Diamond(cr);
            break;
        case 2:
            Heart(cr);
            break;
        default:
            Spade(cr);
            break;
    }
    // The path is not part of the saved state and its points are already transformed, so the
    // outline survives the restore.
    cairo_restore(cr);
}

void SuitGlyph::Fill(cairo_t* cr, int suit, double cx, double cy, double size, bool upsideDown) {
    cairo_new_path(cr);
    Path(cr, suit, cx, cy, size, upsideDown);
    cairo_fill(cr);
}

void SuitGlyph::Club(cairo_t* cr) {
    constexpr double r = 0.215;
    constexpr double full = 2 * std::numbers::pi;
    // Three leaves and a joining disc, all turning the same way so that they fill as one shape.
    for (const auto& [x, y] : {std::pair{0.0, -0.255}, std::pair{-0.255, 0.075}, std::pair{0.255, 0.075}}) {
        // Without a new sub-path, cairo_arc would add a line from the current point to the start
        // of the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, full);
        cairo_close_path(cr);
    }
    // The leaves stop about 0.04 to 0.05 short of the centre, and this disc covers that gap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.0, 0.13, 0, full);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.05, 0.05);
    cairo_curve_to(cr, -0.05, 0.3, -0.12, 0.43, -0.22, 0.5);
    cairo_line_to(cr, 0.22, 0.5);
    cairo_curve_to(cr, 0.12, 0.43, 0.05, 0.3, 0.05, 0.05);
    cairo_close_path(cr);
}

void SuitGlyph::Diamond(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.25, -0.14, 0.38, 0);
    cairo_curve_to(cr, 0.25, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.25, 0.14, -0.38, 0);
    cairo_curve_to(cr, -0.25, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void SuitGlyph::Heart(cairo_t* cr) {
    // Runs from the notch down the left side to the tip, then up the right through mirrored
    // points. The control points at x = -0.52 and 0.52 lie outside the unit box, but the curves
    // stay inside it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.25);
    cairo_curve_to(cr, -0.04, -0.46, -0.24, -0.5, -0.35, -0.46);
    cairo_curve_to(cr, -0.5, -0.4, -0.52, -0.22, -0.48, -0.1);
    cairo_curve_to(cr, -0.42, 0.1, -0.18, 0.26, 0, 0.48);
    cairo_curve_to(cr, 0.18, 0.26, 0.42, 0.1, 0.48, -0.1);
    cairo_curve_to(cr, 0.52, -0.22, 0.5, -0.4, 0.35, -0.46);
    cairo_curve_to(cr, 0.24, -0.5, 0.04, -0.46, 0, -0.25);
    cairo_close_path(cr);
}

void SuitGlyph::Spade(cairo_t* cr) {
    // Body and stem are one closed outline; a point changed on one side needs the same change to
    // its mirror image.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.16, -0.28, 0.46, -0.12, 0.48, 0.1);
    cairo_curve_to(cr, 0.5, 0.3, 0.3, 0.4, 0.14, 0.34);
    cairo_curve_to(cr, 0.09, 0.32, 0.06, 0.28, 0.04, 0.24);
    cairo_curve_to(cr, 0.05, 0.36, 0.12, 0.45, 0.22, 0.5);
    cairo_line_to(cr, -0.22, 0.5);
    cairo_curve_to(cr, -0.12, 0.45, -0.05, 0.36, -0.04, 0.24);
    cairo_curve_to(cr, -0.06, 0.28, -0.09, 0.32, -0.14, 0.34);
    cairo_curve_to(cr, -0.3, 0.4, -0.5, 0.3, -0.48, 0.1);
    cairo_curve_to(cr, -0.46, -0.12, -0.16, -0.28, 0, -0.5);
    cairo_close_path(cr);
}

}  // namespace felt
