/*
 * Draws the emblems as vector shapes in a space about one unit across, centred on the origin with
 * y pointing down. The two entry points, one for the crown, tiara, cap and horse and one for the
 * jester, move and scale the context, set the outline width and restore the context afterwards.
 * The shape methods rely on that setup and paint from back to front, hiding the joints of earlier
 * parts under later ones.
 */
#include "Figure.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Pen.h"

namespace felt {

// The size must not be zero, because the line width is divided by it and the scale would be
// singular. With size 100 and lineWidth 2 the width is set to 0.02 units, which the scale brings
// back to 2.
void Figure::Draw(cairo_t* cr, Kind kind, double cx, double cy, double size, Color metal, Color jewel,
                  Color line, double lineWidth) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Outlines keep their width whatever the emblem's size.
    cairo_set_line_width(cr, lineWidth / size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (kind) {
        case Kind::Crown:
            Crown(cr, metal, jewel, line);
            break;
        case Kind::Tiara:
            Tiara(cr, metal, jewel, line);
            break;
        case Kind::Cap:
            Cap(cr, metal, jewel, line);
            break;
        case Kind::Horse:
            Horse(cr, metal, jewel, line);
            break;
    }
    cairo_restore(cr);
}

// Expects a finished path and the caller's line width. The fill preserves the path for the
// outline; the stroke then consumes it, so nothing is left for the next shape.
void Figure::FillAndStroke(cairo_t* cr, Color fill, Color line) {
    Pen::Use(cr, fill);
    cairo_fill_preserve(cr);
    Pen::Use(cr, line);
    cairo_stroke(cr);
}

void Figure::Dot(cairo_t* cr, double x, double y, double r, Color fill, Color line) {
    // Without a fresh path the arc would be joined by a line to any point left over from before.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    FillAndStroke(cr, fill, line);
}

void Figure::Crown(cairo_t* cr, Color metal, Color jewel, Color line) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, 0.32);
    cairo_line_to(cr, -0.5, -0.2);
    cairo_line_to(cr, -0.24, 0.04);
    cairo_line_to(cr, 0, -0.36);
    cairo_line_to(cr, 0.24, 0.04);
    cairo_line_to(cr, 0.5, -0.2);
    cairo_line_to(cr, 0.46, 0.32);
    cairo_close_path(cr);
    FillAndStroke(cr, metal, line);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.46, 0.2, 0.92, 0.13);
    FillAndStroke(cr, Pen::Mix(metal, line, 0.25), line);
    // Each ball is centred just above its point and overlaps the tip: the middle tip lies at
    // -0.36, while its ball reaches down to -0.35.
    Dot(cr, -0.5, -0.25, 0.06, metal, line);
    Dot(cr, 0, -0.42, 0.07, metal, line);
    Dot(cr, 0.5, -0.25, 0.06, metal, line);
    for (double x : {-0.25, 0.0, 0.25}) Dot(cr, x, 0.265, 0.045, jewel, line);
}

void Figure::Tiara(cairo_t* cr, Color metal, Color jewel, Color line) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.48, 0.26);
    cairo_line_to(cr, -0.42, -0.02);
    cairo_line_to(cr, -0.27, 0.1);
    cairo_line_to(cr, -0.15, -0.14);
    cairo_line_to(cr, 0, -0.34);
    cairo_line_to(cr, 0.15, -0.14);
    cairo_line_to(cr, 0.27, 0.1);
    cairo_line_to(cr, 0.42, -0.02);
    cairo_line_to(cr, 0.48, 0.26);
    // Both control points lie above the ends, so the lower edge arches upwards, to about 0.185 in
    // the middle against 0.26 at the sides.
    cairo_curve_to(cr, 0.2, 0.16, -0.2, 0.16, -0.48, 0.26);
    cairo_close_path(cr);
    FillAndStroke(cr, metal, line);
    for (const auto& [x, y] :
         {std::pair{-0.42, -0.06}, std::pair{-0.15, -0.18}, std::pair{0.15, -0.18}, std::pair{0.42, -0.06}}) {
        Dot(cr, x, y, 0.045, Pen::Hex(0xfdfaf0), line);
    }
    cairo_new_path(cr);
    Pen::Ellipse(cr, 0, 0.02, 0.07, 0.1);
    FillAndStroke(cr, jewel, line);
}

void Figure::Cap(cairo_t* cr, Color metal, Color jewel, Color line) {
    // The feather first, so the cap covers its quill.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.12, -0.05);
    cairo_curve_to(cr, 0.2, -0.35, 0.4, -0.5, 0.58, -0.52);
    cairo_curve_to(cr, 0.5, -0.3, 0.35, -0.1, 0.22, -0.02);
    cairo_close_path(cr);
    FillAndStroke(cr, jewel, line);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, 0.12);
    cairo_curve_to(cr, -0.46, -0.22, -0.2, -0.32, 0.02, -0.3);
    cairo_curve_to(cr, 0.3, -0.28, 0.5, -0.14, 0.46, 0.12);
    cairo_close_path(cr);
    FillAndStroke(cr, Pen::Mix(jewel, line, 0.15), line);
    cairo_new_path(cr);
    // Starts at 0.08, above the dome's lower edge at 0.12, and so covers that seam.
    cairo_rectangle(cr, -0.44, 0.08, 0.88, 0.16);
    FillAndStroke(cr, metal, line);
    Dot(cr, 0, 0.16, 0.05, jewel, line);
}

void Figure::Horse(cairo_t* cr, Color metal, Color jewel, Color line) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.28, 0.5);
    cairo_line_to(cr, 0.38, 0.5);
    cairo_curve_to(cr, 0.4, 0.2, 0.34, -0.02, 0.22, -0.18);
    cairo_curve_to(cr, 0.14, -0.34, 0.02, -0.44, -0.08, -0.44);
    cairo_line_to(cr, -0.04, -0.58);
    cairo_line_to(cr, -0.18, -0.44);
    cairo_curve_to(cr, -0.34, -0.36, -0.44, -0.18, -0.5, -0.04);
    cairo_curve_to(cr, -0.53, 0.04, -0.48, 0.12, -0.4, 0.12);
    cairo_curve_to(cr, -0.3, 0.1, -0.22, 0.06, -0.12, 0.06);
    cairo_curve_to(cr, -0.18, 0.22, -0.3, 0.32, -0.28, 0.5);
    cairo_close_path(cr);
    FillAndStroke(cr, metal, line);
    // Mane along the back of the neck, and an eye.
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // t runs from 0 to 1 over the four strands, moving each one up and to the left along the
        // neck, from x = 0.26 for the first to 0.04 for the last.
        const double t = i / 3.0;
        cairo_move_to(cr, 0.2 - 0.22 * t + 0.06, -0.14 - 0.22 * t);
        cairo_line_to(cr, 0.32 - 0.22 * t + 0.06, -0.1 - 0.22 * t);
    }
    Pen::Use(cr, jewel);
    // The path is not part of the saved state, so the strands built above are still there to be
    // stroked. The restore ends the doubled width before the eye and the strap are outlined.
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    Dot(cr, -0.2, -0.24, 0.045, line, line);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.32, 0.4, 0.74, 0.1);
    FillAndStroke(cr, jewel, line);
}

// Sets its own outline of 2.5 units before scaling, where the other emblems take theirs from the
// caller.
void Figure::Jester(cairo_t* cr, double cx, double cy, double size, Color hat, Color hat2, Color bells,
                    Color face, Color line) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_set_line_width(cr, 2.5 / size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A pointed ruff under the chin, then the face with a wide smile, below the hat.
    constexpr int POINTS = 9;
    cairo_new_path(cr);
    for (int i = 0; i <= 2 * POINTS; ++i) {
        // Even steps lie on the inner radius and odd ones on the outer, giving nine points between
        // two inner ends. The angles run from 0.12 to 0.88 of a half turn; step 9 is exactly 0.5,
        // so the middle point hangs straight down to y = 0.66.
        const double angle = std::numbers::pi * (0.12 + 0.76 * i / (2 * POINTS));
        const double r = i % 2 == 0 ? 0.2 : 0.36;
        cairo_line_to(cr, r * std::cos(angle), 0.3 + r * std::sin(angle));
    }
    cairo_close_path(cr);
    FillAndStroke(cr, hat2, line);
    Dot(cr, 0, 0.28, 0.22, face, line);
    cairo_new_path(cr);
    // Angles grow clockwise on screen because y points down, so this arc passes through the bottom
    // of the circle and curves as a smile.
    cairo_arc(cr, 0, 0.28, 0.13, 0.2, std::numbers::pi - 0.2);
    Pen::Use(cr, line);
    cairo_stroke(cr);
    Dot(cr, -0.08, 0.22, 0.025, line, line);
    Dot(cr, 0.08, 0.22, 0.025, line, line);
    // Three horns: the middle one standing, the outer ones drooping (the right one is the left
    // one mirrored).
    struct Horn {
        double x0, x1, c1x, c1y, c2x, c2y, tipx, tipy, mirror;
    };
    // The middle horn comes last so that it overlaps the roots of the outer two.
    const Horn horns[] = {{-0.3, -0.06, -0.36, -0.1, -0.5, -0.28, -0.58, -0.12, 1},
                          {-0.3, -0.06, -0.36, -0.1, -0.5, -0.28, -0.58, -0.12, -1},
                          {-0.1, 0.1, -0.12, -0.2, -0.04, -0.38, 0.04, -0.48, 1}};
    for (int i = 0; i < 3; ++i) {
        const Horn& h = horns[i];
        cairo_save(cr);
        // Flips x only, so the second row can repeat the first row's numbers. The bell is drawn
        // before the restore and lands on the flipped tip, at x = 0.58 instead of -0.58.
        cairo_scale(cr, h.mirror, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, h.x0, 0.06);
        cairo_curve_to(cr, h.c1x, h.c1y, h.c2x, h.c2y, h.tipx, h.tipy);
        cairo_curve_to(cr, (h.tipx + h.x1) / 2, h.tipy + 0.06, h.x1, -0.05, h.x1, 0.06);
        cairo_close_path(cr);
        FillAndStroke(cr, i == 2 ? hat2 : hat, line);
        Dot(cr, h.tipx, h.tipy, 0.055, bells, line);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // Drawn last, from y = 0.02 to 0.12, to hide the open ends of the horns at 0.06 and the top of
    // the face.
    Pen::RoundedRect(cr, -0.32, 0.02, 0.64, 0.1, 0.04);
    FillAndStroke(cr, bells, line);
    cairo_restore(cr);
}

}  // namespace felt
