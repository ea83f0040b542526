// The drawing kit of the tutorial pictures: a phone screen showing the felt, small cards face
// up or down, a pointing hand, tap rings, curved arrows, the network symbol and a few menu
// shapes. Pictures are built from these alone and carry no words, so both languages read them.
#pragma once

#include <cairo.h>

#include "platform/math/Color.h"

namespace felt {

class TutorialProps {
  public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;

    static const Color FELT;
    static const Color ACCENT;  // arrows and highlights
    static const Color INK;     // outlines and symbols on light shapes

    static void Background(cairo_t* cr);
    // A phone lying sideways with the board on its screen; the screen's area is inset 12 px.
    static void Phone(cairo_t* cr, double x, double y, double w, double h, Color screen = FELT);
    // Saves the state and clips to the screen of the phone at (x, y, w, h), so that what reaches
    // past the screen's edge (a hand along the bottom) is cut off there; undo with cairo_restore.
    static void ClipToScreen(cairo_t* cr, double x, double y, double w, double h);
    // A card `height` tall centred on (cx, cy), turned `angle` radians; face up it shows `suit`.
    static void Card(cairo_t* cr, double cx, double cy, double height, double angle, bool faceUp, int suit);
    // The outline of where a card was.
    static void Ghost(cairo_t* cr, double cx, double cy, double height, double angle);
    // A hand whose index fingertip touches (x, y), the hand turned `angle` radians from upright.
    static void Finger(cairo_t* cr, double x, double y, double angle, double scale = 1);
    static void TapRings(cairo_t* cr, double x, double y, double from = 12);
    // A curved arrow from (x0, y0) to (x1, y1) bowing by `bend` pixels to its left.
    static void CurvedArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend,
                            Color colour = ACCENT);
    static void Wifi(cairo_t* cr, double x, double y, double size, Color colour);
    // A round button with a light face and a dark rim.
    static void RoundButton(cairo_t* cr, double cx, double cy, double r, Color face);
    // A grey bar standing for a line of text.
    static void TextBar(cairo_t* cr, double x, double y, double w, Color colour);
};

}  // namespace felt
