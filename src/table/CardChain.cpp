/*
 * Both lookups run on ForEach, which resolves one card id at a time through the context and stops
 * at a missing card, at the limit or when the visitor returns false.
 */
#include "table/CardChain.h"

#include <algorithm>

#include "table/Card.h"
#include "table/TableContext.h"

namespace felt {

int CardChain::WalkLimit() const {
    return std::max<int>(context_.FullDeckSize(), int(context_.AllCards().size()));
}

void CardChain::ForEach(int limit, const std::function<bool(Card&, int)>& visit) const {
    if (!hasFirst_) return;
    Card* card = context_.FindCard(firstId_);
    for (int k = 0; card != nullptr && k < limit; ++k) {
        if (!visit(*card, k)) return;
        card = card->hasNextCardId.Get() ? context_.FindCard(card->nextCardId.Get()) : nullptr;
    }
}

Card* CardChain::GetCard(int index) const {
    Card* found = nullptr;
    const int wanted = std::max(index, 0);
    // For index 2 the limit is 3, so positions 0, 1 and 2 are visited; a chain of two cards leaves
    // found null.
    ForEach(std::min(wanted + 1, WalkLimit()), [&](Card& card, int k) {
        if (k == wanted) found = &card;
        return k < wanted;
    });
    return found;
}

int CardChain::GetIndexOf(std::uint32_t cardId) const {
    int walked = 0;
    int index = -1;
    ForEach(WalkLimit(), [&](Card& card, int k) {
        if (card.GetNetId() == cardId) {
            index = k;
            return false;
        }
        // A miss in a chain of three cards returns 3.
        walked = k + 1;
        return true;
    });
    return index >= 0 ? index : walked;
}

}  // namespace felt
