/*
 * Draws the shapes of the tutorial pictures straight into the caller's cairo context, so later
 * calls cover earlier ones and Background belongs first. Card, Ghost and Finger move the origin to
 * their anchor, turn the axes, draw in local coordinates and undo it all with a save and restore.
 * The plain shapes work in picture coordinates and leave their colour and line settings behind in
 * the context. ClipToScreen leaves a saved state open for the caller to restore.
 */
#include "TutorialProps.h"

#include <cmath>
#include <numbers>

#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

const Color TutorialProps::FELT = Pen::Hex(0x1d6b3d);
const Color TutorialProps::ACCENT = Pen::Hex(0xffc93c);
const Color TutorialProps::INK = Pen::Hex(0x1b1b22);

void TutorialProps::Background(cairo_t* cr) {
    Pen::UseVertical(cr, Pen::Hex(0x2f3a48), Pen::Hex(0x1a2029), 0, HEIGHT);
    cairo_paint(cr);
}

void TutorialProps::Phone(cairo_t* cr, double x, double y, double w, double h, Color screen) {
    cairo_new_path(cr);
    Pen::RoundedRect(cr, x, y, w, h, 18);
    Pen::Use(cr, Pen::Hex(0x0d0f13));
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::Hex(0x5b6472));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The same inset of 12 and radius of 8 appear in ClipToScreen, so change both together. A 300
    // by 160 phone has a 276 by 136 screen.
    Pen::RoundedRect(cr, x + 12, y + 12, w - 24, h - 24, 8);
    Pen::Use(cr, screen);
    cairo_fill(cr);
}

void TutorialProps::ClipToScreen(cairo_t* cr, double x, double y, double w, double h) {
    // This save has no restore here: each call needs exactly one cairo_restore from the caller, or
    // the clip stays on everything drawn later.
    cairo_save(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, x + 12, y + 12, w - 24, h - 24, 8);
    cairo_clip(cr);
    cairo_new_path(cr);
}

void TutorialProps::Card(cairo_t* cr, double cx, double cy, double height, double angle, bool faceUp,
                         int suit) {
    // Cards are 5 wide to 7 tall, so a height of 70 gives a width of 50. After the translate and
    // rotate below, (0, 0) is the card's centre, and the shadow's offset turns with the card.
    const double w = height * 5 / 7;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A soft shadow lifts the card off the felt.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -w / 2 + 3, -height / 2 + 4, w, height, height * 0.07);
    Pen::Use(cr, Pen::Hex(0x000000, 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -w / 2, -height / 2, w, height, height * 0.07);
    Pen::Use(cr, Pen::Hex(0xfffdf7));
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::Hex(0x9a9385));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (faceUp) {
        Pen::Use(cr, SuitGlyph::IsRed(suit) ? Pen::Hex(0xc8102e) : INK);
        SuitGlyph::Fill(cr, suit, 0, 0, height * 0.38);
        SuitGlyph::Fill(cr, suit, -w * 0.3, -height * 0.33, height * 0.15);
        SuitGlyph::Fill(cr, suit, w * 0.3, height * 0.33, height * 0.15, true);
    } else {
        cairo_new_path(cr);
        // The back's panel is inset by 6% of the height on all four sides, which leaves an even
        // pale border: 6 px on a card 100 tall. `suit` plays no part face down.
        Pen::RoundedRect(cr, -w / 2 + height * 0.06, -height / 2 + height * 0.06, w - height * 0.12,
                         height * 0.88, height * 0.04);
        Pen::Use(cr, Pen::Hex(0xa3162b));
        cairo_fill(cr);
        Pen::Use(cr, Pen::Hex(0xfbfbf8));
        Pen::Ellipse(cr, 0, 0, w * 0.22, height * 0.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void TutorialProps::Ghost(cairo_t* cr, double cx, double cy, double height, double angle) {
    const double w = height * 5 / 7;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -w / 2, -height / 2, w, height, height * 0.07);
    const double dashes[] = {8, 6};
    // The dash pattern belongs to the graphics state, so without the save and restore around it
    // later strokes would be dashed too.
    cairo_set_dash(cr, dashes, 2, 0);
    Pen::Use(cr, Pen::Hex(0xffffff, 0.75));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void TutorialProps::Finger(cairo_t* cr, double x, double y, double angle, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Scaling after the translate keeps the fingertip on (x, y) at any scale; the outlines thicken
    // along with the hand.
    cairo_scale(cr, scale, scale);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Color skin = Pen::Hex(0xf4c9a6), line = Pen::Hex(0x6b3f2a);
    // The index standing up from a fist of three folded fingers, the thumb across the fist.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -9, 0, 18, 50, 9);
    Pen::Use(cr, skin);
    cairo_fill_preserve(cr);
    Pen::Use(cr, line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The fist starts at 24, so it hides the lower part of the 50 long index drawn before it. The
    // thumb goes on later for the same reason.
    Pen::RoundedRect(cr, -12, 24, 50, 40, 14);
    Pen::Use(cr, skin);
    cairo_fill_preserve(cr);
    Pen::Use(cr, line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Two creases divide the fist into three fingers, stroked in the outline colour still set from
    // above. They end at 40, where the thumb's top edge begins.
    for (double fx : {9.0, 21.0}) {
        cairo_move_to(cr, fx, 26);
        cairo_line_to(cr, fx, 40);
    }
    cairo_stroke(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -16, 40, 30, 16, 8);
    Pen::Use(cr, skin);
    cairo_fill_preserve(cr);
    Pen::Use(cr, line);
    cairo_stroke(cr);
    // Fingernail.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -5, 3, 10, 10, 4);
    Pen::Use(cr, Pen::Hex(0xfbe3d2));
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::WithAlpha(line, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void TutorialProps::TapRings(cairo_t* cr, double x, double y, double from) {
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // With the default `from` the radii are 12, 21 and 30, and the opacity falls from 0.9
        // through 0.62 to 0.34.
        cairo_arc(cr, x, y, from + i * 9, 0, 2 * std::numbers::pi);
        Pen::Use(cr, Pen::WithAlpha(ACCENT, 0.9 - i * 0.28));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void TutorialProps::CurvedArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend,
                                Color colour) {
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // The unit normal to the left of travel, with y pointing down. From (0, 0) to (100, 0) it is
    // (0, -1), so a bend of 20 puts the control point at (50, -20). The two ends must differ,
    // since the length is a divisor.
    const double nx = dy / length, ny = -dx / length;
    const double mx = (x0 + x1) / 2 + nx * bend, my = (y0 + y1) / 2 + ny * bend;
    // Stop the line short of the tip so the head's point stays sharp.
    const double hx = x1 - mx, hy = y1 - my, hl = std::hypot(hx, hy);
    const double ux = hx / hl, uy = hy / hl;
    const double head = 20;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Both control points are the same, so the curve reaches only about three quarters of `bend`,
    // and it arrives along (ux, uy), the direction the head is built on. It stops 16 px before the
    // tip, where the 20 px head is wide enough to hide the round cap.
    cairo_curve_to(cr, mx, my, mx, my, x1 - ux * head * 0.8, y1 - uy * head * 0.8);
    Pen::Use(cr, colour);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - ux * head - uy * head * 0.6, y1 - uy * head + ux * head * 0.6);
    cairo_line_to(cr, x1 - ux * head + uy * head * 0.6, y1 - uy * head - ux * head * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void TutorialProps::Wifi(cairo_t* cr, double x, double y, double size, Color colour) {
    Pen::Use(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, size * 0.11);
    for (int i = 1; i <= 3; ++i) {
        cairo_new_path(cr);
        // Angles grow clockwise because y points down, so -135 to -45 degrees is a fan opening
        // upwards. (x, y) is the centre of the dot at the bottom, not of the symbol; at size 100
        // the arcs have radii 30, 60 and 90.
        cairo_arc(cr, x, y, size * 0.3 * i, -std::numbers::pi * 0.75, -std::numbers::pi * 0.25);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, size * 0.1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void TutorialProps::RoundButton(cairo_t* cr, double cx, double cy, double r, Color face) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    Pen::Use(cr, face);
    cairo_fill_preserve(cr);
    Pen::Use(cr, INK);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void TutorialProps::TextBar(cairo_t* cr, double x, double y, double w, Color colour) {
    cairo_new_path(cr);
    // `y` is the bar's middle line and `x` its left end; a radius of half the height makes the
    // ends fully round.
    Pen::RoundedRect(cr, x, y - 5, w, 10, 5);
    Pen::Use(cr, colour);
    cairo_fill(cr);
}

}  // namespace felt
