/*
 * Binds a pile's own fields by reference, so a write through the result changes the pile itself;
 * the last-card pointers stay null for boards and hands.
 */
#include "commands/PileFields.h"

#include "table/Board.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

PileFields PileFields::Of(Deck& deck) {
    return {deck, deck.firstCardId, deck.hasFirstCardId, deck.size, &deck.lastCardId, &deck.hasLastCardId};
}

PileFields PileFields::Of(Board& board) {
    return {board, board.firstCardId, board.hasFirstCardId, board.size};
}

PileFields PileFields::Of(Hand& hand) {
    return {hand, hand.firstCardId, hand.hasFirstCardId, hand.size};
}

}  // namespace felt
