// Tutorial pictures of the table pages (5 to 14): the gestures on cards, the hand, the deck
// menu and the camera, and the player list and history panels. Each is a phone screen with the
// felt, the cards concerned, the finger and an arrow for the movement.
#pragma once

#include <cairo.h>

namespace felt {

class TablePages {
  public:
    static void Draw(cairo_t* cr, int page);

  private:
    static void DragAndDrop(cairo_t* cr);
    static void Rotate(cairo_t* cr);
    static void TapToFlip(cairo_t* cr);
    static void DropInHand(cairo_t* cr);
    static void FocusOnHand(cairo_t* cr);
    static void ReorderHand(cairo_t* cr);
    static void DeckMenu(cairo_t* cr);
    static void Camera(cairo_t* cr);
    static void GiveToPlayer(cairo_t* cr);
    static void History(cairo_t* cr);
    // The whole picture as one phone screen.
    static void Screen(cairo_t* cr);
    // The player's fanned hand along the bottom of a screen, `count` cards centred on cx.
    static void Hand(cairo_t* cr, double cx, double bottom, int count, double height);
    static void Deck(cairo_t* cr, double cx, double cy, double height);
};

}  // namespace felt
