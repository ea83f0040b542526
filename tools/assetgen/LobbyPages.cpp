/*
 * Composes four tutorial scenes from shared props such as phones, cards, arrows and a finger, at
 * fixed coordinates. Draw picks the scene by page number, and each scene paints from back to
 * front, so the order of calls decides what covers what. SmallPhone and RoomEntry are the pieces
 * that a scene repeats in a loop. Scenes share the caller's Cairo context, so a setting such as a
 * dash pattern lasts until it is reset.
 */
#include "LobbyPages.h"

#include <numbers>

#include "Figure.h"
#include "Pen.h"
#include "TutorialProps.h"

namespace felt {

using Props = TutorialProps;

void LobbyPages::Draw(cairo_t* cr, int page) {
    switch (page) {
        case 1:
            OneNetwork(cr);
            break;
        case 2:
            HostRoom(cr);
            break;
        case 3:
            JoinRoom(cr);
            break;
        // Page 4 lands here, as does any number outside 1 to 3.
        default:
            NoRules(cr);
            break;
    }
}

// (cx, cy) is the centre of the 90 by 150 phone. The suit also sets the card's tilt, so that
// neighbours differ: suits 1, 2 and 3 give -0.05, 0.05 and 0.15 radians.
void LobbyPages::SmallPhone(cairo_t* cr, double cx, double cy, int suit) {
    Props::Phone(cr, cx - 45, cy - 75, 90, 150);
    Props::Card(cr, cx, cy, 62, 0.1 * (suit - 1.5), true, suit);
}

void LobbyPages::OneNetwork(cairo_t* cr) {
    // One house: the phones share the network of one place.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 150);
    cairo_line_to(cr, 320, 24);
    cairo_line_to(cr, 580, 150);
    // At x = 92 the roof line is at about y = 134.5, so a wall that starts at 140 begins just
    // below it.
    cairo_move_to(cr, 92, 140);
    cairo_line_to(cr, 92, 340);
    cairo_line_to(cr, 548, 340);
    cairo_line_to(cr, 548, 140);
    Pen::Use(cr, Pen::Hex(0xffffff, 0.25));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Props::Wifi(cr, 320, 150, 110, Props::ACCENT);
    const double phones[3][2] = {{170, 250}, {320, 258}, {470, 250}};
    const double dashes[] = {6, 8};
    for (const auto& phone : phones) {
        cairo_new_path(cr);
        cairo_move_to(cr, 320, 160);
        // A phone's top edge is 75 above its centre, so the line ends 5 units inside the phone.
        // The phones are drawn in a later loop to lie over these ends.
        cairo_line_to(cr, phone[0], phone[1] - 70);
        cairo_set_dash(cr, dashes, 2, 0);
        Pen::Use(cr, Pen::WithAlpha(Props::ACCENT, 0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The dash pattern stays in the Cairo context, so without this reset later strokes would
        // be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    for (int i = 0; i < 3; ++i) SmallPhone(cr, phones[i][0], phones[i][1], i + 1);
}

void LobbyPages::HostRoom(cairo_t* cr) {
    // Left: the play page with its new-room button pressed.
    Props::Phone(cr, 24, 90, 250, 170, Pen::Hex(0xf5eedc));
    // The rings spread round the button, not across its sign.
    Props::TapRings(cr, 149, 175, 44);
    Props::RoundButton(cr, 149, 175, 36, Props::ACCENT);
    Pen::Use(cr, Props::INK);
    cairo_new_path(cr);
    // The two bars of the plus sign are both centred on the button at (149, 175): 134 to 164
    // across and 160 to 190 down.
    cairo_rectangle(cr, 134, 171, 30, 8);
    cairo_rectangle(cr, 145, 160, 8, 30);
    cairo_fill(cr);
    Props::Finger(cr, 168, 198, -0.35);
    Props::CurvedArrow(cr, 290, 170, 350, 170, -20);
    // Right: the host's phone, crowned, choosing a deck and the copies of its cards.
    Props::Phone(cr, 366, 90, 250, 170);
    Figure::Draw(cr, Figure::Kind::Crown, 491, 56, 64, Pen::Hex(0xf1c40f), Pen::Hex(0xc8102e), Props::INK);
    // Subtracting 1.5 centres the fan on upright: the four tilts are -0.27, -0.09, 0.09 and 0.27
    // radians.
    for (int i = 0; i < 4; ++i) Props::Card(cr, 440 + i * 22, 172, 84, (i - 1.5) * 0.18, true, i);
    for (int i = 0; i < 2; ++i) {
        const double cx = 560, cy = 140 + i * 64;
        Props::RoundButton(cr, cx, cy, 18, Pen::Hex(0xfffdf7));
        Pen::Use(cr, Props::INK);
        // The sign is added to the current path without cairo_new_path, so RoundButton has to
        // leave that path empty.
        cairo_rectangle(cr, cx - 9, cy - 2.5, 18, 5);
        // The upper button gets the upright bar and becomes a plus; the lower one stays a minus.
        if (i == 0) cairo_rectangle(cr, cx - 2.5, cy - 9, 5, 18);
        cairo_fill(cr);
    }
}

// (x, y) is the top left corner. The row is 46 tall, so its contents are centred on y + 23.
void LobbyPages::RoomEntry(cairo_t* cr, double x, double y, double w, bool highlighted) {
    cairo_new_path(cr);
    Pen::RoundedRect(cr, x, y, w, 46, 10);
    Pen::Use(cr, highlighted ? Pen::Hex(0xfff1c2) : Pen::Hex(0xfbf6ea));
    cairo_fill_preserve(cr);
    Pen::Use(cr, highlighted ? Props::ACCENT : Pen::Hex(0x9a9385));
    cairo_set_line_width(cr, highlighted ? 4 : 2);
    cairo_stroke(cr);
    Props::Card(cr, x + 26, y + 23, 34, -0.1, false, 0);
    Props::TextBar(cr, x + 54, y + 23, w * 0.42, Pen::Hex(0x8d8778));
    // Players in the room: little heads.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The heads are placed from the right end, so they keep their distance to it when w
        // changes; the last one ends 22 units before the edge.
        cairo_arc(cr, x + w - 60 + i * 16, y + 23, 6, 0, 2 * std::numbers::pi);
        Pen::Use(cr, Pen::Hex(0x3a6ea5));
        cairo_fill(cr);
    }
}

void LobbyPages::JoinRoom(cairo_t* cr) {
    Props::Phone(cr, 24, 40, 340, 280, Pen::Hex(0xf5eedc));
    // Rows start at 80, 146 and 212, which leaves gaps of 20. The highlighted one spans 146 to
    // 192, where the finger at y = 170 points.
    for (int i = 0; i < 3; ++i) RoomEntry(cr, 54, 80 + i * 66, 280, i == 1);
    Props::Finger(cr, 230, 170, -0.2);
    Props::CurvedArrow(cr, 372, 180, 430, 180, -24);
    // The table the player lands on, with the others' cards already on it.
    Props::Phone(cr, 440, 100, 180, 150);
    Props::Card(cr, 500, 170, 64, -0.2, true, 2);
    Props::Card(cr, 556, 178, 64, 0.15, false, 0);
}

void LobbyPages::NoRules(cairo_t* cr) {
    // A rule book, crossed out.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 70, 80, 180, 220, 10);
    Pen::Use(cr, Pen::Hex(0x2b5d8c));
    cairo_fill(cr);
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 84, 92, 152, 196, 6);
    Pen::Use(cr, Pen::Hex(0xf5eedc));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i)
        Props::TextBar(cr, 100, 118 + i * 24, i % 3 == 2 ? 80 : 120, Pen::Hex(0xa9a18f));
    cairo_new_path(cr);
    cairo_arc(cr, 160, 190, 112, 0, 2 * std::numbers::pi);
    // The move starts a new subpath, so no line joins the ring to the bar. 79 is about 112 / √2,
    // which puts both ends of the bar on the ring.
    cairo_move_to(cr, 160 - 79, 190 - 79);
    cairo_line_to(cr, 160 + 79, 190 + 79);
    Pen::Use(cr, Pen::Hex(0xe0392b));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    // Any game at all: a fan, a row and a pile laid out freely.
    for (int i = 0; i < 4; ++i) Props::Card(cr, 400 + i * 26, 120, 80, (i - 1.5) * 0.22, true, i);
    for (int i = 0; i < 3; ++i) Props::Card(cr, 380 + i * 66, 250, 70, 0, i != 1, 3 - i);
    // Each card lies 3 units right of and above the one before, so the edges of the lower cards
    // stay in view.
    for (int i = 0; i < 3; ++i) Props::Card(cr, 560 + i * 3, 140 - i * 3, 70, 0.1, false, 0);
}

}  // namespace felt
