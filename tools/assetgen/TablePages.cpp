/*
 * Draws one help picture per page number, each built from shared props at fixed pixel positions. A
 * page is layered in the order of its calls: the phone screen first, then cards and panels, with
 * fingers laid over what they touch. The context carries the source colour, line width and path
 * from one step to the next, so colours are set before a fill and old paths are dropped before new
 * shapes. Coordinates that belong together, such as a card and its finger, are written out
 * separately and must be moved together.
 */
#include "TablePages.h"

#include <numbers>

#include "Pen.h"
#include "TutorialProps.h"

namespace felt {

using Props = TutorialProps;

namespace {
constexpr double PI = std::numbers::pi;
}

void TablePages::Draw(cairo_t* cr, int page) {
    switch (page) {
        case 5:
            DragAndDrop(cr);
            break;
        case 6:
            Rotate(cr);
            break;
        case 7:
            TapToFlip(cr);
            break;
        case 8:
            DropInHand(cr);
            break;
        case 9:
            FocusOnHand(cr);
            break;
        case 10:
            ReorderHand(cr);
            break;
        case 11:
            DeckMenu(cr);
            break;
        case 12:
            Camera(cr);
            break;
        case 13:
            GiveToPlayer(cr);
            break;
        // Any page number outside 5 to 13 gets the history picture.
        default:
            History(cr);
            break;
    }
}

void TablePages::Screen(cairo_t* cr) {
    Props::Phone(cr, 10, 10, Props::WIDTH - 20, Props::HEIGHT - 20);
}

// Fans `count` cards round cx, with offsets counted from the middle: five cards get -2 to 2, four
// get -1.5 to 1.5. Neighbours stand 0.42 of a card height apart, tilt by 0.09 radians per step and
// sink with the square of the offset, so the outer cards of five lie 10 pixels lower than the
// middle one. The callers draw it inside a clip because the fan runs past the lower edge of the
// screen. A count of zero draws nothing.
void TablePages::Hand(cairo_t* cr, double cx, double bottom, int count, double height) {
    for (int i = 0; i < count; ++i) {
        const double offset = i - (count - 1) / 2.0;
        Props::Card(cr, cx + offset * height * 0.42, bottom - height * 0.32 + offset * offset * 2.5, height,
                    offset * 0.09, true, i % 4);
    }
}

void TablePages::Deck(cairo_t* cr, double cx, double cy, double height) {
    // Each card is shifted 2 pixels left and 3 up from the one before, so the top card sits at (cx
    // - 8, cy - 12), not at the given point.
    for (int i = 0; i < 5; ++i) Props::Card(cr, cx - i * 2, cy - i * 3, height, 0, false, 0);
}

void TablePages::DragAndDrop(cairo_t* cr) {
    Screen(cr);
    Props::Ghost(cr, 170, 190, 130, 0);
    Props::CurvedArrow(cr, 220, 160, 380, 150, 40);
    Props::Card(cr, 450, 170, 130, 0.08, true, 2);
    Props::Finger(cr, 456, 178, -0.1);
}

void TablePages::Rotate(cairo_t* cr) {
    Screen(cr);
    Props::Ghost(cr, 320, 180, 190, 0);
    Props::Card(cr, 320, 180, 190, 0.45, true, 3);
    Pen::Use(cr, Props::ACCENT);
    // The second arc is the first plus PI, so the two arrows lie opposite each other on a circle
    // round the card's centre and turn the same way.
    Pen::ArcArrow(cr, 320, 180, 140, -PI * 0.85, -PI * 0.45, 7);
    cairo_fill(cr);
    Pen::ArcArrow(cr, 320, 180, 140, PI * 0.15, PI * 0.55, 7);
    cairo_fill(cr);
    Props::Finger(cr, 282, 112, -0.6);
    Props::Finger(cr, 356, 246, 0.5);
}

void TablePages::TapToFlip(cairo_t* cr) {
    Screen(cr);
    Props::Card(cr, 190, 180, 170, 0, false, 0);
    Props::TapRings(cr, 196, 186);
    Props::Finger(cr, 196, 186, -0.1);
    Props::CurvedArrow(cr, 290, 120, 350, 120, -30);
    Props::Card(cr, 450, 180, 170, 0, true, 1);
}

void TablePages::DropInHand(cairo_t* cr) {
    Screen(cr);
    // The band along the bottom where a dropped card joins the hand.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 22, 250, Props::WIDTH - 44, 88, 8);
    Pen::Use(cr, Pen::Hex(0xffffff, 0.16));
    cairo_fill(cr);
    // ClipToScreen leaves a saved state open, which the cairo_restore after the hand closes. Each
    // such call needs exactly one restore; without it the clip would also cut everything drawn
    // later.
    Props::ClipToScreen(cr, 10, 10, Props::WIDTH - 20, Props::HEIGHT - 20);
    Hand(cr, 250, 370, 4, 110);
    cairo_restore(cr);
    Props::Ghost(cr, 470, 110, 100, 0);
    Props::CurvedArrow(cr, 470, 168, 414, 224, -18);
    // Drawn after the clip is lifted, to the right of the fan, whose last card stands at x = 250 +
    // 1.5 * 46.2, about 319.
    Props::Card(cr, 395, 284, 100, 0.1, true, 0);
    Props::Finger(cr, 398, 292, 0);
}

void TablePages::FocusOnHand(cairo_t* cr) {
    // Left the table seen from above; right the view leaning over the hand.
    Props::Phone(cr, 10, 60, 280, 220);
    Props::Card(cr, 110, 140, 60, -0.2, true, 2);
    Props::Card(cr, 190, 130, 60, 0.3, false, 0);
    Props::ClipToScreen(cr, 10, 60, 280, 220);
    Hand(cr, 150, 290, 3, 64);
    cairo_restore(cr);
    Props::TapRings(cr, 152, 252);
    Props::Finger(cr, 152, 252, 0);
    Props::Phone(cr, 350, 60, 280, 220);
    cairo_new_path(cr);
    // The table top is 256 pixels wide at its near edge and 156 at its far edge, which makes it
    // look tilted away from the viewer.
    cairo_move_to(cr, 362, 180);
    cairo_line_to(cr, 412, 72);
    cairo_line_to(cr, 568, 72);
    cairo_line_to(cr, 618, 180);
    cairo_close_path(cr);
    Pen::Use(cr, Pen::Hex(0x2c8a52));
    cairo_fill(cr);
    Props::ClipToScreen(cr, 350, 60, 280, 220);
    // The same three cards as on the left, but 120 instead of 64 pixels tall, to show the view
    // brought close to the hand.
    Hand(cr, 490, 310, 3, 120);
    cairo_restore(cr);
    Props::TapRings(cr, 470, 110);
    Props::Finger(cr, 470, 110, 0.2, 0.8);
    // The upper arrow leads from left to right and the lower one back: a tap on the hand leans the
    // view in, a tap on the table returns it.
    Props::CurvedArrow(cr, 280, 40, 360, 40, -16);
    Props::CurvedArrow(cr, 360, 320, 280, 320, -16);
}

void TablePages::ReorderHand(cairo_t* cr) {
    Screen(cr);
    Props::ClipToScreen(cr, 10, 10, Props::WIDTH - 20, Props::HEIGHT - 20);
    Hand(cr, 320, 372, 5, 130);
    cairo_restore(cr);
    // The second card is lifted out of the fan and carried to the far end.
    Props::Card(cr, 300, 130, 130, -0.1, true, 1);
    // Position and tilt follow from the Hand call above: its second card has offset -1, so x = 320
    // - 130 * 0.42, about 265, and the tilt is -0.09. The lifted card also carries that card's
    // suit, 1. A change to the fan must be repeated here.
    Props::Ghost(cr, 265, 262, 130, -0.09);
    Props::Finger(cr, 306, 138, -0.1);
    Props::CurvedArrow(cr, 360, 100, 470, 190, 50);
}

void TablePages::DeckMenu(cairo_t* cr) {
    Screen(cr);
    Deck(cr, 160, 190, 150);
    Props::TapRings(cr, 156, 186);
    Props::Finger(cr, 156, 186, -0.1);
    // The deck menu: shuffle, flip and reset, and its close button.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 300, 60, 300, 240, 18);
    Pen::Use(cr, Pen::Hex(0xf5eedc));
    cairo_fill(cr);
    // The button centres are shared by the discs and the text bars, but the symbols below repeat
    // them as plain numbers: 98 and 122 lie 12 pixels either side of 110.
    const double buttons[3] = {110, 180, 250};
    for (double y : buttons) Props::RoundButton(cr, 360, y, 26, Props::ACCENT);
    Pen::Use(cr, Props::INK);
    Pen::Arrow(cr, 344, 122, 376, 98, 4);
    Pen::Arrow(cr, 344, 98, 376, 122, 4);
    cairo_fill(cr);
    // Flip: a card with an arrow turning over it.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 352, 176, 16, 20, 3);
    cairo_fill(cr);
    Pen::ArcArrow(cr, 360, 182, 13, -PI * 0.95, -PI * 0.05, 3.5);
    cairo_fill(cr);
    // Reset: the angles run downwards from 0.4 PI to -1.1 PI, three quarters of a turn, while
    // those of the flip arrow run upwards.
    Pen::ArcArrow(cr, 360, 250, 15, PI * 0.4, -PI * 1.1, 4);
    cairo_fill(cr);
    for (double y : buttons) Props::TextBar(cr, 400, y, 150, Pen::Hex(0xa9a18f));
    Props::RoundButton(cr, 578, 82, 14, Pen::Hex(0xe0392b));
    cairo_new_path(cr);
    // Two separate strokes in one path, each reaching 6 pixels either side of the button's centre
    // at (578, 82).
    cairo_move_to(cr, 572, 76);
    cairo_line_to(cr, 584, 88);
    cairo_move_to(cr, 584, 76);
    cairo_line_to(cr, 572, 88);
    Pen::Use(cr, Pen::Hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void TablePages::Camera(cairo_t* cr) {
    Screen(cr);
    Props::Card(cr, 250, 110, 70, 0.2, true, 0);
    Props::Card(cr, 400, 250, 70, -0.3, false, 0);
    Props::Card(cr, 520, 110, 70, 0.1, true, 2);
    // One finger slides the view in any direction; the arrows stand clear of the hand.
    Pen::Use(cr, Props::ACCENT);
    Pen::Arrow(cr, 160, 160, 160, 105, 7);
    // Starts 82 pixels below the fingertip, against 20 for the upward arrow, because the hand
    // itself hangs down from that point.
    Pen::Arrow(cr, 160, 262, 160, 317, 7);
    Pen::Arrow(cr, 134, 190, 74, 190, 7);
    Pen::Arrow(cr, 206, 190, 266, 190, 7);
    cairo_fill(cr);
    Props::Finger(cr, 160, 180, 0);
    // Two fingers spread apart to zoom.
    Pen::Use(cr, Props::ACCENT);
    // Arrows and fingers are mirrored through (450, 190), the middle of the pinch, so both sides
    // move apart equally.
    Pen::Arrow(cr, 430, 170, 385, 125, 7);
    Pen::Arrow(cr, 470, 210, 515, 255, 7);
    cairo_fill(cr);
    Props::Finger(cr, 420, 160, -0.7);
    Props::Finger(cr, 480, 220, 0.4);
}

void TablePages::GiveToPlayer(cairo_t* cr) {
    Screen(cr);
    // The player list in the upper left corner: a colour and a name each.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 30, 30, 200, 132, 12);
    Pen::Use(cr, Pen::Hex(0x000000, 0.45));
    cairo_fill(cr);
    const std::uint32_t colours[3] = {0x61b4eb, 0xf39c12, 0xc791dd};
    for (int i = 0; i < 3; ++i) {
        const double y = 60 + i * 36;
        // The middle row is the one receiving the card, so it is lit before its dot and name are
        // drawn on top. The rows are 36 pixels apart and the light is 32 high, which leaves 4
        // pixels between neighbouring rows.
        if (i == 1) {
            cairo_new_path(cr);
            Pen::RoundedRect(cr, 38, y - 16, 184, 32, 8);
            Pen::Use(cr, Pen::WithAlpha(Props::ACCENT, 0.35));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 56, y, 9, 0, 2 * PI);
        Pen::Use(cr, Pen::Hex(colours[i]));
        cairo_fill(cr);
        Props::TextBar(cr, 76, y, 110 - i * 14, Pen::Hex(colours[i]));
    }
    Props::Ghost(cr, 450, 220, 110, 0);
    Props::CurvedArrow(cr, 410, 180, 250, 104, 40);
    Props::Card(cr, 212, 112, 80, -0.15, true, 2);
    Props::Finger(cr, 216, 118, -0.2);
}

void TablePages::History(cairo_t* cr) {
    Screen(cr);
    Props::Card(cr, 150, 150, 90, -0.2, true, 3);
    Props::Card(cr, 210, 230, 90, 0.25, false, 0);
    // The history: one line per action, the player's colour first, the newest at the bottom.
    cairo_new_path(cr);
    Pen::RoundedRect(cr, 330, 40, 280, 280, 14);
    Pen::Use(cr, Pen::Hex(0x000000, 0.5));
    cairo_fill(cr);
    const std::uint32_t colours[6] = {0xffffff, 0x61b4eb, 0xf39c12, 0x61b4eb, 0xc791dd, 0xf39c12};
    for (int i = 0; i < 6; ++i) {
        const double y = 80 + i * 40;
        Props::TextBar(cr, 350, y, 52, Pen::Hex(colours[i]));
        // The remainder varies the line lengths without random numbers: 150, 113, 146, 109, 142
        // and 105 pixels from top to bottom.
        Props::TextBar(cr, 410, y, 150 - (i * 37) % 70, Pen::Hex(0xd5d5d5));
    }
    cairo_new_path(cr);
    // Frames the newest line: the last row is centred on y = 80 + 5 * 40 = 280, and the frame
    // spans 260 to 300. The 5 must follow the number of rows.
    Pen::RoundedRect(cr, 340, 60 + 5 * 40, 260, 40, 8);
    Pen::Use(cr, Props::ACCENT);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A clock with a turning-back arrow: what happened before.
    Props::RoundButton(cr, 250, 90, 36, Pen::Hex(0xfffdf7));
    Pen::Use(cr, Props::INK);
    cairo_set_line_width(cr, 4);
    // Both hands start at the centre of the button; the upright one is 22 pixels long and the
    // other about 18.
    cairo_move_to(cr, 250, 90);
    cairo_line_to(cr, 250, 68);
    cairo_move_to(cr, 250, 90);
    cairo_line_to(cr, 266, 98);
    cairo_stroke(cr);
    Pen::Use(cr, Props::ACCENT);
    // Radius 48 keeps the arrow 12 pixels outside the clock's edge, and the falling angles carry
    // it backwards over the top.
    Pen::ArcArrow(cr, 250, 90, 48, -PI * 0.1, -PI * 1.2, 5);
    cairo_fill(cr);
}

}  // namespace felt
