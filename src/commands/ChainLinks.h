// The chain surgery shared by every card move: taking a card out of the chain of the pile that
// holds it, and linking it first, after a given card, or last. Each step writes the replicated
// fields in a fixed order; the moving card's own links are written only by the linking steps.
// Neighbours that do not resolve are skipped, so a damaged chain is never made worse by a crash.
#pragma once

#include <cstdint>

#include "commands/PileFields.h"

namespace felt {

class Card;
class TableContext;

class ChainLinks {
  public:
    explicit ChainLinks(TableContext& registry) : registry_(registry) {}

    // The card's neighbours as they are before anything changes.
    struct Neighbours {
        Card* prev = nullptr;
        Card* next = nullptr;
    };
    Neighbours NeighboursOf(const Card& card) const;

    // Closes the gap the card leaves. `oldPile` is none when the card had no pile or its hand has
    // left; the neighbours are relinked all the same.
    void Unlink(const Card& card, Neighbours around, PileFields* oldPile) const;
    // First in the pile's chain; in an empty deck the card is its last card too.
    void PutFirst(Card& card, PileFields pile) const;
    // Right behind `before`, which is in the card's new chain.
    void PutAfter(Card& card, Card& before) const;
    // Behind `last`, the deck's last card, becoming the deck's new last card.
    void PutLast(Card& card, Card& last, PileFields deck) const;

  private:
    TableContext& registry_;
};

}  // namespace felt
