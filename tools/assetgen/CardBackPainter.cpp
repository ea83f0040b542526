/*
 * Paints one card back per deck family. Paint picks the method for the family, and each method
 * starts from a CardFrame picture and lays shapes over it, so the order of the fills decides what
 * stays visible. Colour and line width remain set on the cairo context until changed, while clips
 * and rotations are enclosed in save and restore so that they do not reach later shapes.
 */
#include "CardBackPainter.h"

#include <cmath>
#include <numbers>

#include "CardFrame.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
constexpr double W = CardFrame::WIDTH;
constexpr double H = CardFrame::HEIGHT;
constexpr double CX = W / 2;
constexpr double CY = H / 2;
const Color GOLD = Pen::Hex(0xd4af37);
const Color PALE_GOLD = Pen::Hex(0xf1d98a);
}  // namespace

Picture CardBackPainter::Paint(CardFace::Family family) {
    switch (family) {
        case CardFace::Family::Classic:
            return Classic();
        case CardFace::Family::Golden:
            return Golden();
        case CardFace::Family::Uno:
            return Colours();
        case CardFace::Family::TarotClassic:
            return TarotClassic();
        case CardFace::Family::TarotGolden:
            return TarotGolden();
    }
    // The switch returns for the five families, so this serves only a value outside them.
    return Classic();
}

// Strokes with the colour and line width the caller has set, so both must be chosen before the
// call.
void CardBackPainter::Lattice(cairo_t* cr, double inset, double step) {
    cairo_save(cr);
    CardFrame::OutlinePath(cr, inset);
    cairo_clip(cr);
    cairo_new_path(cr);
    // A line moves H sideways on its way down, so the first must start H left of the card to cover
    // the lower left corner. The step is measured along the edge: 16 leaves about 11.3 between
    // neighbouring lines.
    for (double d = -H; d < W + H; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + H, H);
        cairo_move_to(cr, d, H);
        cairo_line_to(cr, d + H, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

Picture CardBackPainter::Classic() {
    Picture picture = CardFrame::Plain(Pen::Hex(0xa3162b), 12);
    cairo_t* cr = picture.Context();
    Pen::Use(cr, Pen::Hex(0xe8717f, 0.7));
    cairo_set_line_width(cr, 1.6);
    // The inset repeats the 12 given to Plain above; change them together.
    Lattice(cr, 12, 16);
    // A white cartouche with the four suits in the middle.
    Pen::Ellipse(cr, CX, CY, 62, 84);
    Pen::Use(cr, Pen::Hex(0xfbfbf8));
    cairo_fill(cr);
    // The red outline runs 8 pixels inside the edge of the white ellipse, on both axes.
    Pen::Ellipse(cr, CX, CY, 54, 76);
    Pen::Use(cr, Pen::Hex(0xa3162b));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Indexed by suit number: suits 0 and 1 stand in the upper row, 2 and 3 in the lower.
    const double offsets[4][2] = {{-20, -24}, {20, -24}, {-20, 24}, {20, 24}};
    for (int suit = 0; suit < 4; ++suit) {
        Pen::Use(cr, SuitGlyph::IsRed(suit) ? Pen::Hex(0xc8102e) : Pen::Hex(0x1b1b22));
        SuitGlyph::Fill(cr, suit, CX + offsets[suit][0], CY + offsets[suit][1], 32);
    }
    return picture;
}

Picture CardBackPainter::Golden() {
    Picture picture = CardFrame::Plain(Pen::Hex(0x141217), 0);
    cairo_t* cr = picture.Context();
    Pen::Use(cr, Pen::WithAlpha(GOLD, 0.28));
    cairo_set_line_width(cr, 1);
    Lattice(cr, 20, 11);
    for (double inset : {8.0, 14.0}) {
        CardFrame::OutlinePath(cr, inset);
        Pen::Use(cr, GOLD);
        // The outer line, at 8, is 2.5 wide and the inner one, at 14, is 1.2. The lattice starts
        // at 20 and so stays clear of both.
        cairo_set_line_width(cr, inset < 10 ? 2.5 : 1.2);
        cairo_stroke(cr);
    }
    // A gold lozenge medallion holding a dark spade.
    cairo_new_path(cr);
    cairo_move_to(cr, CX, CY - 96);
    cairo_line_to(cr, CX + 66, CY);
    cairo_line_to(cr, CX, CY + 96);
    cairo_line_to(cr, CX - 66, CY);
    cairo_close_path(cr);
    Pen::UseVertical(cr, PALE_GOLD, Pen::Hex(0x9a7521), CY - 96, CY + 96);
    // Keeps the path for the outline below; a plain fill would clear it and leave nothing to
    // stroke.
    cairo_fill_preserve(cr);
    Pen::Use(cr, Pen::Hex(0x0d0b0f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Pen::Use(cr, Pen::Hex(0x141217));
    SuitGlyph::Fill(cr, 3, CX, CY, 70);
    return picture;
}

Picture CardBackPainter::Colours() {
    Picture picture = CardFrame::Plain(Pen::Hex(0x17171b), 10);
    cairo_t* cr = picture.Context();
    cairo_save(cr);
    // Moving the origin to the card's middle first makes the rotation turn about that point, and
    // the shapes are then placed around 0, 0.
    cairo_translate(cr, CX, CY);
    cairo_rotate(cr, 0.55);
    Pen::Ellipse(cr, 0, 0, 80, 146);
    Pen::Use(cr, Pen::Hex(0xd8262f));
    cairo_fill(cr);
    // Without this the lettering would be shifted twice and turned by 0.55 - 0.35 = 0.2 instead of
    // -0.35.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, CX, CY);
    cairo_rotate(cr, -0.35);
    // The dark copy, 4 pixels off, goes first so that the yellow letters cover it and leave only a
    // shadow.
    Pen::Use(cr, Pen::Hex(0x101014, 0.85));
    Pen::Text(cr, "FELT", 4, 4, 58, Pen::Font::SansBold);
    Pen::Use(cr, Pen::Hex(0xf2c01a));
    Pen::Text(cr, "FELT", 0, 0, 58, Pen::Font::SansBold);
    cairo_restore(cr);
    return picture;
}

Picture CardBackPainter::TarotClassic() {
    Picture picture = CardFrame::Plain(Pen::Hex(0x1f4496), 12);
    cairo_t* cr = picture.Context();
    // White dots on offset rows, the old tarot back.
    Pen::Use(cr, Pen::Hex(0xffffff, 0.85));
    for (int row = 0; row * 18 < H; ++row) {
        for (int col = 0; col * 18 < W; ++col) {
            const double x = 20 + col * 18 + (row % 2) * 9, y = 20 + row * 18;
            // Drops dots too close to the right or bottom edge. Odd rows are shifted by half a
            // step: row 1, column 2 is at x = 20 + 36 + 9 = 65, y = 38.
            if (x > W - 18 || y > H - 18) continue;
            // Starts a fresh piece of path; otherwise cairo_arc would draw a line from the
            // previous dot to this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 2.6, 0, 2 * std::numbers::pi);
        }
    }
    cairo_fill(cr);
    Pen::Ellipse(cr, CX, CY, 52, 52);
    Pen::Use(cr, Pen::Hex(0xfbfbf8));
    cairo_fill(cr);
    Pen::Use(cr, Pen::Hex(0x1f4496));
    Pen::Star(cr, CX, CY, 44, 18, 8);
    cairo_fill(cr);
    return picture;
}

Picture CardBackPainter::TarotGolden() {
    Picture picture = CardFrame::Plain(Pen::Hex(0x2a1542), 0);
    cairo_t* cr = picture.Context();
    // Rays from the middle, alternately gold and dark.
    cairo_save(cr);
    CardFrame::OutlinePath(cr, 14);
    cairo_clip(cr);
    constexpr int RAYS = 36;
    // Of 36 sectors of 10 degrees only the even ones are filled, so i = 2 covers 20 to 30 degrees
    // and the next ten stay dark.
    for (int i = 0; i < RAYS; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / RAYS, a1 = 2 * std::numbers::pi * (i + 1) / RAYS;
        cairo_move_to(cr, CX, CY);
        cairo_line_to(cr, CX + 400 * std::cos(a0), CY + 400 * std::sin(a0));
        cairo_line_to(cr, CX + 400 * std::cos(a1), CY + 400 * std::sin(a1));
        cairo_close_path(cr);
    }
    Pen::Use(cr, Pen::WithAlpha(GOLD, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore, because the clip at 14 would hide a line at 9.
    CardFrame::OutlinePath(cr, 9);
    Pen::Use(cr, GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Pen::Star(cr, CX, CY, 70, 44, 16);
    Pen::UseVertical(cr, PALE_GOLD, Pen::Hex(0xa67c22), CY - 70, CY + 70);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, CX, CY, 34, 0, 2 * std::numbers::pi);
    // The ground colour again, so the disc looks like a hole in the sun, with a small star set in
    // it.
    Pen::Use(cr, Pen::Hex(0x2a1542));
    cairo_fill(cr);
    Pen::Use(cr, PALE_GOLD);
    Pen::Star(cr, CX, CY, 22, 9, 5);
    cairo_fill(cr);
    // The four stars, one near the middle of each side, gather in one path and are filled together
    // after the loop.
    for (const auto& [x, y] :
         {std::pair{CX, 44.0}, std::pair{CX, H - 44}, std::pair{44.0, CY}, std::pair{W - 44, CY}}) {
        Pen::Star(cr, x, y, 12, 5, 4);
    }
    Pen::Use(cr, GOLD);
    cairo_fill(cr);
    return picture;
}

}  // namespace felt
