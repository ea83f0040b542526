#include "SuitCardPainter.h"

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "CardFrame.h"
#include "CardStyle.h"
#include "CourtPanel.h"
#include "Figure.h"
#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
constexpr std::array<std::string_view, 14> RANK_TEXT = {"",  "A", "2", "3",  "4", "5", "6",
                                                        "7", "8", "9", "10", "J", "Q", "K"};
constexpr double LEFT = 0.33, CENTRE = 0.5, RIGHT = 0.67;
}  // namespace

Picture SuitCardPainter::Paint(const CardFace& face) {
    const CardStyle style = CardStyle::For(face);
    Picture picture = CardFrame::Blank(style);
    cairo_t* cr = picture.Context();
    if (face.kind == CardFace::Kind::Joker) {
        Joker(cr, style, face.joker);
        return picture;
    }
    CardFrame::Index(cr, RANK_TEXT[face.rank], face.suit, style.Ink(face.suit));
    Pen::Use(cr, style.Ink(face.suit));
    if (face.rank == 1) {
        Ace(cr, style, face.suit);
    } else if (face.rank <= 10) {
        Pips(cr, face.rank, face.suit);
    } else {
        constexpr std::array<CourtFigure::Rank, 3> RANKS = {CourtFigure::Rank::Jack, CourtFigure::Rank::Queen,
                                                            CourtFigure::Rank::King};
        CourtPanel::Draw(cr, style, face.suit, RANKS[std::size_t(face.rank - 11)]);
    }
    return picture;
}

std::vector<SuitCardPainter::Pip> SuitCardPainter::Layout(int rank) {
    // Rows of the classic layouts: the outer pips of 9 and 10 stand on four rows, the others on three.
    constexpr double top = 0.2, bottom = 0.8, mid = 0.5;
    // The 9 and 10 stand on four evenly spaced rows, their middle pips between them.
    constexpr double tallTop = 0.19, tallBottom = 0.81;
    constexpr double row2 = tallTop + (tallBottom - tallTop) / 3, row3 = tallBottom - (tallBottom - tallTop) / 3;
    std::vector<Pip> pips;
    const auto pair = [&](double y) {
        pips.push_back({LEFT, y});
        pips.push_back({RIGHT, y});
    };
    switch (rank) {
        case 2:
            pips = {{CENTRE, top}, {CENTRE, bottom}};
            break;
        case 3:
            pips = {{CENTRE, top}, {CENTRE, mid}, {CENTRE, bottom}};
            break;
        default:
            break;
    }
    if (rank >= 4 && rank <= 8) {
        pair(top);
        pair(bottom);
        if (rank >= 6) pair(mid);
        if (rank == 5) pips.push_back({CENTRE, mid});
        if (rank >= 7) pips.push_back({CENTRE, 0.35});
        if (rank == 8) pips.push_back({CENTRE, 0.65});
    } else if (rank >= 9) {
        pair(tallTop);
        pair(row2);
        pair(row3);
        pair(tallBottom);
        if (rank == 9) pips.push_back({CENTRE, mid});
        if (rank == 10) {
            pips.push_back({CENTRE, (tallTop + row2) / 2});
            pips.push_back({CENTRE, (row3 + tallBottom) / 2});
        }
    }
    return pips;
}

void SuitCardPainter::Pips(cairo_t* cr, int rank, int suit) {
    // The crowded 9 and 10 take smaller pips, so that neighbours keep a clear gap.
    const double size = rank >= 9 ? 39 : 46;
    for (const Pip& pip : Layout(rank)) {
        // Pips below the middle are printed upside down; the middle row stands upright.
        SuitGlyph::Fill(cr, suit, pip.x * CardFrame::WIDTH, pip.y * CardFrame::HEIGHT, size, pip.y > 0.51);
    }
}

void SuitCardPainter::Ace(cairo_t* cr, const CardStyle& style, int suit) {
    const double cx = CardFrame::WIDTH / 2.0, cy = CardFrame::HEIGHT / 2.0;
    if (style.golden) {
        // A gold ring behind the pip gives the dark ace its jewel.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 78, 0, 2 * std::numbers::pi);
        Pen::Use(cr, Pen::WithAlpha(style.accent, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 70, 0, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    Pen::Use(cr, style.Ink(suit));
    SuitGlyph::Fill(cr, suit, cx, cy, suit == 3 && !style.golden ? 130 : 110);
}

void SuitCardPainter::Joker(cairo_t* cr, const CardStyle& style, int joker) {
    // The black joker is printed in black and grey, the red one in red and gold; the golden deck's
    // single joker in gold and rose gold on its dark paper.
    const bool red = joker == 2;
    const Color ink = style.golden ? style.accent : (red ? style.red : style.black);
    const Color second = style.golden ? style.red : (red ? style.accent : Pen::Hex(0x7b7b86));
    const Color line = style.golden ? Pen::Hex(0x0d0b0f) : style.black;
    const Color face = style.golden ? Pen::Hex(0xf3e6c4) : Pen::Hex(0xfff8ea);
    CardFrame::VerticalIndex(cr, "JOKER", ink);
    const double cx = CardFrame::WIDTH / 2.0, cy = CardFrame::HEIGHT / 2.0;
    Pen::Use(cr, Pen::WithAlpha(second, style.golden ? 0.35 : 0.25));
    Pen::Star(cr, cx, cy, 100, 44, 8);
    cairo_fill(cr);
    Figure::Jester(cr, cx, cy - 14, 150, ink, second, style.golden ? style.black : style.accent, face, line);
    Pen::Use(cr, ink);
    Pen::Star(cr, cx, cy + 120, 13, 5.5, 5);
    cairo_fill(cr);
}

}  // namespace felt
