/*
 * Wraps cairo calls into helpers for colours, shapes and centred text. The shape functions and
 * TextPath only add to the current path, so the caller clears it first and then fills or strokes;
 * Text does all of this itself. Colour helpers set the context's source, which stays until it is
 * replaced. All text goes through SelectFont, which likewise leaves its font and size on the
 * context.
 */
#include "Pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "FontBook.h"

namespace felt {

Color Pen::Mix(Color a, Color b, double t) {
    // Not clamped: t = 0 gives a, t = 1 gives b, and values outside that range run past them.
    // Alpha is mixed like the other channels.
    const auto lerp = [t](float x, float y) { return float(x + (y - x) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color Pen::WithAlpha(Color c, double alpha) {
    // Replaces the old alpha and does not multiply it: 0.5 with an argument of 0.3 becomes 0.3.
    c.a = float(alpha);
    return c;
}

void Pen::Use(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Pen::UseVertical(cairo_t* cr, Color top, Color bottom, double y0, double y1) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the gradient, so only this function's is given up
    // here.
    cairo_pattern_destroy(gradient);
}

void Pen::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double quarter = std::numbers::pi / 2;
    // Starts afresh, so no line runs from an earlier point to the first corner. Cairo joins the
    // four arcs with the straight sides by itself. The radius should be at most half the shorter
    // side, or the corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void Pen::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Neither radius may be 0, since cairo puts the context into an error state on a zero scale.
    // The restore further down undoes the scaling but keeps the path, so a later stroke has an
    // even width.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Pen::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, as y grows downwards. Five points make ten corners 36 degrees apart,
        // outer and inner in turn.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void Pen::Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Short arrows get a smaller head so that some shaft remains: with length 10 and width 5 the
    // head is 6, not 15.
    const double head = std::min(width * 3, length * 0.6);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -width / 2);
    cairo_line_to(cr, length - head, -width / 2);
    cairo_line_to(cr, length - head, -width * 1.5);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, length - head, width * 1.5);
    cairo_line_to(cr, length - head, width / 2);
    cairo_line_to(cr, 0, width / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Pen::ArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width) {
    const double direction = a1 > a0 ? 1 : -1;
    // Dividing by the radius turns the head's length into an angle, capped at half the sweep.
    // Width 0.075 on radius 0.34 gives about 0.57 radians. The sign follows the direction, so the
    // subtraction below works both ways.
    const double headAngle = direction * std::min(width * 2.6 / r, std::abs(a1 - a0) * 0.5);
    const double shaftEnd = a1 - headAngle;
    cairo_new_sub_path(cr);
    // cairo_arc runs only towards growing angles and would go the long way round for a falling
    // sweep. The inner edge returns by the opposite call, which closes the band.
    if (direction > 0) {
        cairo_arc(cr, cx, cy, r + width / 2, a0, shaftEnd);
    } else {
        cairo_arc_negative(cr, cx, cy, r + width / 2, a0, shaftEnd);
    }
    cairo_line_to(cr, cx + (r + width * 1.5) * std::cos(shaftEnd),
                  cy + (r + width * 1.5) * std::sin(shaftEnd));
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    cairo_line_to(cr, cx + (r - width * 1.5) * std::cos(shaftEnd),
                  cy + (r - width * 1.5) * std::sin(shaftEnd));
    if (direction > 0) {
        cairo_arc_negative(cr, cx, cy, r - width / 2, shaftEnd, a0);
    } else {
        cairo_arc(cr, cx, cy, r - width / 2, shaftEnd, a0);
    }
    cairo_close_path(cr);
}

void Pen::SelectFont(cairo_t* cr, double size, Font font) {
    // Any value but the two sans fonts ends up as SerifBold.
    const FontBook::Face face = font == Font::Sans       ? FontBook::Face::Sans
                                : font == Font::SansBold ? FontBook::Face::SansBold
                                                         : FontBook::Face::SerifBold;
    cairo_set_font_face(cr, FontBook::Get().Of(face));
    cairo_set_font_size(cr, size);
}

double Pen::TextWidth(cairo_t* cr, std::string_view text, double size, Font font) {
    SelectFont(cr, size, font);
    // Cairo wants a terminated string, which a string_view does not promise.
    const std::string owned(text);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, owned.c_str(), &ink);
    // Width of the visible ink, so spaces at the ends do not count.
    return ink.width;
}

void Pen::TextPath(cairo_t* cr, std::string_view text, double cx, double cy, double size, Font font) {
    SelectFont(cr, size, font);
    const std::string owned(text);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, owned.c_str(), &ink);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    // Bearings lead from the pen position to the ink. For a capital 10 high with y_bearing -10,
    // the baseline lands at cy + 5 and the letter spans cy - 5 to cy + 5.
    cairo_move_to(cr, cx - ink.width / 2 - ink.x_bearing, cy - capital.height / 2 - capital.y_bearing);
    cairo_text_path(cr, owned.c_str());
}

void Pen::Text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Font font) {
    cairo_new_path(cr);
    TextPath(cr, text, cx, cy, size, font);
    cairo_fill(cr);
}

void Pen::FittedText(cairo_t* cr, std::string_view text, double cx, double cy, double size, double maxWidth,
                     Font font) {
    const double width = TextWidth(cr, text, size, font);
    // Width grows in proportion to size: text 300 wide at size 20, limited to 200, is set at about
    // 13.3. Empty text has width 0 and keeps its size.
    Text(cr, text, cx, cy, width > maxWidth ? size * maxWidth / width : size, font);
}

}  // namespace felt
