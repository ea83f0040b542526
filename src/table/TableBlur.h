// What the table asks of the phone's blur: give a card that changed piles the focus of its new
// place, and swap the deck cards' pictures for blurred ones during a shuffle and back after it.
// The blur manager provides it; without one, cards keep their layer and their pictures.
#pragma once

namespace felt {

class Card;

class TableBlur {
  public:
    virtual ~TableBlur() = default;
    virtual void FixCardBlur(Card& card) = 0;
    // Every deck card shows its "BlurCards/" pictures.
    virtual void SetShufflingSprites() = 0;
    // Every card shows its "Cards/" pictures again.
    virtual void SetStaticSprites() = 0;
};

}  // namespace felt
