// Walks along the chain of a pile: from its first card, following each card's next id through
// the phone's registry, ending at a card without a next id or at an id that names no card. Every
// walk is bounded, so a damaged chain cannot make it run forever.
#pragma once

#include <cstdint>
#include <functional>

namespace felt {

class Card;
class TableContext;

class CardChain {
public:
    CardChain(TableContext& context, bool hasFirstCardId, std::uint32_t firstCardId)
        : context_(context), hasFirst_(hasFirstCardId), firstId_(firstCardId) {}

    // The card at `index` (0 or below gives the first), or none when the chain is shorter.
    Card* GetCard(int index) const;
    // The position of the card with `cardId`, or the number of cards walked when it is not there.
    int GetIndexOf(std::uint32_t cardId) const;
    // Visits at most `limit` cards in chain order, with their positions, until `visit` says stop.
    void ForEach(int limit, const std::function<bool(Card&, int)>& visit) const;

private:
    // No chain can hold more cards than the phone has.
    int WalkLimit() const;

    TableContext& context_;
    bool hasFirst_;
    std::uint32_t firstId_;
};

}  // namespace felt
