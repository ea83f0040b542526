/*
 * Keeps a pile's doubly linked chain whole while a card moves from one pile to another. A move
 * reads NeighboursOf while the old links still stand, calls Unlink to close the gap, and then
 * calls one of the Put methods to write the card's new links. Each link is an id with a flag
 * beside it, and lowering the flag ends the chain there without clearing the id. Unlink lowers the
 * old pile's size, while the Put methods leave the new pile's size to their caller.
 */
#include "commands/ChainLinks.h"

#include "table/Card.h"
#include "table/TableContext.h"

namespace felt {

ChainLinks::Neighbours ChainLinks::NeighboursOf(const Card& card) const {
    // An id whose flag is down means nothing and is never followed.
    Neighbours around;
    if (card.hasPrevCardId.Get()) around.prev = registry_.FindCard(card.prevCardId.Get());
    if (card.hasNextCardId.Get()) around.next = registry_.FindCard(card.nextCardId.Get());
    return around;
}

void ChainLinks::Unlink(const Card& card, Neighbours around, PileFields* oldPile) const {
    const bool hasPrev = card.hasPrevCardId.Get();
    const bool hasNext = card.hasNextCardId.Get();
    if (oldPile) oldPile->size.Set(oldPile->size.Get() - 1);
    if (!hasPrev && hasNext) {
        if (oldPile) {
            oldPile->firstCardId.Set(card.nextCardId.Get());
            oldPile->hasFirstCardId.Set(true);
        }
        if (around.next) around.next->hasPrevCardId.Set(false);
    } else if (!hasPrev) {
        if (oldPile) {
            oldPile->hasFirstCardId.Set(false);
            if (oldPile->IsDeck()) oldPile->hasLastCardId->Set(false);
        }
    } else if (hasNext) {
        // A middle card leaves: in the chain 5, 8, 9, taking out 8 makes 9 the next of 5 and 5 the
        // previous of 9. The ids come from the card itself, so a neighbour that is not found does
        // not stop the other from being relinked.
        if (around.prev) {
            around.prev->nextCardId.Set(card.nextCardId.Get());
            around.prev->hasNextCardId.Set(true);
        }
        if (around.next) {
            around.next->prevCardId.Set(card.prevCardId.Get());
            around.next->hasPrevCardId.Set(true);
        }
    } else {
        if (around.prev) around.prev->hasNextCardId.Set(false);
        // The last of several cards leaves, so only the id changes; the deck still has a last card
        // and its flag stays up.
        if (oldPile && oldPile->IsDeck()) oldPile->lastCardId->Set(card.prevCardId.Get());
    }
}

void ChainLinks::PutFirst(Card& card, PileFields pile) const {
    const std::uint32_t id = card.GetNetId();
    if (!pile.hasFirstCardId.Get()) {
        card.hasNextCardId.Set(false);
        card.hasPrevCardId.Set(false);
        pile.firstCardId.Set(id);
        if (pile.IsDeck()) pile.lastCardId->Set(id);
        pile.hasFirstCardId.Set(true);
        if (pile.IsDeck()) pile.hasLastCardId->Set(true);
        return;
    }
    Card* formerFirst = registry_.FindCard(pile.firstCardId.Get());
    card.nextCardId.Set(pile.firstCardId.Get());
    card.hasNextCardId.Set(true);
    card.hasPrevCardId.Set(false);
    pile.firstCardId.Set(id);
    pile.hasFirstCardId.Set(true);
    if (formerFirst) {
        formerFirst->prevCardId.Set(id);
        formerFirst->hasPrevCardId.Set(true);
    }
}

void ChainLinks::PutAfter(Card& card, Card& before) const {
    const std::uint32_t id = card.GetNetId();
    card.prevCardId.Set(before.GetNetId());
    card.hasPrevCardId.Set(true);
    if (before.hasNextCardId.Get()) {
        // The old next id is read and handed to the card before `before` is pointed at the card;
        // the other way round, the card would become its own next.
        Card* after = registry_.FindCard(before.nextCardId.Get());
        card.nextCardId.Set(before.nextCardId.Get());
        card.hasNextCardId.Set(true);
        if (after) {
            after->prevCardId.Set(id);
            after->hasPrevCardId.Set(true);
        }
    } else {
        card.hasNextCardId.Set(false);
    }
    before.nextCardId.Set(id);
    before.hasNextCardId.Set(true);
}

// The pile's first card is not touched here, so a card going into an empty deck has to take
// PutFirst instead.
void ChainLinks::PutLast(Card& card, Card& last, PileFields deck) const {
    const std::uint32_t id = card.GetNetId();
    card.prevCardId.Set(last.GetNetId());
    card.hasPrevCardId.Set(true);
    last.nextCardId.Set(id);
    last.hasNextCardId.Set(true);
    card.hasNextCardId.Set(false);
    if (deck.IsDeck()) deck.lastCardId->Set(id);
}

}  // namespace felt
