/*
 * Draws small symbols from cairo paths whose measures are all fractions of the given size, so they
 * scale freely. People builds its pair from Person, and History takes its arrow from Pen. The
 * caller sets the colour beforehand.
 */
#include "PanelIcon.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Pen.h"

namespace felt {

namespace {
constexpr double PI = std::numbers::pi;
}  // namespace

void PanelIcon::Person(cairo_t* cr, double cx, double cy, double size) {
    // Drops any path left on the context; the arc would otherwise be joined to its last point by a
    // line.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - size * 0.2, size * 0.2, 0, 2 * PI);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.4, cy + size * 0.42);
    // The shoulders peak at cy + 0.12 * size, midway along the curve, while the head ends at cy,
    // which leaves a neck gap. Closing the path draws the flat base.
    cairo_curve_to(cr, cx - size * 0.4, cy + size * 0.02, cx + size * 0.4, cy + size * 0.02, cx + size * 0.4,
                   cy + size * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PanelIcon::People(cairo_t* cr, double cx, double cy, double size) {
    // The one behind stands a little higher and is cut free of the one in front by a gap.
    cairo_push_group(cr);
    Person(cr, cx + size * 0.16, cy - size * 0.06, size * 0.72);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, size * 0.08);
    cairo_new_path(cr);
    cairo_arc(cr, cx - size * 0.12, cy - size * 0.08, size * 0.2, 0, 2 * PI);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.44, cy + size * 0.44);
    cairo_curve_to(cr, cx - size * 0.44, cy + size * 0.06, cx + size * 0.2, cy + size * 0.06, cx + size * 0.2,
                   cy + size * 0.44);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the cut and after the restore, so that this figure is neither erased nor painted
    // with the clear operator.
    Person(cr, cx - size * 0.12, cy + size * 0.06, size * 0.8);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void PanelIcon::History(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.34;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A dial open at the upper left, where the arrow turns back.
    cairo_new_path(cr);
    // The arc sweeps 1.74 pi, about 313 degrees, and leaves a gap of about 47.
    Pen::ArcArrow(cr, cx, cy, r, -PI * 0.62, PI * 1.12, size * 0.075);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 0.6);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.3);
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PanelIcon::Share(cairo_t* cr, double cx, double cy, double size) {
    const double dot = size * 0.13;
    const double left = cx - size * 0.26, right = cx + size * 0.24;
    const double top = cy - size * 0.28, bottom = cy + size * 0.28;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, right, top);
    cairo_line_to(cr, left, cy);
    cairo_line_to(cr, right, bottom);
    cairo_set_line_width(cr, size * 0.07);
    cairo_stroke(cr);
    // The dots come after the lines and cover their ends.
    for (const auto& [x, y] : {std::pair{right, top}, std::pair{left, cy}, std::pair{right, bottom}}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, dot, 0, 2 * PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace felt
