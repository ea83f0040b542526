// What a table object needs to know about the phone it lives on: the other table objects by id and by owner,
// the size of the current game, the board picture chosen, whether the first finger's touch is still
// short, and the camera's zoom. The scene registry provides it; the table only sees this face of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace felt {

class Board;
class Card;
class Deck;
class Hand;

class TableContext {
public:
    virtual ~TableContext() = default;

    virtual Card* FindCard(std::uint32_t cardId) = 0;
    virtual Hand* FindHand(std::uint32_t handId) = 0;
    virtual Deck* GetDeck() = 0;
    virtual Board* GetBoard() = 0;
    virtual std::vector<Card*> AllCards() = 0;
    // The cards whose owner id is `pileId`, in no particular order; good for this frame only.
    virtual std::vector<Card*> CardsOwnedBy(std::uint32_t pileId) = 0;
    // A card's owner id changed, so the answers of CardsOwnedBy are to be worked out again.
    virtual void CardOwnerChanged() = 0;
    // Cards of the current composition; bounds the layout walks.
    virtual std::int32_t FullDeckSize() const = 0;
    virtual const std::string& BoardSelection() const = 0;
    // The first finger's touch is still short (or no finger has come down yet).
    virtual bool FirstFingerIsShort() const = 0;
    // The camera's distance along its view axis, negative behind the table (`zCamera`).
    virtual float ZCamera() const = 0;
};

}  // namespace felt
