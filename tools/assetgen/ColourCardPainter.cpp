/*
 * Paints a four-colour card in layers: the flat card, a tilted white oval, a large sign in the
 * middle and a small one in two opposite corners. Paint moves the origin to where a sign belongs
 * and Sign draws around that origin, so one set of helpers serves both sizes, with `small`
 * choosing the plainer form. The colour-choice card bypasses Sign and uses FourColourOval for
 * both. Later layers cover earlier ones, so the order of the calls matters.
 */
#include "ColourCardPainter.h"

#include <array>
#include <numbers>
#include <string>

#include "CardFrame.h"
#include "Pen.h"

namespace felt {

namespace {
// Positive angles turn clockwise in cairo's downward y space, so the top of the oval leans to the
// right.
constexpr double TILT = 0.55;  // radians of the oval's lean
constexpr double CX = CardFrame::WIDTH / 2.0;
constexpr double CY = CardFrame::HEIGHT / 2.0;
const Color WHITE = Pen::Hex(0xffffff);
const Color SHADOW = Pen::Hex(0x101014, 0.85);
const Color BLACK_CARD = Pen::Hex(0x17171b);
}  // namespace

// The index wraps at four, so a value out of range still gives one of the deck's colours: 5 gives
// green.
Color ColourCardPainter::Colour(int colour) {
    constexpr std::array<std::uint32_t, 4> CODES = {0x1e6fd9, 0x2b9a3e, 0xd8262f, 0xf2c01a};
    return Pen::Hex(CODES[std::size_t(colour) % CODES.size()]);
}

Picture ColourCardPainter::Paint(const CardFace& face) {
    // The two wild kinds ignore `face.colour` and take the black card.
    const bool wild = face.kind == CardFace::Kind::Colors || face.kind == CardFace::Kind::PlusFour;
    const Color fill = wild ? BLACK_CARD : Colour(face.colour);
    Picture picture = CardFrame::Plain(fill, 10);
    cairo_t* cr = picture.Context();
    Oval(cr);
    if (face.kind == CardFace::Kind::Colors) {
        FourColourOval(cr, 62, 118);
    } else {
        cairo_save(cr);
        cairo_translate(cr, CX, CY);
        Sign(cr, face, 120, wild ? WHITE : fill, false);
        cairo_restore(cr);
    }
    CardFrame::Mirrored(cr, [&] {
        // Mirrored saves and restores the context around each run, so this shift is not added up
        // in the second corner.
        cairo_translate(cr, 38, 48);
        if (face.kind == CardFace::Kind::Colors) {
            // FourColourOval centres itself on the card's middle. Moving back by that much, in the
            // already shrunken units, puts its centre on the corner point instead; its radii of 62
            // and 118 come out at about 14 and 26.
            cairo_scale(cr, 0.22, 0.22);
            cairo_translate(cr, -CX, -CY);
            FourColourOval(cr, 62, 118);
        } else {
            // A dark copy just behind keeps the white corner signs readable on yellow.
            cairo_save(cr);
            cairo_translate(cr, 2, 2);
            Sign(cr, face, 42, SHADOW, true);
            cairo_restore(cr);
            Sign(cr, face, 42, WHITE, true);
        }
    });
    return picture;
}

void ColourCardPainter::Oval(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, CX, CY);
    cairo_rotate(cr, TILT);
    // Leaning, the oval is about 199 units wide, which fits the 230 of colour left inside the two
    // margins of 10.
    Pen::Ellipse(cr, 0, 0, 78, 142);
    Pen::Use(cr, WHITE);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Lays four rectangles over a clip in the shape of the ellipse. The rotation comes first, so the
// borders between the colours lean with the oval, and the closing restore also lifts the clip.
void ColourCardPainter::FourColourOval(cairo_t* cr, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, CX, CY);
    cairo_rotate(cr, TILT);
    Pen::Ellipse(cr, 0, 0, rx, ry);
    cairo_clip(cr);
    // Quadrants in the deck's order, clockwise from the top left.
    const std::array<std::pair<double, double>, 4> corners = {{{-rx, -ry}, {0, -ry}, {0, 0}, {-rx, 0}}};
    // Red top left, blue top right, yellow bottom right, green bottom left.
    constexpr std::array<int, 4> ORDER = {2, 0, 3, 1};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cairo_rectangle(cr, corners[i].first, corners[i].second, rx, ry);
        Pen::Use(cr, Colour(ORDER[i]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void ColourCardPainter::Sign(cairo_t* cr, const CardFace& face, double size, Color ink, bool small) {
    switch (face.kind) {
        case CardFace::Kind::Number:
            Digit(cr, face.rank, size, ink, small);
            break;
        case CardFace::Kind::Skip:
        case CardFace::Kind::Reverse: {
            // Skip and Reverse set no colour of their own, so the same shape can be drawn first as
            // the shadow and then in the ink.
            const auto draw = [&] {
                if (face.kind == CardFace::Kind::Skip) {
                    Skip(cr, size);
                } else {
                    Reverse(cr, size);
                }
            };
            if (!small) {
                // The same dark offset copy as behind the digits.
                cairo_save(cr);
                cairo_translate(cr, 5, 5);
                Pen::Use(cr, SHADOW);
                draw();
                cairo_restore(cr);
            }
            Pen::Use(cr, ink);
            draw();
            break;
        }
        case CardFace::Kind::PlusTwo:
            if (small) {
                Pen::Use(cr, ink);
                Pen::Text(cr, "+2", 0, 0, size * 0.75, Pen::Font::SansBold);
            } else {
                const int colours[] = {face.colour, face.colour};
                MiniCards(cr, colours, 2, size * 1.3);  // two cards have room to be larger
            }
            break;
        default:  // +4: four cards of the four colours, or "+4" in the corners.
            if (small) {
                Pen::Use(cr, ink);
                Pen::Text(cr, "+4", 0, 0, size * 0.75, Pen::Font::SansBold);
            } else {
                // The last card lies on top, so yellow is the one seen whole.
                const int colours[] = {1, 0, 2, 3};
                MiniCards(cr, colours, 4, size);
            }
            break;
    }
}

void ColourCardPainter::Digit(cairo_t* cr, int digit, double size, Color ink, bool small) {
    const std::string text = std::to_string(digit);
    if (!small) {
        // A dark offset copy behind the digit, the deck's printed look.
        cairo_new_path(cr);
        Pen::TextPath(cr, text, 5, 5, size, Pen::Font::SansBold);
        Pen::Use(cr, SHADOW);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Pen::TextPath(cr, text, 0, 0, size, Pen::Font::SansBold);
    Pen::Use(cr, ink);
    // The path is kept for the outline. Half the stroke falls outside the glyph: white on the
    // large digit, dark on the corner one.
    cairo_fill_preserve(cr);
    Pen::Use(cr, small ? SHADOW : WHITE);
    cairo_set_line_width(cr, small ? 1.5 : 3);
    cairo_stroke(cr);
    if (digit == 6 || digit == 9) {
        // Underlined so that 6 and 9 stay apart whichever way up the card lies.
        Pen::Use(cr, ink);
        cairo_rectangle(cr, -size * 0.3, size * 0.5, size * 0.6, size * 0.09);
        cairo_fill(cr);
    }
}

void ColourCardPainter::Skip(cairo_t* cr, double size) {
    const double r = size * 0.42;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, size * 0.14);
    cairo_stroke(cr);
    cairo_save(cr);
    // The bar rises from bottom left to top right. It is only as long as the ring's centre line is
    // wide, so its ends stay hidden within the ring's stroke.
    cairo_rotate(cr, -std::numbers::pi / 4);
    cairo_rectangle(cr, -r, -size * 0.07, 2 * r, size * 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ColourCardPainter::Reverse(cairo_t* cr, double size) {
    // Two curved arrows chasing each other round a circle, on the diagonal: each stops short of
    // the other's tail, so nothing crosses.
    constexpr double pi = std::numbers::pi;
    cairo_save(cr);
    cairo_rotate(cr, -pi / 4);
    // Each arrow sweeps 0.8 pi, which leaves gaps of 0.2 pi, or 36 degrees, between one arrow and
    // the next.
    const double r = size * 0.36, w = size * 0.14;
    cairo_new_path(cr);
    Pen::ArcArrow(cr, 0, 0, r, pi * 1.1, pi * 1.9, w);
    Pen::ArcArrow(cr, 0, 0, r, pi * 0.1, pi * 0.9, w);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Centres the fan on the origin, each card one step right of and above the one before. With four
// cards at size 120 the step is 24, so the centres run from (-36, 36) to (36, -36).
void ColourCardPainter::MiniCards(cairo_t* cr, const int* colours, int count, double size) {
    const double w = size * 0.5, h = size * 0.7;
    const double step = size * 0.2;
    const double start = -step * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        const double x = start + step * i - w / 2;
        const double y = -start - step * i - h / 2;
        cairo_new_path(cr);
        Pen::RoundedRect(cr, x, y, w, h, size * 0.06);
        Pen::Use(cr, SHADOW);
        cairo_set_line_width(cr, 3);
        // The white edge follows the same path with a slightly thinner pen, 2.5 against 3, so a
        // hairline of shadow is left to part the overlapping cards.
        cairo_stroke_preserve(cr);
        Pen::Use(cr, Colour(colours[i]));
        cairo_fill_preserve(cr);
        Pen::Use(cr, WHITE);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

}  // namespace felt
