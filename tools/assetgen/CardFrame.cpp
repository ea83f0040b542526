#include "CardFrame.h"

#include <numbers>
#include <string>

#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

namespace {
// The centre line of the corner indices.
constexpr double INDEX_X = 31;
}  // namespace

void CardFrame::OutlinePath(cairo_t* cr, double inset) {
    Pen::RoundedRect(cr, inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, RADIUS - inset * 0.6);
}

Picture CardFrame::Empty() {
    Picture picture(WIDTH * SCALE, HEIGHT * SCALE);
    cairo_scale(picture.Context(), SCALE, SCALE);
    return picture;
}

Picture CardFrame::Blank(const CardStyle& style) {
    Picture picture = Empty();
    cairo_t* cr = picture.Context();
    OutlinePath(cr);
    Pen::UseVertical(cr, style.paperTop, style.paperBottom, 0, HEIGHT);
    cairo_fill(cr);
    OutlinePath(cr, 1.5);
    Pen::Use(cr, style.edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (style.golden) {
        // A fine inner gold line is what makes the dark cards read as "golden" at a glance; it
        // runs close to the edge, leaving the indices room.
        OutlinePath(cr, 5.5);
        Pen::Use(cr, Pen::WithAlpha(style.accent, 0.55));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    return picture;
}

Picture CardFrame::Plain(Color fill, double margin) {
    Picture picture = Empty();
    cairo_t* cr = picture.Context();
    OutlinePath(cr);
    Pen::Use(cr, margin > 0 ? Pen::Hex(0xfbfbf8) : fill);
    cairo_fill(cr);
    if (margin > 0) {
        OutlinePath(cr, margin);
        Pen::Use(cr, fill);
        cairo_fill(cr);
    }
    OutlinePath(cr, 1);
    Pen::Use(cr, Pen::Hex(0x000000, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return picture;
}

void CardFrame::Mirrored(cairo_t* cr, const std::function<void()>& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, WIDTH / 2.0, HEIGHT / 2.0);
    cairo_rotate(cr, std::numbers::pi);
    cairo_translate(cr, -WIDTH / 2.0, -HEIGHT / 2.0);
    draw();
    cairo_restore(cr);
}

void CardFrame::Index(cairo_t* cr, std::string_view text, int suit, Color ink) {
    Mirrored(cr, [&] {
        Pen::Use(cr, ink);
        // Two-digit ranks ("10") are set with a narrow gap between their digits, a little narrowed
        // and a little right of the column, so that every index stands as tall and none reaches
        // the card's edge or the golden frame line.
        if (text.size() == 2) {
            constexpr double size = 44, squeeze = 0.84, gap = 2.5, shift = 2;
            const std::string first(1, text[0]), second(1, text[1]);
            const double w1 = Pen::TextWidth(cr, first, size, Pen::Font::SansBold);
            const double w2 = Pen::TextWidth(cr, second, size, Pen::Font::SansBold);
            const double total = w1 + w2 + gap;
            cairo_save(cr);
            cairo_translate(cr, INDEX_X + shift, 38);
            cairo_scale(cr, squeeze, 1);
            Pen::Text(cr, first, -total / 2 + w1 / 2, 0, size, Pen::Font::SansBold);
            Pen::Text(cr, second, total / 2 - w2 / 2, 0, size, Pen::Font::SansBold);
            cairo_restore(cr);
        } else {
            Pen::Text(cr, text, INDEX_X, 38, 46, Pen::Font::SansBold);
        }
        if (suit >= 0) SuitGlyph::Fill(cr, suit, INDEX_X, 84, 32);
    });
}

void CardFrame::VerticalIndex(cairo_t* cr, std::string_view letters, Color ink) {
    Mirrored(cr, [&] {
        Pen::Use(cr, ink);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Pen::Text(cr, std::string(1, letters[i]), 24, 30 + 27.0 * double(i), 24, Pen::Font::SansBold);
        }
    });
}

}  // namespace felt
