/*
 * Paints one tarot card: a trump, an excuse or a cavalier. Paint takes the style from the face,
 * starts from a blank card and passes its cairo context to the painter for that kind, so each
 * layer lands straight on the picture and later calls cover earlier ones. Within the trump and
 * excuse painters the golden style changes colours and opacity but not positions, and TrumpInk is
 * the shared source of their main ink.
 */
#include "TarotCardPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CardFrame.h"
#include "CourtPanel.h"
#include "Figure.h"
#include "Pen.h"
#include "TrumpPicture.h"

namespace felt {

namespace {
constexpr double CX = CardFrame::WIDTH / 2.0;
constexpr double CY = CardFrame::HEIGHT / 2.0;
}  // namespace

Picture TarotCardPainter::Paint(const CardFace& face) {
    const CardStyle style = CardStyle::For(face);
    Picture picture = CardFrame::Blank(style);
    cairo_t* cr = picture.Context();
    switch (face.kind) {
        case CardFace::Kind::Trump:
            Trump(cr, style, face.rank);
            break;
        case CardFace::Kind::Excuse:
            Excuse(cr, style);
            break;
        // Any kind other than Trump and Excuse ends up here and is painted as the cavalier of its
        // suit.
        default:
            CardFrame::Index(cr, "C", face.suit, style.Ink(face.suit));
            CourtPanel::Draw(cr, style, face.suit, CourtFigure::Rank::Cavalier);
            break;
    }
    return picture;
}

Color TarotCardPainter::TrumpInk(const CardStyle& style) {
    return style.golden ? style.accent : Pen::Hex(0x1d3a8a);
}

void TarotCardPainter::TrumpCorners(cairo_t* cr, const CardStyle& style, int number) {
    const Color ink = TrumpInk(style);
    CardFrame::Mirrored(cr, [&] {
        // The patch runs from (10, 12) for 44 pixels each way, so its middle is (32, 34), the
        // point given to the number below. Move both together.
        Pen::RoundedRect(cr, 10, 12, 44, 44, 8);
        Pen::Use(cr, ink);
        cairo_fill(cr);
        Pen::Use(cr, style.golden ? style.paperBottom : Pen::Hex(0xffffff));
        Pen::FittedText(cr, std::to_string(number), 32, 34, 30, 36, Pen::Font::SansBold);
    });
}

TrumpPicture::Inks TarotCardPainter::TrumpInks(const CardStyle& style) {
    if (style.golden) {
        // On the golden cards the vignette is a cameo of cream set in the dark paper.
        return {Pen::Hex(0x2a2118), Pen::Hex(0xdcae45), Pen::Hex(0xc2584a), Pen::Hex(0x4d64a8),
                Pen::Hex(0xfffaf0), Pen::Hex(0x5e8a4a), Pen::Hex(0xa49c8c)};
    }
    // The values are matched to Inks by position alone: line, gold, red, blue, light, green, grey.
    // Two swapped colours would still compile.
    return {style.black,         style.accent,        style.red,          Pen::Hex(0x1d3a8a),
            Pen::Hex(0xfffdf7), Pen::Hex(0x3d8b3d), Pen::Hex(0xaab0bb)};
}

// The number is not checked here. Outside 1 to 21 the oval would stay empty, yet the corners and
// the ribbon would still show the number.
void TarotCardPainter::Trump(cairo_t* cr, const CardStyle& style, int number) {
    const Color ink = TrumpInk(style);
    TrumpCorners(cr, style, number);
    // An oval vignette holding the trump's picture, a ribbon with its number below it.
    constexpr double pictureY = CY - 22;
    cairo_new_path(cr);
    Pen::Ellipse(cr, CX, pictureY, 76, 100);
    Pen::Use(cr, style.golden ? Pen::Hex(0xefe2bf) : Pen::Hex(0xeef2fb));
    cairo_fill_preserve(cr);
    Pen::Use(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A thin second ring 7 pixels inside the oval's edge: 76 - 69 across and 100 - 93 down.
    cairo_new_path(cr);
    Pen::Ellipse(cr, CX, pictureY, 69, 93);
    Pen::Use(cr, Pen::WithAlpha(style.accent, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TrumpPicture::Draw(cr, number, CX, pictureY, 118, TrumpInks(style));
    // The oval ends at CY - 22 + 100 = CY + 78 and the band starts at CY + 104 - 20 = CY + 84,
    // which leaves 6 pixels between them.
    Ribbon(cr, style, CY + 104);
    Pen::Use(cr, style.golden ? style.paperBottom : Pen::Hex(0xffffff));
    Pen::FittedText(cr, std::to_string(number), CX, CY + 102, 30, 60, Pen::Font::SerifBold);
}

void TarotCardPainter::Ribbon(cairo_t* cr, const CardStyle& style, double y) {
    const Color ink = TrumpInk(style);
    cairo_new_path(cr);
    // Its tails folded back behind the band.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, CX + side * 44, y - 12);
        cairo_line_to(cr, CX + side * 70, y - 8);
        cairo_line_to(cr, CX + side * 60, y + 6);
        cairo_line_to(cr, CX + side * 70, y + 20);
        cairo_line_to(cr, CX + side * 44, y + 16);
        cairo_close_path(cr);
    }
    // The tails are filled before the band, which reaches 52 pixels from the centre and so hides
    // their inner ends at 44.
    Pen::Use(cr, Pen::Mix(ink, Pen::Hex(0x000000), 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, CX - 52, y - 20, 104, 32, 4);
    Pen::Use(cr, ink);
    cairo_fill_preserve(cr);
    Pen::Use(cr, style.accent);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void TarotCardPainter::Excuse(cairo_t* cr, const CardStyle& style) {
    const Color ink = TrumpInk(style);
    CardFrame::Mirrored(cr, [&] {
        Pen::Use(cr, ink);
        Pen::Star(cr, 32, 36, 20, 8, 5);
        cairo_fill(cr);
    });
    // The pale star goes down before the jester, so that he stands in front of it.
    Pen::Use(cr, Pen::WithAlpha(style.accent, style.golden ? 0.4 : 0.35));
    Pen::Star(cr, CX, CY - 70, 62, 26, 8);
    cairo_fill(cr);
    const Color line = style.golden ? Pen::Hex(0x0d0b0f) : style.black;
    const Color face = style.golden ? Pen::Hex(0xf3e6c4) : Pen::Hex(0xfff8ea);
    Figure::Jester(cr, CX, CY + 4, 160, ink, style.red, style.accent, face, line);
}

}  // namespace felt
