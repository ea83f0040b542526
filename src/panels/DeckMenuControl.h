// What the player board needs of the deck menu: opening the history panel closes the menu
// silently when it is open. The deck menu provides itself under this interface; the board reads
// it through the scene each time, so a phone without a deck menu simply has nothing to close.
#pragma once

namespace felt {

class DeckMenuControl {
  public:
    virtual ~DeckMenuControl() = default;
    virtual bool IsOpen() const = 0;
    virtual void CloseWithoutSound() = 0;
};

}  // namespace felt
