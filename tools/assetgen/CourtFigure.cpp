/*
 * Draws the bust of a court card from plain cairo paths, in units of its own that Draw enlarges
 * and places in the panel. Draw chooses the colours and the held object, then calls the helpers
 * from back to front, since each part simply covers what lies under it. The helpers share the
 * context's transform and its 1.4 line width, so one that needs another pen saves and restores
 * around it. Their `middle` is the half panel's height in bust units, not the pixel position Draw
 * receives under that name.
 */
#include "CourtFigure.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "Figure.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
constexpr double PI = std::numbers::pi;
// The bust, in pixels from the panel's centre line and top edge.
constexpr double HEAD_Y = 50;
// The head reaches from 31.5 to 68.5, so the chin overlaps the top of the neckline and no gap
// shows between them.
constexpr double HEAD_RX = 15;
constexpr double HEAD_RY = 18.5;
constexpr double NECK_Y = 66;
constexpr double SHOULDER_Y = 80;
constexpr double HAND_X = 40;
constexpr double HAND_Y = 90;
// The bust is drawn in its own units and enlarged to fill the half panel, head and shoulders.
constexpr double ENLARGE = 1.27;

// Starting a new sub-path keeps cairo from joining the circle to the previous point with a line,
// so several circles can be gathered in one path. The caller clears the old path first.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
}
}  // namespace

// Fills and then outlines the current path, using it up. The outline takes whatever line width is
// set, and `line` is left behind as the source colour.
void CourtFigure::Shape(cairo_t* cr, Color fill, Color line) {
    Pen::Use(cr, fill);
    cairo_fill_preserve(cr);
    Pen::Use(cr, line);
    cairo_stroke(cr);
}

// Expects a suit from 0 to 3, since the classic branch indexes its tables with it unchecked. The
// parity of rank plus suit decides which of two colours goes to the robe, so within one rank suits
// 0 and 2 are dressed one way round and suits 1 and 3 the other.
CourtFigure::Palette CourtFigure::PaletteOf(const CardStyle& style, Rank rank, int suit) {
    Palette p;
    if (style.golden) {
        // Gold leaf on the dark paper: old gold and rose-gold robes with pale gold panels, drawn
        // with dark lines so that every part stands apart.
        const bool red = SuitGlyph::IsRed(suit);
        p.line = Pen::Hex(0x120f14);
        p.robe = red ? Pen::Hex(0xb86a5a) : Pen::Hex(0xb08d3a);
        p.band = red ? Pen::Hex(0xe8c66e) : Pen::Hex(0xeedb9c);
        // Robe and panel trade colours as a pair, so they stay different from each other whichever
        // way the parity falls.
        if ((int(rank) + suit) % 2 == 1) std::swap(p.robe, p.band);
        p.trim = Pen::Hex(0xf4dc8c);
        p.skin = Pen::Hex(0xf3e6c4);
        p.hair = suit == 3 ? Pen::Hex(0x2a221a) : Pen::Hex(0x5a4328);
        p.white = Pen::Hex(0xf6efdc);
        p.lips = Pen::Hex(0xc0504a);
        p.coat = red ? Pen::Hex(0xe8d2a8) : Pen::Hex(0x8c6a22);
        p.wood = Pen::Hex(0xc9a14a);
        return p;
    }
    // The printed courts' few inks: red, blue, yellow and black on white, in turns by suit.
    const Color red = style.red, blue = style.accentDeep, yellow = style.accent;
    constexpr std::array<std::uint32_t, 4> HAIR = {0x5a3a1e, 0x9c4a1a, 0xd8d2c4, 0x26262c};
    p.line = style.black;
    const bool swap = (int(rank) + suit) % 2 == 1;
    p.robe = swap ? blue : red;
    // Even suits have a yellow panel whatever the robe. Odd suits take the ink the robe did not: a
    // red robe gets a blue panel and a blue robe a red one.
    p.band = suit % 2 == 0 ? yellow : (swap ? red : blue);
    // Guards against a style whose inks coincide, where the panel would melt into the robe and
    // only its outline would show.
    if (p.band.r == p.robe.r && p.band.b == p.robe.b) p.band = yellow;
    p.trim = yellow;
    p.skin = Pen::Hex(0xfbe3c8);
    p.hair = Pen::Hex(HAIR[std::size_t(suit)]);
    p.white = Pen::Hex(0xffffff);
    p.lips = red;
    constexpr std::array<std::uint32_t, 4> COATS = {0xb9b4aa, 0x9a5b2e, 0xf4efe6, 0x4a4a52};
    // Only the cavalier's horse uses the coat colour; the wood below serves the shafts and the
    // flower's stem.
    p.coat = Pen::Hex(COATS[std::size_t(suit)]);
    p.wood = Pen::Hex(0x8a5a2b);
    return p;
}

// Reads the object from a table per rank, indexed by suit, which must be 0 to 3: king and suit 1
// give the axe, queen and suit 3 the sceptre. The cavalier leaves the switch and carries the lance
// in every suit.
CourtFigure::Held CourtFigure::HeldBy(Rank rank, int suit) {
    switch (rank) {
        case Rank::King: {
            constexpr std::array<Held, 4> KING = {Held::Sceptre, Held::Axe, Held::Sword, Held::Sword};
            return KING[std::size_t(suit)];
        }
        case Rank::Queen: {
            constexpr std::array<Held, 4> QUEEN = {Held::Flower, Held::Flower, Held::Flower, Held::Sceptre};
            return QUEEN[std::size_t(suit)];
        }
        case Rank::Jack: {
            constexpr std::array<Held, 4> JACK = {Held::Halberd, Held::Spear, Held::Flower, Held::Halberd};
            return JACK[std::size_t(suit)];
        }
        case Rank::Cavalier:
            break;
    }
    return Held::Lance;
}

// Paints one upright half figure centred on `cx`, with its top edge at `top`. Nothing here clips:
// robe and horse run 30 bust units, about 38 pixels, past `middle`, so the caller decides how much
// of that overlap is seen.
void CourtFigure::Draw(cairo_t* cr, const CardStyle& style, Rank rank, int suit, double cx, double top,
                       double middle) {
    const Palette p = PaletteOf(style, rank, suit);
    // The height is turned into bust units because the helpers run under the enlarged transform:
    // 127 pixels become 100 units.
    const double height = (middle - top) / ENLARGE;
    // Clubs and hearts hold their object on the left, diamonds and spades on the right; the
    // cavalier rides beside his horse's head.
    const double side = suit % 2 == 0 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, ENLARGE, ENLARGE);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (rank == Rank::Cavalier) {
        Horse(cr, p, height);
        // The shift comes after the horse and lasts until the final restore, so the horse stays
        // put while the rider, his lance and the suit mark all move right and down.
        cairo_translate(cr, 10, 4);
    }
    const Held held = HeldBy(rank, suit);
    const double objectSide = rank == Rank::Cavalier ? 1 : side;
    // The cavalier, shifted right of his horse, holds his lance closer in.
    const double handX = objectSide * (rank == Rank::Cavalier ? HAND_X - 7 : HAND_X);
    // The object goes first so that the robe covers its lower shaft. The hand, painted near the
    // end, then closes over the shaft and the figure seems to grip it.
    Object(cr, p, held, handX, height);
    Hair(cr, p, rank, suit, true);
    Robe(cr, p, rank, height);
    Face(cr, p, rank, suit);
    // Front hair has to follow the face, because it covers the top of the brow and the beard
    // covers the chin; the headwear then hides the crown of the hair.
    Hair(cr, p, rank, suit, false);
    Headwear(cr, p, rank);
    // The arm holding the object: a sleeve in the panel's colour, a white cuff and the hand.
    const double s = objectSide, reach = std::abs(handX) - HAND_X;
    // `reach` is 0 for a hand at the usual 40 and -7 for the cavalier's at 33, which draws the
    // outer bulge of the sleeve in by the same amount. Cuff and hand follow, each covering the end
    // of the part before.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 46, SHOULDER_Y + 2);
    cairo_curve_to(cr, s * (52 + reach), SHOULDER_Y + 16, s * (50 + reach), HAND_Y + 12, handX - s * 2, HAND_Y + 9);
    cairo_line_to(cr, handX - s * 9, HAND_Y + 2);
    cairo_curve_to(cr, s * 38, HAND_Y - 2, s * 36, SHOULDER_Y + 8, s * 34, SHOULDER_Y - 2);
    cairo_close_path(cr);
    Shape(cr, p.band, p.line);
    cairo_new_path(cr);
    Pen::Ellipse(cr, handX - s * 4, HAND_Y + 5, 6.5, 4);
    Shape(cr, p.white, p.line);
    cairo_new_path(cr);
    Circle(cr, handX, HAND_Y, 5.5);
    Shape(cr, p.skin, p.line);
    // The suit's mark in the corner the object leaves free.
    Pen::Use(cr, style.Ink(suit));
    SuitGlyph::Fill(cr, suit, -objectSide * 46, 16, 17);
    cairo_restore(cr);
}

// Builds the clothing upwards in layers: body, sleeve folds, front panel, studs and hems, and last
// the collar, which hides the upper edges of the others. A king gets the cape and the other ranks
// the ruff.
void CourtFigure::Robe(cairo_t* cr, const Palette& p, Rank rank, double middle) {
    const double bottom = middle + 30;
    // Shoulders and sleeves.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, bottom);
    cairo_line_to(cr, -46, SHOULDER_Y + 12);
    cairo_curve_to(cr, -46, SHOULDER_Y - 4, -30, NECK_Y + 8, -14, NECK_Y + 6);
    cairo_line_to(cr, 14, NECK_Y + 6);
    cairo_curve_to(cr, 30, NECK_Y + 8, 46, SHOULDER_Y - 4, 46, SHOULDER_Y + 12);
    cairo_line_to(cr, 40, bottom);
    cairo_close_path(cr);
    Shape(cr, p.robe, p.line);
    // Folds of the sleeves.
    cairo_new_path(cr);
    // Both folds are gathered in one path and stroked once, half transparent, so they look softer
    // than the outlines.
    for (const double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 34, SHOULDER_Y + 6);
        cairo_curve_to(cr, s * 36, SHOULDER_Y + 26, s * 32, SHOULDER_Y + 40, s * 32, bottom);
    }
    Pen::Use(cr, Pen::WithAlpha(p.line, 0.6));
    cairo_stroke(cr);
    // The front panel with its row of gold studs.
    cairo_new_path(cr);
    cairo_move_to(cr, -16, NECK_Y + 8);
    cairo_line_to(cr, 16, NECK_Y + 8);
    cairo_line_to(cr, 22, bottom);
    cairo_line_to(cr, -22, bottom);
    cairo_close_path(cr);
    Shape(cr, p.band, p.line);
    // The studs sit at fixed heights of 84, 97, 110 and 123, whatever the height of the panel.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        Circle(cr, 0, NECK_Y + 18 + 13 * i, 2.6);
        Shape(cr, p.trim, p.line);
    }
    // Zigzag hems across the panel.
    cairo_new_path(cr);
    for (int row = 0; row < 2; ++row) {
        const double y = NECK_Y + 24 + 24 * row;
        const double half = 17 + 1.5 * row;
        cairo_move_to(cr, -half, y);
        // Six equal steps cross the panel, with each odd point 4 units lower. The second row is
        // slightly wider because the panel flares towards the bottom.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, -half + 2 * half * i / 6, y + (i % 2 == 1 ? 4 : 0));
    }
    Pen::Use(cr, p.trim);
    cairo_stroke(cr);
    if (rank == Rank::King) {
        // An ermine cape over the shoulders: white with black tails.
        cairo_new_path(cr);
        cairo_move_to(cr, -47, SHOULDER_Y + 12);
        cairo_curve_to(cr, -44, SHOULDER_Y - 2, -30, NECK_Y + 6, -14, NECK_Y + 6);
        cairo_line_to(cr, 14, NECK_Y + 6);
        cairo_curve_to(cr, 30, NECK_Y + 6, 44, SHOULDER_Y - 2, 47, SHOULDER_Y + 12);
        cairo_curve_to(cr, 26, SHOULDER_Y + 6, -26, SHOULDER_Y + 6, -47, SHOULDER_Y + 12);
        cairo_close_path(cr);
        Shape(cr, p.white, p.line);
        Pen::Use(cr, p.line);
        for (const double x : {-33.0, -20.0, -7.0, 7.0, 20.0, 33.0}) {
            cairo_new_path(cr);
            // The small term in `x` lowers the outer tails to follow the slope of the shoulders:
            // 0.35 units at 7 and 1.65 at 33.
            cairo_move_to(cr, x, SHOULDER_Y - 1 + std::abs(x) * 0.05);
            cairo_line_to(cr, x - 1.6, SHOULDER_Y + 4 + std::abs(x) * 0.05);
            cairo_line_to(cr, x + 1.6, SHOULDER_Y + 4 + std::abs(x) * 0.05);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    } else {
        // A pleated ruff round the neck.
        cairo_new_path(cr);
        constexpr int POINTS = 14;
        // Walks half an ellipse from left to right, pulling every odd point in to 0.72 of the
        // radius to form the pleats. POINTS has to be even so that both ends land on a full-length
        // point. The first cairo_line_to acts as a move, since the path is empty.
        for (int i = 0; i <= POINTS; ++i) {
            const double a = PI * i / POINTS;
            const double r = i % 2 == 0 ? 1.0 : 0.72;
            cairo_line_to(cr, -24 * r * std::cos(a), NECK_Y + 6 + 9 * r * std::sin(a));
        }
        cairo_line_to(cr, 16, NECK_Y + 2);
        cairo_line_to(cr, -16, NECK_Y + 2);
        cairo_close_path(cr);
        Shape(cr, p.white, p.line);
    }
}

// Called twice for each figure: with `behind` set before the robe, when only a queen has anything
// to draw, and without it after the face, for the cap of hair, the curls and the beard.
void CourtFigure::Hair(cairo_t* cr, const Palette& p, Rank rank, int suit, bool behind) {
    const Color hair = p.hair;
    if (behind) {
        if (rank != Rank::Queen) return;
        // The queen's long hair falls behind her shoulders.
        cairo_new_path(cr);
        cairo_move_to(cr, -HEAD_RX - 2, HEAD_Y - 8);
        cairo_curve_to(cr, -HEAD_RX - 10, HEAD_Y + 14, -HEAD_RX - 12, NECK_Y + 10, -HEAD_RX - 6, SHOULDER_Y + 6);
        cairo_line_to(cr, HEAD_RX + 6, SHOULDER_Y + 6);
        cairo_curve_to(cr, HEAD_RX + 12, NECK_Y + 10, HEAD_RX + 10, HEAD_Y + 14, HEAD_RX + 2, HEAD_Y - 8);
        cairo_close_path(cr);
        Shape(cr, hair, p.line);
        return;
    }
    // A cap of hair over the brow, parted differently by suit.
    const double part = (suit - 1.5) * 4;
    cairo_new_path(cr);
    cairo_move_to(cr, -HEAD_RX - 1, HEAD_Y + 2);
    cairo_curve_to(cr, -HEAD_RX - 2, HEAD_Y - 16, -6, HEAD_Y - HEAD_RY - 4, part, HEAD_Y - HEAD_RY - 1);
    cairo_curve_to(cr, 6, HEAD_Y - HEAD_RY - 4, HEAD_RX + 2, HEAD_Y - 16, HEAD_RX + 1, HEAD_Y + 2);
    cairo_curve_to(cr, HEAD_RX - 3, HEAD_Y - 6, part + 4, HEAD_Y - 12, part, HEAD_Y - 11);
    cairo_curve_to(cr, part - 4, HEAD_Y - 12, -HEAD_RX + 3, HEAD_Y - 6, -HEAD_RX - 1, HEAD_Y + 2);
    cairo_close_path(cr);
    Shape(cr, hair, p.line);
    if (rank == Rank::Jack || rank == Rank::Cavalier) {
        // Curls over the ears.
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The two circles of a curl overlap and are filled as one path, both running the same
            // way round, so no hole appears where they cross.
            Circle(cr, s * (HEAD_RX + 1), HEAD_Y + 6, 5);
            Circle(cr, s * (HEAD_RX - 1), HEAD_Y + 14, 4.5);
            Shape(cr, hair, p.line);
        }
    }
    // Kings are bearded in every suit, cavaliers only in suits 1 and 3.
    if (rank == Rank::King || (rank == Rank::Cavalier && suit % 2 == 1)) {
        // Moustache and a beard, square for the black suits and forked for the red ones.
        cairo_new_path(cr);
        const bool forked = SuitGlyph::IsRed(suit);
        cairo_move_to(cr, -HEAD_RX + 1, HEAD_Y + 2);
        // Both shapes end at the same depth: the forked one in two points at -5 and 5 with a notch
        // 5 units higher, the square one in a flat edge from -8 to 8.
        cairo_curve_to(cr, -HEAD_RX, HEAD_Y + 16, -10, HEAD_Y + 26, forked ? -5 : -8, HEAD_Y + 30);
        if (forked) {
            cairo_line_to(cr, 0, HEAD_Y + 25);
            cairo_line_to(cr, 5, HEAD_Y + 30);
        } else {
            cairo_line_to(cr, 8, HEAD_Y + 30);
        }
        cairo_curve_to(cr, 10, HEAD_Y + 26, HEAD_RX, HEAD_Y + 16, HEAD_RX - 1, HEAD_Y + 2);
        cairo_curve_to(cr, HEAD_RX - 4, HEAD_Y + 14, 6, HEAD_Y + 12, 0, HEAD_Y + 14);
        cairo_curve_to(cr, -6, HEAD_Y + 12, -HEAD_RX + 4, HEAD_Y + 14, -HEAD_RX + 1, HEAD_Y + 2);
        cairo_close_path(cr);
        Shape(cr, hair, p.line);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, HEAD_Y + 9);
        cairo_curve_to(cr, -5, HEAD_Y + 7, -9, HEAD_Y + 10, -11, HEAD_Y + 13);
        cairo_move_to(cr, 0, HEAD_Y + 9);
        cairo_curve_to(cr, 5, HEAD_Y + 7, 9, HEAD_Y + 10, 11, HEAD_Y + 13);
        Pen::Use(cr, p.line);
        // Only the pen is saved here. Cairo keeps the current path outside the saved state, so the
        // moustache survives the save, and the restore brings the usual width back for the next
        // part.
        cairo_save(cr);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Works over the finished robe, so the neck lies on top of the collar. The face itself then covers
// the upper end of the neck.
void CourtFigure::Face(cairo_t* cr, const Palette& p, Rank rank, int suit) {
    // Neck, then the face; the figures look a little aside, towards the object they hold.
    cairo_new_path(cr);
    cairo_rectangle(cr, -6, NECK_Y - 6, 12, 14);
    Shape(cr, p.skin, p.line);
    cairo_new_path(cr);
    Pen::Ellipse(cr, 0, HEAD_Y, HEAD_RX, HEAD_RY);
    Shape(cr, p.skin, p.line);
    // The glance follows the suit alone. It moves eyes, nose and mouth sideways together, and the
    // pupils half as far again: at -1.5 the left eye sits at -7.5 and its pupil at -8.25.
    const double look = suit % 2 == 0 ? -1.5 : 1.5;
    Pen::Use(cr, p.line);
    for (const double s : {-1.0, 1.0}) {
        const double x = s * 6 + look;
        // Almond eyes under a brow.
        cairo_new_path(cr);
        cairo_move_to(cr, x - 3.6, HEAD_Y - 1);
        cairo_curve_to(cr, x - 1.5, HEAD_Y - 3.2, x + 1.5, HEAD_Y - 3.2, x + 3.6, HEAD_Y - 1);
        cairo_curve_to(cr, x + 1.5, HEAD_Y + 0.8, x - 1.5, HEAD_Y + 0.8, x - 3.6, HEAD_Y - 1);
        cairo_close_path(cr);
        Pen::Use(cr, p.white);
        cairo_fill_preserve(cr);
        // Set before the save on purpose: the restore then returns to this colour, and the pupil
        // and the brow below are drawn with it.
        Pen::Use(cr, p.line);
        cairo_save(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        Circle(cr, x + look * 0.5, HEAD_Y - 1.2, 1.5);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 4, HEAD_Y - 5.5);
        cairo_curve_to(cr, x - 1.5, HEAD_Y - 7.5, x + 1.5, HEAD_Y - 7.5, x + 4, HEAD_Y - 5.8);
        cairo_save(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Nose and mouth; blush on the queen's cheeks.
    cairo_new_path(cr);
    cairo_move_to(cr, look * 0.6, HEAD_Y);
    cairo_line_to(cr, look * 1.2 - 1.2, HEAD_Y + 7);
    cairo_line_to(cr, look * 0.6 + 1.5, HEAD_Y + 7.5);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A king's mouth is left out, as his beard and moustache take its place.
    if (rank != Rank::King) {
        cairo_new_path(cr);
        Pen::Ellipse(cr, look * 0.6, HEAD_Y + 11.5, 3.4, 1.5);
        Pen::Use(cr, p.lips);
        cairo_fill(cr);
    }
    if (rank == Rank::Queen) {
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            Circle(cr, s * 9 + look, HEAD_Y + 6, 3);
            Pen::Use(cr, Pen::WithAlpha(p.lips, 0.25));
            cairo_fill(cr);
        }
    }
}

// Runs after the front hair so that the brim covers its top. The current line width is handed on
// to Figure, which keeps the outlines of crown, tiara and cap as heavy as the rest of the bust;
// this relies on earlier parts having restored their own pens.
void CourtFigure::Headwear(cairo_t* cr, const Palette& p, Rank rank) {
    switch (rank) {
        case Rank::King:
            Figure::Draw(cr, Figure::Kind::Crown, 0, HEAD_Y - HEAD_RY - 6, 40, p.trim, p.band, p.line,
                         cairo_get_line_width(cr));
            break;
        case Rank::Queen:
            Figure::Draw(cr, Figure::Kind::Tiara, 0, HEAD_Y - HEAD_RY - 3, 34, p.trim, p.band, p.line,
                         cairo_get_line_width(cr));
            break;
        case Rank::Jack:
            Figure::Draw(cr, Figure::Kind::Cap, 0, HEAD_Y - HEAD_RY - 1, 40, p.trim, p.robe, p.line,
                         cairo_get_line_width(cr));
            break;
        case Rank::Cavalier: {
            // A round helmet with a plume.
            cairo_new_path(cr);
            cairo_move_to(cr, -HEAD_RX - 2, HEAD_Y - 4);
            cairo_curve_to(cr, -HEAD_RX - 2, HEAD_Y - 30, HEAD_RX + 2, HEAD_Y - 30, HEAD_RX + 2, HEAD_Y - 4);
            cairo_close_path(cr);
            Shape(cr, p.trim, p.line);
            cairo_new_path(cr);
            cairo_move_to(cr, 2, HEAD_Y - 22);
            cairo_curve_to(cr, -8, HEAD_Y - 40, -22, HEAD_Y - 38, -28, HEAD_Y - 30);
            cairo_curve_to(cr, -18, HEAD_Y - 32, -8, HEAD_Y - 28, -2, HEAD_Y - 18);
            cairo_close_path(cr);
            Shape(cr, p.band, p.line);
            cairo_new_path(cr);
            // The brow band comes last to cover the open lower edge of the dome.
            cairo_rectangle(cr, -HEAD_RX - 2, HEAD_Y - 7, 2 * HEAD_RX + 4, 4);
            Shape(cr, p.band, p.line);
            break;
        }
    }
}

// Moves the origin to the hand, so the heights below are measured from the grip and negative ones
// lie above it. The sign of `x` tells which side the figure holds the object on, and `side`
// mirrors the shapes that are not symmetrical.
void CourtFigure::Object(cairo_t* cr, const Palette& p, Held held, double x, double middle) {
    const double side = x < 0 ? -1 : 1;
    const double low = middle + 20;
    cairo_save(cr);
    // Each object stands slightly tilted outwards, its shaft through the hand.
    cairo_translate(cr, x, HAND_Y);
    // Turning about the hand leaves the grip in place and moves the tip, 80 units above it,
    // outwards by about 6.
    cairo_rotate(cr, side * 0.08);
    const double topY = 10 - HAND_Y;  // the object's tip, near the top of the panel
    // The shaft starts 16 units below the tip, where the head drawn after it hides the cut end,
    // and runs down to `low`. That is 10 units short of the robe's lower edge.
    const auto shaft = [&](double width, Color fill) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -width / 2, topY + 16, width, low - HAND_Y - topY - 16);
        Shape(cr, fill, p.line);
    };
    switch (held) {
        case Held::Sceptre:
            shaft(4, p.trim);
            cairo_new_path(cr);
            Circle(cr, 0, topY + 12, 7);
            Shape(cr, p.trim, p.line);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, topY - 2);
            cairo_line_to(cr, 0, topY + 5);
            cairo_move_to(cr, -4, topY + 1);
            cairo_line_to(cr, 4, topY + 1);
            Pen::Use(cr, p.line);
            cairo_stroke(cr);
            break;
        case Held::Sword:
            cairo_new_path(cr);
            cairo_move_to(cr, 0, topY);
            cairo_line_to(cr, 4, topY + 8);
            cairo_line_to(cr, 4, -14);
            cairo_line_to(cr, -4, -14);
            cairo_line_to(cr, -4, topY + 8);
            cairo_close_path(cr);
            Shape(cr, p.white, p.line);
            cairo_new_path(cr);
            cairo_rectangle(cr, -12, -14, 24, 5);
            Shape(cr, p.trim, p.line);
            cairo_new_path(cr);
            // The grip reaches 9 units above and below the origin, so the hand painted later
            // covers its middle.
            cairo_rectangle(cr, -2.5, -9, 5, 18);
            Shape(cr, p.band, p.line);
            break;
        case Held::Axe:
            shaft(4, p.wood);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, topY + 14);
            // The blade bulges towards the figure, against `side`, which keeps it from reaching
            // out over the panel's edge.
            cairo_curve_to(cr, -side * 10, topY + 6, -side * 16, topY + 14, -side * 18, topY + 20);
            cairo_curve_to(cr, -side * 16, topY + 30, -side * 10, topY + 36, 0, topY + 30);
            cairo_close_path(cr);
            Shape(cr, p.white, p.line);
            break;
        case Held::Flower:
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 2);
            cairo_curve_to(cr, side * 4, -20, -side * 4, topY + 40, 0, topY + 24);
            Pen::Use(cr, p.wood);
            cairo_save(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            cairo_restore(cr);
            cairo_new_path(cr);
            Pen::Ellipse(cr, side * 6, topY + 42, 6, 3);
            Shape(cr, Pen::Mix(p.band, p.trim, 0.5), p.line);
            for (int i = 0; i < 5; ++i) {
                // Petals stand 72 degrees apart, starting straight up. The centre is drawn after
                // them and covers the place where they meet.
                const double a = 2 * PI * i / 5 - PI / 2;
                cairo_new_path(cr);
                Circle(cr, 6 * std::cos(a), topY + 20 + 6 * std::sin(a), 4.5);
                Shape(cr, p.lips, p.line);
            }
            cairo_new_path(cr);
            Circle(cr, 0, topY + 20, 3);
            Shape(cr, p.trim, p.line);
            break;
        case Held::Halberd:
            shaft(4, p.wood);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, topY - 2);
            cairo_line_to(cr, 3, topY + 16);
            cairo_line_to(cr, -3, topY + 16);
            cairo_close_path(cr);
            Shape(cr, p.white, p.line);
            cairo_new_path(cr);
            cairo_move_to(cr, 2, topY + 16);
            cairo_curve_to(cr, -side * 6, topY + 12, -side * 14, topY + 16, -side * 16, topY + 22);
            cairo_line_to(cr, -side * 14, topY + 34);
            cairo_curve_to(cr, -side * 8, topY + 30, -side * 2, topY + 30, 2, topY + 30);
            cairo_close_path(cr);
            Shape(cr, p.white, p.line);
            break;
        case Held::Spear:
        case Held::Lance:
            // Spear and lance share the leaf-shaped head; the lance has a thicker shaft in the
            // panel colour and a pennant, which starts at the shaft's right edge, half its width
            // of 5 from the middle.
            shaft(held == Held::Lance ? 5 : 3.5, held == Held::Lance ? p.band : p.wood);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, topY);
            cairo_curve_to(cr, 6, topY + 8, 6, topY + 14, 0, topY + 18);
            cairo_curve_to(cr, -6, topY + 14, -6, topY + 8, 0, topY);
            cairo_close_path(cr);
            Shape(cr, p.white, p.line);
            if (held == Held::Lance) {
                cairo_new_path(cr);
                cairo_move_to(cr, 2.5, topY + 20);
                cairo_line_to(cr, 2.5 - side * 0 + 14, topY + 24);
                cairo_line_to(cr, 2.5, topY + 30);
                cairo_close_path(cr);
                Shape(cr, p.lips, p.line);
            }
            break;
    }
    cairo_restore(cr);
}

// Drawn before the rider, whose robe then covers the near side of the neck. The lower edges use
// the same `middle + 30` as the robe, so horse and rider end level.
void CourtFigure::Horse(cairo_t* cr, const Palette& p, double middle) {
    // A horse's head and neck on the left, wearing a caparison in the rider's colours.
    const Color coat = p.coat;
    // Drawn a little narrower than designed, so that the muzzle stays inside the panel.
    cairo_save(cr);
    // Only the width shrinks: the muzzle at -64 lands at -51.2 while heights still match the
    // rider's. Strokes are narrowed along with the shapes, so upright lines come out a little
    // thinner.
    cairo_scale(cr, 0.8, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, middle + 30);
    cairo_curve_to(cr, -14, 86, -20, 60, -30, 44);
    cairo_curve_to(cr, -40, 40, -52, 50, -60, 60);
    cairo_line_to(cr, -64, 70);
    cairo_curve_to(cr, -60, 76, -52, 74, -46, 70);
    cairo_curve_to(cr, -44, 92, -50, 110, -56, middle + 30);
    cairo_close_path(cr);
    Shape(cr, coat, p.line);
    // Ears, eye, nostril and mane.
    cairo_new_path(cr);
    cairo_move_to(cr, -30, 44);
    cairo_line_to(cr, -26, 30);
    cairo_line_to(cr, -36, 42);
    cairo_close_path(cr);
    Shape(cr, coat, p.line);
    cairo_new_path(cr);
    Circle(cr, -40, 52, 2);
    Pen::Use(cr, p.line);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The nostril reuses the line colour set for the eye.
    Circle(cr, -58, 66, 1.4);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Five short strokes step down the neck from 48 to 92, the last ending at 98, just above the
    // cloth that starts at 100.
    for (int i = 0; i < 5; ++i) {
        const double y = 48 + 11 * i;
        cairo_move_to(cr, -24 + i * 1.5, y);
        cairo_line_to(cr, -14 + i * 1.2, y + 6);
    }
    Pen::Use(cr, p.hair);
    cairo_save(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Bridle.
    cairo_new_path(cr);
    cairo_move_to(cr, -32, 47);
    cairo_line_to(cr, -44, 66);
    cairo_move_to(cr, -51, 57);
    cairo_line_to(cr, -46, 70);
    Pen::Use(cr, p.band);
    cairo_save(cr);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Caparison over the chest.
    cairo_new_path(cr);
    // Painted last so that the cloth covers the base of the neck; its three studs go on top.
    cairo_move_to(cr, -12, 100);
    cairo_curve_to(cr, -26, 104, -42, 104, -52, 100);
    cairo_line_to(cr, -56, middle + 30);
    cairo_line_to(cr, -10, middle + 30);
    cairo_close_path(cr);
    Shape(cr, p.band, p.line);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        Circle(cr, -44 + 14 * i, 110, 2.4);
        Shape(cr, p.trim, p.line);
    }
    cairo_restore(cr);
}

}  // namespace felt
