#include "TarotCardPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CardFrame.h"
#include "CourtPanel.h"
#include "Figure.h"
#include "Pen.h"

namespace felt {

namespace {
constexpr double CX = CardFrame::WIDTH / 2.0;
constexpr double CY = CardFrame::HEIGHT / 2.0;
constexpr int TRUMPS = 21;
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
        Pen::RoundedRect(cr, 10, 12, 44, 44, 8);
        Pen::Use(cr, ink);
        cairo_fill(cr);
        Pen::Use(cr, style.golden ? style.paperBottom : Pen::Hex(0xffffff));
        Pen::FittedText(cr, std::to_string(number), 32, 34, 30, 36, Pen::Font::SansBold);
    });
}

void TarotCardPainter::Trump(cairo_t* cr, const CardStyle& style, int number) {
    const Color ink = TrumpInk(style);
    TrumpCorners(cr, style, number);
    // Twenty-one stars round the medallion, the first `number` of them lit, clockwise from the top:
    // the trump's rank can be read from the picture alone.
    for (int i = 0; i < TRUMPS; ++i) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / TRUMPS;
        const double x = CX + 84 * std::cos(angle), y = CY + 118 * std::sin(angle);
        Pen::Star(cr, x, y, 9, 4, 5);
        if (i < number) {
            Pen::Use(cr, style.accent);
            cairo_fill_preserve(cr);
            Pen::Use(cr, style.golden ? style.accentDeep : ink);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        } else {
            Pen::Use(cr, Pen::WithAlpha(ink, 0.25));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    Pen::Ellipse(cr, CX, CY, 58, 80);
    Pen::Use(cr, style.golden ? style.panel : Pen::Hex(0xeef2fb));
    cairo_fill_preserve(cr);
    Pen::Use(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Pen::Ellipse(cr, CX, CY, 50, 72);
    Pen::Use(cr, Pen::WithAlpha(style.accent, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Pen::Use(cr, ink);
    Pen::FittedText(cr, std::to_string(number), CX, CY, 64, 86, Pen::Font::SerifBold);
}

void TarotCardPainter::Excuse(cairo_t* cr, const CardStyle& style) {
    const Color ink = TrumpInk(style);
    CardFrame::Mirrored(cr, [&] {
        Pen::Use(cr, ink);
        Pen::Star(cr, 32, 36, 20, 8, 5);
        cairo_fill(cr);
    });
    Pen::Use(cr, Pen::WithAlpha(style.accent, style.golden ? 0.4 : 0.35));
    Pen::Star(cr, CX, CY - 70, 62, 26, 8);
    cairo_fill(cr);
    const Color line = style.golden ? Pen::Hex(0x0d0b0f) : style.black;
    const Color face = style.golden ? Pen::Hex(0xf3e6c4) : Pen::Hex(0xfff8ea);
    Figure::Jester(cr, CX, CY + 4, 160, ink, style.red, style.accent, face, line);
}

}  // namespace felt
