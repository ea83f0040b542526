/*
 * Draws each pictogram from plain Cairo paths whose measures are fractions of `size`, so one set
 * of shapes serves both large panels and small bands. Draw moves the origin to the icon's centre
 * and sets round joins and caps, and the private methods count on that. Colours come from the
 * theme passed in, so a caller can recolour an icon by changing a copy of the theme. Several icons
 * are built out of MiniCard, which keeps its own rotation to itself.
 */
#include "MenuIcon.h"

#include <cmath>
#include <numbers>

#include "Pen.h"
#include "SuitGlyph.h"

namespace felt {

void MenuIcon::Draw(cairo_t* cr, MenuTable::Icon icon, double cx, double cy, double size,
                    const MenuTheme& theme) {
    // The matching restore undoes the shift of origin, the line settings and the fill rule that
    // Plus changes, so nothing leaks into the caller's drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (icon) {
        case MenuTable::Icon::Cards:
            Fan(cr, 3, size, theme);
            break;
        case MenuTable::Icon::Logo:
            Fan(cr, 4, size, theme);
            break;
        case MenuTable::Icon::Gear:
            Gear(cr, size, theme);
            break;
        case MenuTable::Icon::Question:
            Question(cr, size, theme);
            break;
        case MenuTable::Icon::Plus:
            Plus(cr, size, theme);
            break;
        case MenuTable::Icon::Deck:
            Deck(cr, size, theme);
            break;
        case MenuTable::Icon::Search:
            Search(cr, size, theme);
            break;
        case MenuTable::Icon::Person:
            Person(cr, size, theme);
            break;
        case MenuTable::Icon::Table:
            Table(cr, size, theme);
            break;
    }
    cairo_restore(cr);
}

void MenuIcon::MiniCard(cairo_t* cr, double cx, double cy, double height, double angle, int suit,
                        const MenuTheme& theme) {
    // Cards are 5 wide to 7 high: a height of 70 gives a width of 50.
    const double w = height * 5 / 7;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -w / 2, -height / 2, w, height, height * 0.07);
    Pen::Use(cr, theme.paper);
    cairo_fill_preserve(cr);
    Pen::Use(cr, theme.edge);
    // The outline stops thinning below a height of 60, where 60 * 0.025 is 1.5, so that small
    // cards keep a visible edge.
    cairo_set_line_width(cr, std::max(1.5, height * 0.025));
    cairo_stroke(cr);
    // A negative suit leaves the card blank, as Deck needs for the cards under the top one.
    if (suit >= 0) {
        Pen::Use(cr, SuitGlyph::IsRed(suit) ? theme.red : theme.black);
        SuitGlyph::Fill(cr, suit, 0, 0, height * 0.4);
        SuitGlyph::Fill(cr, suit, -w * 0.3, -height * 0.34, height * 0.14);
    }
    cairo_restore(cr);
}

void MenuIcon::Fan(cairo_t* cr, int count, double size, const MenuTheme& theme) {
    // Cards pivot about a point below the fan, like a hand held up.
    const double height = size * 0.72;
    const double spread = count == 4 ? 0.36 : 0.42;
    constexpr int SUITS[4] = {3, 2, 0, 1};
    for (int i = 0; i < count; ++i) {
        // Angles are spread evenly about upright: three cards get -0.42, 0 and 0.42 radians, four
        // get -0.54, -0.18, 0.18 and 0.54.
        const double angle = (i - (count - 1) / 2.0) * spread;
        // The card centres lie on a circle of radius 0.42 * size round the pivot. With the 0.04
        // added below, an upright card's centre is 0.02 * size above the icon's centre.
        const double px = std::sin(angle) * size * 0.42, py = size * 0.36 - std::cos(angle) * size * 0.42;
        // Three cards skip the first entry and show suits 2, 0 and 1; four show 3, 2, 0 and 1.
        MiniCard(cr, px, py + size * 0.04, height, angle, SUITS[(i + (count == 3 ? 1 : 0)) % 4], theme);
    }
}

void MenuIcon::Gear(cairo_t* cr, double size, const MenuTheme& theme) {
    // Ten teeth, each a trapezoid wider at its root, on a wheel with a hub hole; the joins are
    // rounded by a stroke in the same ink, as a machined gear's edges are.
    constexpr int TEETH = 10;
    constexpr double pi = std::numbers::pi;
    const double outer = size * 0.45, root = size * 0.35;
    const double pitch = 2 * pi / TEETH;
    cairo_new_path(cr);
    for (int i = 0; i < TEETH; ++i) {
        const double a = i * pitch;
        const double rootHalf = pitch * 0.29, tipHalf = pitch * 0.19;
        // With a pitch of 36 degrees, this valley runs from 25.56 to 10.44 degrees before the
        // tooth's middle. It starts where the previous tooth's last line ended, so the outline is
        // continuous.
        cairo_arc(cr, 0, 0, root, a - pitch + rootHalf, a - rootHalf);
        cairo_line_to(cr, outer * std::cos(a - tipHalf), outer * std::sin(a - tipHalf));
        cairo_arc(cr, 0, 0, outer, a - tipHalf, a + tipHalf);
        cairo_line_to(cr, root * std::cos(a + rootHalf), root * std::sin(a + rootHalf));
    }
    cairo_close_path(cr);
    // Without a new subpath, cairo_arc_negative would draw a line from the rim to the hub. The hub
    // runs the opposite way to the rim, so the winding rule leaves it as a hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, size * 0.14, 0, -2 * pi);
    cairo_close_path(cr);
    Pen::Use(cr, theme.ink);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.025);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A ring between the teeth and the hub.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, size * 0.25, 0, 2 * pi);
    Pen::Use(cr, Pen::WithAlpha(theme.sign, 0.35));
    cairo_set_line_width(cr, size * 0.03);
    cairo_stroke(cr);
}

void MenuIcon::Question(cairo_t* cr, double size, const MenuTheme& theme) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, size * 0.44, 0, 2 * std::numbers::pi);
    Pen::Use(cr, theme.ink);
    cairo_fill(cr);
    Pen::Use(cr, theme.sign);
    Pen::Text(cr, "?", 0, 0, size * 0.62, Pen::Font::SansBold);
}

void MenuIcon::Plus(cairo_t* cr, double size, const MenuTheme& theme) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, size * 0.44, 0, 2 * std::numbers::pi);
    Pen::Use(cr, theme.ink);
    cairo_fill(cr);
    Pen::Use(cr, theme.sign);
    const double arm = size * 0.26, half = size * 0.075;
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -arm, -half, 2 * arm, 2 * half, half * 0.5);
    Pen::RoundedRect(cr, -half, -arm, 2 * half, 2 * arm, half * 0.5);
    // The bars overlap in the middle. Even-odd filling would cut a square out there; the winding
    // rule keeps it solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void MenuIcon::Deck(cairo_t* cr, double size, const MenuTheme& theme) {
    // Painted from the back: card 3 is farthest up and right, and card 0 comes last, on top, as
    // the only one with a suit.
    for (int i = 3; i >= 0; --i) {
        MiniCard(cr, i * size * 0.05 - size * 0.06, -i * size * 0.05 + size * 0.06, size * 0.78, 0,
                 i == 0 ? 2 : -1, theme);
    }
}

void MenuIcon::Search(cairo_t* cr, double size, const MenuTheme& theme) {
    MiniCard(cr, -size * 0.06, -size * 0.04, size * 0.6, -0.2, 3, theme);
    cairo_new_path(cr);
    // The lens is stroked and not filled, so the card behind shows through it.
    cairo_arc(cr, size * 0.02, -size * 0.02, size * 0.26, 0, 2 * std::numbers::pi);
    Pen::Use(cr, theme.ink);
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke(cr);
    // This point is about 0.26 * size from the lens's centre, so the handle starts on the rim.
    cairo_move_to(cr, size * 0.2, size * 0.17);
    cairo_line_to(cr, size * 0.4, size * 0.38);
    cairo_set_line_width(cr, size * 0.12);
    cairo_stroke(cr);
}

void MenuIcon::Person(cairo_t* cr, double size, const MenuTheme& theme) {
    Pen::Use(cr, theme.ink);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -size * 0.16, size * 0.2, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 0.38, size * 0.44);
    // The shoulders peak at 0.17 * size, while the head ends at 0.04 * size, which leaves a gap
    // between them.
    cairo_curve_to(cr, -size * 0.38, size * 0.08, size * 0.38, size * 0.08, size * 0.38, size * 0.44);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void MenuIcon::Table(cairo_t* cr, double size, const MenuTheme& theme) {
    cairo_new_path(cr);
    Pen::RoundedRect(cr, -size * 0.46, -size * 0.3, size * 0.92, size * 0.6, size * 0.1);
    // The felt has a fixed colour and does not follow the theme; only the rim and the cards do.
    Pen::Use(cr, Pen::Hex(0x1d6b3d));
    cairo_fill_preserve(cr);
    Pen::Use(cr, theme.ink);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke(cr);
    MiniCard(cr, -size * 0.14, 0, size * 0.4, -0.25, 2, theme);
    MiniCard(cr, size * 0.16, 0, size * 0.4, 0.2, 3, theme);
}

}  // namespace felt
