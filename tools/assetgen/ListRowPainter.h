// The backgrounds of list entries: a found room in the join list ("UI/RoomButtons/<style>") and
// a card row of the deck builder ("UI/Deck/<style>"). Their labels and buttons are drawn by the
// menus on top, so the pictures are bars with only a small emblem at the left end. Both are
// 142 by 24 in the menu's canvas units, drawn at four pixels per unit.
#pragma once

#include "MenuTheme.h"
#include "Picture.h"
#include "table/Constants.h"

namespace felt {

class ListRowPainter {
  public:
    static constexpr int WIDTH = 568;
    static constexpr int HEIGHT = 96;

    static Picture RoomButton(Constants::UIStyle style);
    static Picture DeckRow(Constants::UIStyle style);

  private:
    static Picture Bar(const MenuTheme& theme, double emblemWidth);
};

}  // namespace felt
