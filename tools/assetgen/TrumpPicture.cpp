/*
 * Draws the picture of one tarot trump, chosen by number, with cairo. Draw moves the origin to the
 * picture's centre and scales it so that one unit is `size` pixels, then calls the painter from a
 * table; the painters therefore work in fractions around (0, 0), with y growing downwards. They
 * build each picture from back to front, mostly as a new path handed to Shape, which fills it,
 * outlines it and leaves the path empty. Line width, round joins and fill rule are shared through
 * the cairo context, so a painter that changes one puts it back before the next shape.
 */
#include "TrumpPicture.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Figure.h"
#include "Pen.h"

namespace felt {

namespace {
constexpr double PI = std::numbers::pi;
}  // namespace

void TrumpPicture::Draw(cairo_t* cr, int number, double cx, double cy, double size, const Inks& inks) {
    using Painter = void (*)(cairo_t*, const Inks&);
    // The order is the trump number: entry 0 is trump 1 and entry 20 is trump 21. An entry too
    // many would not compile, but one too few would leave a null pointer at the end.
    static constexpr std::array<Painter, LAST> PAINTERS = {
        Juggler, Book,   Crown,  Shield, Keys,    Heart, Chariot, Scales,  Lantern, Wheel, Lion,
        Hanged,  Scythe, Jugs,   Trident, Tower,  Stars, Moon,    Sun,     Trumpet, World};
    // An unknown number draws nothing, and it returns before cairo_save so that saves and restores
    // stay paired.
    if (number < FIRST || number > LAST) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Outlines about 2 pixels wide whatever the picture's size.
    cairo_set_line_width(cr, 2.0 / size);
    // Set after the scale, because cairo measures line width in the current units: for a size of
    // 118 the width is 2 / 118, or about 0.017, which comes out as 2 pixels.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    PAINTERS[std::size_t(number - FIRST)](cr, inks);
    cairo_restore(cr);
}

// The fill comes first because the outline straddles the edge: filled afterwards, the colour would
// cover its inner half. The stroke uses up the path and leaves the line ink as the current colour.
// Callers start a new path before building the next shape.
void TrumpPicture::Shape(cairo_t* cr, Color fill, const Inks& k) {
    Pen::Use(cr, fill);
    cairo_fill_preserve(cr);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
}

void TrumpPicture::Circle(cairo_t* cr, double x, double y, double r) {
    // Starts a separate piece of the path, so no line is drawn from the previous point to the
    // circle. It does not clear the path, which lets Keys and Wheel put two circles into one
    // shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
}

// 1: the juggler's wand and three balls in the air.
void TrumpPicture::Juggler(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.34, 0.42);
    cairo_line_to(cr, -0.02, -0.02);
    cairo_line_to(cr, 0.03, 0.02);
    cairo_line_to(cr, -0.29, 0.46);
    cairo_close_path(cr);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    Circle(cr, 0.0, 0.0, 0.05);
    Shape(cr, k.light, k);
    const Color balls[] = {k.red, k.blue, k.gold};
    for (int i = 0; i < 3; ++i) {
        // The balls lie on an arc of radius 0.3 centred on (0.3, -0.05). For i = 1 the angle is
        // 1.5 PI, where the cosine is 0 and the sine -1, so the middle ball is the highest, at
        // (0.3, -0.35).
        const double a = PI * (1.15 + 0.35 * i);
        cairo_new_path(cr);
        Circle(cr, 0.12 + 0.3 * std::cos(a) + 0.18, -0.05 + 0.3 * std::sin(a), 0.09);
        Shape(cr, balls[i], k);
    }
    // The table he stands behind.
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.1, 0.22, 0.55, 0.08);
    Shape(cr, k.red, k);
    // The two legs are separate pieces of one path and are only stroked, since a line has no area
    // to fill.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.04, 0.3);
    cairo_line_to(cr, -0.04, 0.46);
    cairo_move_to(cr, 0.39, 0.3);
    cairo_line_to(cr, 0.39, 0.46);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
}

// 2: the priestess's open book.
void TrumpPicture::Book(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, -0.2);
    cairo_curve_to(cr, -0.3, -0.3, -0.1, -0.28, 0, -0.2);
    cairo_curve_to(cr, 0.1, -0.28, 0.3, -0.3, 0.46, -0.2);
    cairo_line_to(cr, 0.46, 0.3);
    cairo_curve_to(cr, 0.3, 0.22, 0.1, 0.24, 0, 0.32);
    cairo_curve_to(cr, -0.1, 0.24, -0.3, 0.22, -0.46, 0.3);
    cairo_close_path(cr);
    Shape(cr, k.blue, k);
    // One page is described for the right side and `side` flips its x values for the left. Both
    // start from x = 0, so they meet at the spine, and they stay inside the blue cover, which
    // shows as a border.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -0.16);
        cairo_curve_to(cr, side * 0.1, -0.24, side * 0.28, -0.25, side * 0.42, -0.18);
        cairo_line_to(cr, side * 0.42, 0.24);
        cairo_curve_to(cr, side * 0.28, 0.18, side * 0.1, 0.2, 0, 0.27);
        cairo_close_path(cr);
        Shape(cr, k.light, k);
        cairo_new_path(cr);
        // Five lines of writing at y from -0.1 to 0.18 in steps of 0.07. The outer end is 0.02
        // higher than the inner one, to follow the lift of the page.
        for (int line = 0; line < 5; ++line) {
            const double y = -0.1 + line * 0.07;
            cairo_move_to(cr, side * 0.08, y);
            cairo_line_to(cr, side * 0.34, y - 0.02);
        }
        Pen::Use(cr, Pen::WithAlpha(k.line, 0.55));
        cairo_stroke(cr);
    }
    // The bookmark is left open: filling closes a path by itself but stroking does not, so its top
    // edge gets no outline where it comes out of the book.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, 0.3);
    cairo_line_to(cr, 0.05, 0.46);
    cairo_line_to(cr, 0.1, 0.3);
    Shape(cr, k.red, k);
}

// 3: the empress's crown on a cushion.
void TrumpPicture::Crown(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    Pen::Ellipse(cr, 0, 0.28, 0.42, 0.14);
    Shape(cr, k.red, k);
    for (const double x : {-0.4, 0.4}) {
        cairo_new_path(cr);
        Circle(cr, x, 0.3, 0.05);
        Shape(cr, k.gold, k);
    }
    // Painted after the cushion so that it rests on top. The current line width is handed over in
    // the same scaled units the rest of the picture uses.
    Figure::Draw(cr, Figure::Kind::Crown, 0, -0.04, 0.7, k.gold, k.blue, k.line, cairo_get_line_width(cr));
}

// 4: the emperor's shield with its eagle's cross.
void TrumpPicture::Shield(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.34, -0.4);
    cairo_line_to(cr, 0.34, -0.4);
    cairo_curve_to(cr, 0.36, 0.0, 0.24, 0.3, 0, 0.46);
    cairo_curve_to(cr, -0.24, 0.3, -0.36, 0.0, -0.34, -0.4);
    cairo_close_path(cr);
    Shape(cr, k.gold, k);
    // The same outline again, drawn about 0.07 further in, so that the gold beneath remains as a
    // rim. A change to the outer curve needs the same change here.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.27, -0.33);
    cairo_line_to(cr, 0.27, -0.33);
    cairo_curve_to(cr, 0.28, -0.0, 0.18, 0.24, 0, 0.37);
    cairo_curve_to(cr, -0.18, 0.24, -0.28, 0.0, -0.27, -0.33);
    cairo_close_path(cr);
    Shape(cr, k.blue, k);
    // The two bars run in the same direction, so the default winding rule fills their crossing
    // too. Each bar keeps its whole outline, and the lines show through the middle of the cross.
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.05, -0.3, 0.1, 0.62);
    cairo_rectangle(cr, -0.24, -0.1, 0.48, 0.1);
    Shape(cr, k.gold, k);
}

// 5: the pope's two crossed keys.
void TrumpPicture::Keys(cairo_t* cr, const Inks& k) {
    // The first turn leans 36 degrees to the left and is gold, the second leans as far to the
    // right and is grey, so the grey key lies over the gold one. Each turn has its own save and
    // restore, or the second rotation would be added to the first.
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_rotate(cr, side * PI / 5);
        cairo_new_path(cr);
        cairo_rectangle(cr, -0.035, -0.22, 0.07, 0.62);
        Shape(cr, side < 0 ? k.gold : k.grey, k);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0.035, 0.24, 0.12, 0.06);
        cairo_rectangle(cr, 0.035, 0.34, 0.09, 0.05);
        Shape(cr, side < 0 ? k.gold : k.grey, k);
        cairo_new_path(cr);
        Circle(cr, 0, -0.32, 0.12);
        Circle(cr, 0, -0.32, 0.05);
        // Both circles run the same way round, so the winding rule would fill the inner one as
        // well. Even-odd leaves it open as the hole of the ring.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Shape(cr, side < 0 ? k.gold : k.grey, k);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    }
}

// 6: the lovers' heart, pierced by Cupid's arrow.
void TrumpPicture::Heart(cairo_t* cr, const Inks& k) {
    // The whole shaft is laid down first and the heart then hides its middle. The gold front part
    // is drawn over the heart further down, and this order is what makes the arrow seem to pass
    // through.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, -0.32);
    cairo_line_to(cr, 0.4, 0.3);
    Pen::Use(cr, k.line);
    // The thick line, 2.2 times the outline, is kept between save and restore so that the next
    // outline has its usual width. The path is not part of the saved state, so the shaft built
    // above is still there to stroke.
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0.36);
    cairo_curve_to(cr, -0.5, 0.02, -0.36, -0.4, 0, -0.18);
    cairo_curve_to(cr, 0.36, -0.4, 0.5, 0.02, 0, 0.36);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.06, 0.0);
    cairo_line_to(cr, 0.44, 0.27);
    Pen::Use(cr, k.gold);
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Pen::Arrow(cr, 0.3, 0.17, 0.48, 0.3, 0.04);
    Shape(cr, k.gold, k);
    // Two small triangles share the tail point (-0.46, -0.32), one on each side of the shaft, as
    // the feathers.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, -0.32);
    cairo_line_to(cr, -0.44, -0.2);
    cairo_line_to(cr, -0.38, -0.26);
    cairo_close_path(cr);
    cairo_move_to(cr, -0.46, -0.32);
    cairo_line_to(cr, -0.34, -0.3);
    cairo_line_to(cr, -0.4, -0.24);
    cairo_close_path(cr);
    Shape(cr, k.light, k);
}

// 7: the chariot, its box on a great wheel, a pennant flying.
void TrumpPicture::Chariot(cairo_t* cr, const Inks& k) {
    // The pole starts at y = -0.06, below the top of the box at -0.1, so the box painted later
    // covers its foot.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.18, -0.06);
    cairo_line_to(cr, 0.18, -0.44);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.18, -0.44);
    cairo_line_to(cr, 0.44, -0.37);
    cairo_line_to(cr, 0.18, -0.3);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.42, -0.1);
    cairo_line_to(cr, 0.3, -0.1);
    cairo_curve_to(cr, 0.34, 0.06, 0.28, 0.16, 0.2, 0.18);
    cairo_line_to(cr, -0.34, 0.18);
    cairo_close_path(cr);
    Shape(cr, k.blue, k);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.36, -0.04, 0.6, 0.05);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    Circle(cr, -0.05, 0.24, 0.2);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    // Four lines through the centre, 45 degrees apart, give eight spokes, so half a turn is
    // enough. They stop at 0.19, just inside the wheel's radius of 0.2, and the red hub then
    // covers their crossing.
    for (int i = 0; i < 4; ++i) {
        const double a = PI * i / 4;
        cairo_move_to(cr, -0.05 + 0.19 * std::cos(a), 0.24 + 0.19 * std::sin(a));
        cairo_line_to(cr, -0.05 - 0.19 * std::cos(a), 0.24 - 0.19 * std::sin(a));
    }
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, -0.05, 0.24, 0.04);
    Shape(cr, k.red, k);
}

// 8: justice's scales.
void TrumpPicture::Scales(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.025, -0.36, 0.05, 0.74);
    Shape(cr, k.gold, k);
    // The foot begins at y = 0.36 while the post runs down to 0.38, so the two overlap and no gap
    // can show between them.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.2, 0.44);
    cairo_line_to(cr, 0.2, 0.44);
    cairo_line_to(cr, 0.08, 0.36);
    cairo_line_to(cr, -0.08, 0.36);
    cairo_close_path(cr);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.42, -0.3, 0.84, 0.05);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    Circle(cr, 0, -0.4, 0.06);
    Shape(cr, k.red, k);
    // Each pan hangs by two cords from one point, (0.38, -0.26), which lies within the beam's
    // thickness of -0.3 to -0.25. The pan is drawn after the cords and runs slightly past their
    // lower ends on both sides.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.38, -0.26);
        cairo_line_to(cr, side * 0.22, 0.06);
        cairo_move_to(cr, side * 0.38, -0.26);
        cairo_line_to(cr, side * 0.48, 0.06);
        Pen::Use(cr, k.line);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.2, 0.06);
        cairo_line_to(cr, side * 0.5, 0.06);
        cairo_curve_to(cr, side * 0.48, 0.16, side * 0.22, 0.16, side * 0.2, 0.06);
        cairo_close_path(cr);
        Shape(cr, k.gold, k);
    }
}

// 9: the hermit's lantern, its light glowing.
void TrumpPicture::Lantern(cairo_t* cr, const Inks& k) {
    // The glow is filled without Shape, since an outline would turn it into a solid disc, and it
    // comes first so that it stays behind the lantern.
    cairo_new_path(cr);
    Circle(cr, 0, 0.06, 0.36);
    Pen::Use(cr, Pen::WithAlpha(k.gold, 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y growing downwards, the angles from PI to 2 PI give the upper half of the circle,
    // which makes the ring to carry it by.
    cairo_arc(cr, 0, -0.36, 0.08, PI, 2 * PI);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.18, -0.18);
    cairo_line_to(cr, 0, -0.34);
    cairo_line_to(cr, 0.18, -0.18);
    cairo_close_path(cr);
    Shape(cr, k.blue, k);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.15, -0.18, 0.3, 0.4);
    Shape(cr, Pen::Mix(k.gold, k.light, 0.5), k);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0.12);
    cairo_curve_to(cr, -0.08, 0.04, -0.04, -0.04, 0, -0.1);
    cairo_curve_to(cr, 0.04, -0.04, 0.08, 0.04, 0, 0.12);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
    // The bars of the window are drawn after the flame and at half strength, so the flame still
    // shows through them.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.15, -0.05);
    cairo_line_to(cr, 0.15, -0.05);
    cairo_move_to(cr, -0.05, -0.18);
    cairo_line_to(cr, -0.05, 0.22);
    cairo_move_to(cr, 0.05, -0.18);
    cairo_line_to(cr, 0.05, 0.22);
    Pen::Use(cr, Pen::WithAlpha(k.line, 0.5));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.19, 0.22, 0.38, 0.07);
    Shape(cr, k.blue, k);
}

// 10: the wheel of fortune on its stand, crowned.
void TrumpPicture::Wheel(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.32, 0.46);
    cairo_line_to(cr, 0, 0.02);
    cairo_line_to(cr, 0.32, 0.46);
    Pen::Use(cr, k.line);
    // The stand's thick line, 2.5 times the usual width, is undone by the restore before the rim
    // is outlined.
    cairo_save(cr);
    cairo_set_line_width(cr, cairo_get_line_width(cr) * 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Circle(cr, 0, 0.02, 0.34);
    Circle(cr, 0, 0.02, 0.27);
    // Even-odd turns the circles of 0.34 and 0.27 into a ring 0.07 wide that the stand can be seen
    // through. The winding rule is put back at once for the shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shape(cr, k.gold, k);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // These spokes run from near the hub to the inner rim and not right across, so a full turn of
    // eight is needed. They begin at 0.06, under the hub's radius of 0.07, which hides their inner
    // ends.
    for (int i = 0; i < 8; ++i) {
        const double a = PI * i / 4;
        cairo_move_to(cr, 0.06 * std::cos(a), 0.02 + 0.06 * std::sin(a));
        cairo_line_to(cr, 0.27 * std::cos(a), 0.02 + 0.27 * std::sin(a));
    }
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, 0, 0.02, 0.07);
    Shape(cr, k.red, k);
    Figure::Draw(cr, Figure::Kind::Crown, 0, -0.38, 0.3, k.gold, k.blue, k.line, cairo_get_line_width(cr));
}

// 11: strength, the lion's head.
void TrumpPicture::Lion(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    Pen::Star(cr, 0, 0, 0.44, 0.34, 14);
    Shape(cr, Pen::Mix(k.gold, k.red, 0.35), k);
    cairo_new_path(cr);
    Pen::Ellipse(cr, 0, 0.02, 0.25, 0.27);
    Shape(cr, k.gold, k);
    // The ears are centred near the edge of the face and painted after it, so they sit over both
    // face and mane. The eyes are plain dots in the line ink, where an outline would only make
    // them bigger.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Circle(cr, side * 0.18, -0.2, 0.06);
        Shape(cr, k.gold, k);
        cairo_new_path(cr);
        Circle(cr, side * 0.09, -0.04, 0.03);
        Pen::Use(cr, k.line);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -0.06, 0.08);
    cairo_line_to(cr, 0.06, 0.08);
    cairo_line_to(cr, 0, 0.14);
    cairo_close_path(cr);
    Shape(cr, k.line, k);
    cairo_new_path(cr);
    // The mouth drops from the nose to (0, 0.18) and splits there. The second cairo_move_to goes
    // back to that point, so the two curves mirror each other from a common start.
    cairo_move_to(cr, 0, 0.14);
    cairo_line_to(cr, 0, 0.18);
    cairo_curve_to(cr, -0.04, 0.22, -0.09, 0.21, -0.11, 0.17);
    cairo_move_to(cr, 0, 0.18);
    cairo_curve_to(cr, 0.04, 0.22, 0.09, 0.21, 0.11, 0.17);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
}

// 12: the hanged man, hung by one foot from a beam.
void TrumpPicture::Hanged(cairo_t* cr, const Inks& k) {
    // The beam and both posts are one shape. They overlap at the top corners, and as they run in
    // the same direction the winding rule fills those corners as well.
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.42, -0.44, 0.84, 0.07);
    cairo_rectangle(cr, -0.42, -0.44, 0.07, 0.9);
    cairo_rectangle(cr, 0.35, -0.44, 0.07, 0.9);
    Shape(cr, Pen::Mix(k.green, k.gold, 0.3), k);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -0.37);
    cairo_line_to(cr, 0, -0.3);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
    // One leg straight up to the rope, the other crossed behind it.
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.035, -0.3, 0.07, 0.3);
    Shape(cr, k.red, k);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, -0.04);
    cairo_line_to(cr, 0.16, -0.14);
    cairo_line_to(cr, 0.04, -0.2);
    cairo_line_to(cr, 0.14, -0.2);
    cairo_line_to(cr, 0.2, -0.12);
    cairo_line_to(cr, 0.04, 0.02);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
    // The body is painted after the legs and covers the hip end of the bent one. As he hangs
    // upside down, the shoulders are at y = 0.24, just where the head begins: 0.33 - 0.09.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.12, 0.0);
    cairo_line_to(cr, 0.12, 0.0);
    cairo_line_to(cr, 0.1, 0.24);
    cairo_line_to(cr, -0.1, 0.24);
    cairo_close_path(cr);
    Shape(cr, k.blue, k);
    cairo_new_path(cr);
    Circle(cr, 0, 0.33, 0.09);
    Shape(cr, k.light, k);
}

// 13: death's scythe.
void TrumpPicture::Scythe(cairo_t* cr, const Inks& k) {
    // The handle goes up along one curve and back along nearly the same one moved by 0.05, which
    // gives it an even thickness.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.26, 0.46);
    cairo_curve_to(cr, -0.1, 0.1, 0.02, -0.2, 0.14, -0.42);
    cairo_line_to(cr, 0.19, -0.4);
    cairo_curve_to(cr, 0.07, -0.18, -0.05, 0.12, -0.21, 0.48);
    cairo_close_path(cr);
    Shape(cr, Pen::Mix(k.gold, k.line, 0.35), k);
    // The blade is painted over the top of the handle so that it looks fixed to it. Both its
    // curves meet in the point at (-0.46, -0.22).
    cairo_new_path(cr);
    cairo_move_to(cr, 0.15, -0.4);
    cairo_curve_to(cr, -0.05, -0.5, -0.32, -0.42, -0.46, -0.22);
    cairo_curve_to(cr, -0.3, -0.32, -0.06, -0.34, 0.12, -0.3);
    cairo_close_path(cr);
    Shape(cr, k.grey, k);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.17, 0.08, 0.16, 0.05);
    Shape(cr, k.line, k);
}

// 14: temperance, water poured from one jug into the other.
void TrumpPicture::Jugs(cairo_t* cr, const Inks& k) {
    // The water is painted first so that the jugs overlap its two ends, and it seems to leave one
    // and enter the other.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.2, -0.2);
    cairo_curve_to(cr, 0.0, -0.34, 0.16, -0.1, 0.16, 0.14);
    cairo_line_to(cr, 0.2, 0.14);
    cairo_curve_to(cr, 0.2, -0.14, 0.0, -0.4, -0.22, -0.26);
    cairo_close_path(cr);
    Shape(cr, Pen::Mix(k.blue, k.light, 0.45), k);
    for (const double side : {-1.0, 1.0}) {
        const double x = side * 0.28, y = side < 0 ? -0.2 : 0.24;
        cairo_save(cr);
        // The move comes before the turn, so the upper jug tilts about its own middle. Turned by
        // 0.6, about 34 degrees clockwise, its mouth leans to the right, towards the water. The
        // restore at the end of each turn keeps the lower jug upright.
        cairo_translate(cr, x, y);
        if (side < 0) cairo_rotate(cr, 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.08, -0.14);
        cairo_line_to(cr, 0.08, -0.14);
        cairo_curve_to(cr, 0.18, 0.0, 0.14, 0.14, 0.06, 0.18);
        cairo_line_to(cr, -0.06, 0.18);
        cairo_curve_to(cr, -0.14, 0.14, -0.18, 0.0, -0.08, -0.14);
        cairo_close_path(cr);
        Shape(cr, side < 0 ? k.gold : k.red, k);
        cairo_new_path(cr);
        cairo_rectangle(cr, -0.1, -0.18, 0.2, 0.05);
        Shape(cr, k.gold, k);
        cairo_restore(cr);
    }
}

// 15: the devil's trident.
void TrumpPicture::Trident(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.035, -0.12, 0.07, 0.58);
    Shape(cr, Pen::Mix(k.gold, k.line, 0.35), k);
    cairo_new_path(cr);
    // The fork is one outline: along the lower edge from left to right, then back over the three
    // prongs.
    cairo_move_to(cr, -0.3, -0.3);
    cairo_curve_to(cr, -0.3, -0.04, -0.16, -0.1, 0, -0.1);
    cairo_curve_to(cr, 0.16, -0.1, 0.3, -0.04, 0.3, -0.3);
    cairo_line_to(cr, 0.23, -0.24);
    cairo_curve_to(cr, 0.22, -0.16, 0.12, -0.16, 0.04, -0.17);
    cairo_line_to(cr, 0.04, -0.32);
    cairo_line_to(cr, -0.04, -0.32);
    cairo_line_to(cr, -0.04, -0.17);
    cairo_curve_to(cr, -0.12, -0.16, -0.22, -0.16, -0.23, -0.24);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
    // The points sit over the middle of the prongs: the side ones span 0.23 to 0.3, hence 0.265.
    // Each base is 0.14 wide against a prong of 0.07 or 0.08, so the points stick out like barbs.
    for (const double x : {-0.265, 0.0, 0.265}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.07, -0.3);
        cairo_line_to(cr, x, -0.46);
        cairo_line_to(cr, x + 0.07, -0.3);
        cairo_close_path(cr);
        Shape(cr, k.red, k);
    }
}

// 16: the tower struck by lightning.
void TrumpPicture::Tower(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.2, 0.46);
    cairo_line_to(cr, -0.16, -0.18);
    cairo_line_to(cr, -0.22, -0.18);
    cairo_line_to(cr, -0.22, -0.3);
    // Each step draws a raised part 0.055 wide at y = -0.3 and a gap as wide at -0.24. Four steps
    // of 0.11 span the top from -0.22 to 0.22, so the count and the step have to change together.
    for (int i = 0; i < 4; ++i) {
        const double x = -0.22 + 0.11 * i;
        cairo_line_to(cr, x + 0.055, -0.3);
        cairo_line_to(cr, x + 0.055, -0.24);
        cairo_line_to(cr, x + 0.11, -0.24);
        cairo_line_to(cr, x + 0.11, -0.3);
    }
    cairo_line_to(cr, 0.22, -0.18);
    cairo_line_to(cr, 0.16, -0.18);
    cairo_line_to(cr, 0.2, 0.46);
    cairo_close_path(cr);
    Shape(cr, k.grey, k);
    cairo_new_path(cr);
    // The doorway: the path is empty, so the arc starts without a joining line. It passes over the
    // top to (0.07, 0.3), and the sides go down to the tower's foot at 0.46.
    cairo_arc(cr, 0, 0.3, 0.07, PI, 2 * PI);
    cairo_line_to(cr, 0.07, 0.46);
    cairo_line_to(cr, -0.07, 0.46);
    cairo_close_path(cr);
    cairo_rectangle(cr, -0.05, -0.06, 0.1, 0.12);
    Shape(cr, k.line, k);
    // The bolt comes after the tower so that its tip at (0.08, -0.16) strikes across the wall.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.46, -0.5);
    cairo_line_to(cr, 0.2, -0.3);
    cairo_line_to(cr, 0.3, -0.28);
    cairo_line_to(cr, 0.08, -0.16);
    cairo_line_to(cr, 0.24, -0.34);
    cairo_line_to(cr, 0.14, -0.36);
    cairo_line_to(cr, 0.34, -0.5);
    cairo_close_path(cr);
    Shape(cr, k.gold, k);
    // Flames leaping from the top.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.2, -0.3);
    cairo_curve_to(cr, -0.3, -0.38, -0.22, -0.46, -0.16, -0.42);
    cairo_curve_to(cr, -0.12, -0.5, -0.04, -0.44, -0.08, -0.3);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
}

// 17: the star, great and small.
void TrumpPicture::Stars(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    Pen::Star(cr, 0, -0.04, 0.36, 0.14, 8);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    Pen::Star(cr, 0, -0.04, 0.16, 0.07, 8);
    Shape(cr, k.red, k);
    const double small[][2] = {{-0.38, -0.36}, {0.38, -0.38}, {-0.42, 0.16}, {0.42, 0.18},
                               {-0.2, 0.4},    {0.22, 0.4},   {0.0, -0.46}};
    // The small stars are painted after the great one. The last, at (0, -0.46), comes close enough
    // to overlap its upper ray and lies in front of it.
    for (const auto& p : small) {
        cairo_new_path(cr);
        Pen::Star(cr, p[0], p[1], 0.07, 0.03, 5);
        Shape(cr, k.gold, k);
    }
}

// 18: the moon, a crescent with a face, and falling dew.
void TrumpPicture::Moon(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.38, PI * 0.3, PI * 1.7);
    // The outer arc goes round the left side and the inner one returns the same way, which is why
    // it is drawn in the negative direction. Cairo joins them with a short line, here from about
    // (0.22, -0.31) to (0.27, -0.28), and closing the path does the same at the lower horn. At the
    // middle the crescent is 0.38 - 0.14 = 0.24 wide.
    cairo_arc_negative(cr, 0.16, -0.0, 0.3, PI * 1.62, PI * 0.38);
    cairo_close_path(cr);
    Shape(cr, Pen::Mix(k.gold, k.light, 0.4), k);
    cairo_new_path(cr);
    Circle(cr, -0.13, -0.06, 0.03);
    Pen::Use(cr, k.line);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.21, 0.12);
    cairo_curve_to(cr, -0.17, 0.16, -0.13, 0.16, -0.1, 0.13);
    // No colour is set here: the line ink chosen for the eye is still in force.
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The drops fall in a slanting row, each 0.1 further right and down: (0.16, 0.2), (0.26,
        // 0.3) and (0.36, 0.4).
        const double x = 0.26 + 0.1 * (i - 1), y = 0.2 + 0.1 * i;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 0.06);
        cairo_curve_to(cr, x + 0.04, y, x + 0.03, y + 0.04, x, y + 0.04);
        cairo_curve_to(cr, x - 0.03, y + 0.04, x - 0.04, y, x, y - 0.06);
        cairo_close_path(cr);
        Shape(cr, k.blue, k);
    }
}

// 19: the sun with a face, its rays straight and waved by turns.
void TrumpPicture::Sun(cairo_t* cr, const Inks& k) {
    cairo_new_path(cr);
    constexpr int RAYS = 16;
    for (int i = 0; i < RAYS; ++i) {
        const double a = 2 * PI * i / RAYS;
        // Even rays reach 0.46 and odd ones 0.36. RAYS has to stay even, or two long rays would
        // meet where the circle closes.
        const double r = i % 2 == 0 ? 0.46 : 0.36;
        // A ray's base spans 0.18 either side of its angle. Rays are 2 PI / 16, about 0.39, apart,
        // so neighbours do not overlap. The bases lie at radius 0.2, under the disc of 0.24
        // painted next.
        cairo_move_to(cr, 0.2 * std::cos(a - 0.18), 0.2 * std::sin(a - 0.18));
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        cairo_line_to(cr, 0.2 * std::cos(a + 0.18), 0.2 * std::sin(a + 0.18));
        cairo_close_path(cr);
    }
    Shape(cr, k.red, k);
    cairo_new_path(cr);
    Circle(cr, 0, 0, 0.24);
    Shape(cr, k.gold, k);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Circle(cr, side * 0.08, -0.04, 0.025);
        Pen::Use(cr, k.line);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Angles between 0 and PI are the lower half of the circle, so this is a smile. Leaving out
    // 0.3 at each end keeps it from being a full half circle.
    cairo_arc(cr, 0, 0.02, 0.11, 0.3, PI - 0.3);
    Pen::Use(cr, k.line);
    cairo_stroke(cr);
}

// 20: judgement's trumpet with its banner.
void TrumpPicture::Trumpet(cairo_t* cr, const Inks& k) {
    cairo_save(cr);
    // About 29 degrees anticlockwise, which lifts the bell on the right. The banner is drawn
    // inside the same save, so it turns with the trumpet.
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.46, -0.03);
    cairo_line_to(cr, 0.2, -0.03);
    cairo_curve_to(cr, 0.3, -0.05, 0.38, -0.12, 0.42, -0.18);
    cairo_line_to(cr, 0.42, 0.18);
    cairo_curve_to(cr, 0.38, 0.12, 0.3, 0.05, 0.2, 0.03);
    cairo_line_to(cr, -0.46, 0.03);
    cairo_close_path(cr);
    Shape(cr, k.gold, k);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.5, -0.05, 0.06, 0.1);
    Shape(cr, k.gold, k);
    // The banner hangs from the trumpet: white with a red cross.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.2, 0.03);
    cairo_line_to(cr, 0.14, 0.03);
    cairo_line_to(cr, 0.14, 0.36);
    cairo_line_to(cr, -0.03, 0.28);
    cairo_line_to(cr, -0.2, 0.36);
    cairo_close_path(cr);
    Shape(cr, k.light, k);
    cairo_new_path(cr);
    // Both bars of the cross are centred on x = -0.03, the middle of the banner between -0.2 and
    // 0.14.
    cairo_rectangle(cr, -0.055, 0.06, 0.05, 0.2);
    cairo_rectangle(cr, -0.13, 0.12, 0.2, 0.05);
    Shape(cr, k.red, k);
    cairo_restore(cr);
}

// 21: the world, a laurel wreath round the globe.
void TrumpPicture::World(cairo_t* cr, const Inks& k) {
    constexpr int LEAVES = 18;
    for (int i = 0; i < LEAVES; ++i) {
        // The leaves stand 20 degrees apart on an oval that is taller than wide, 0.42 against
        // 0.34.
        const double a = 2 * PI * i / LEAVES;
        cairo_save(cr);
        cairo_translate(cr, 0.34 * std::cos(a), 0.42 * std::sin(a));
        // The quarter turn lays the leaf along the wreath, and the extra 0.5 tips it outwards so
        // that the leaves look layered. The move has to come first, or the leaf would swing round
        // the centre of the picture.
        cairo_rotate(cr, a + PI / 2 + 0.5);
        cairo_new_path(cr);
        Pen::Ellipse(cr, 0, 0, 0.1, 0.045);
        Shape(cr, k.green, k);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    Circle(cr, 0, 0, 0.2);
    Shape(cr, k.blue, k);
    cairo_new_path(cr);
    Pen::Ellipse(cr, 0, 0, 0.09, 0.2);
    cairo_move_to(cr, -0.2, 0);
    cairo_line_to(cr, 0.2, 0);
    // The upper and lower parallels stop at 0.17 because the globe, of radius 0.2, is only about
    // 0.173 wide each side at a height of 0.1.
    cairo_move_to(cr, -0.17, -0.1);
    cairo_line_to(cr, 0.17, -0.1);
    cairo_move_to(cr, -0.17, 0.1);
    cairo_line_to(cr, 0.17, 0.1);
    Pen::Use(cr, k.light);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The bow's upper edge dips to 0.46 in the middle while the lower rises to 0.44, so they cross
    // near x = -0.017 and 0.017 and leave a small knot between the two loops.
    cairo_move_to(cr, -0.1, 0.4);
    cairo_line_to(cr, 0, 0.46);
    cairo_line_to(cr, 0.1, 0.4);
    cairo_line_to(cr, 0.1, 0.5);
    cairo_line_to(cr, 0, 0.44);
    cairo_line_to(cr, -0.1, 0.5);
    cairo_close_path(cr);
    Shape(cr, k.red, k);
}

}  // namespace felt
