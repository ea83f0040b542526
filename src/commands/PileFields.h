// A pile seen through its replicated chain fields, so that the link and unlink steps are written
// once for the deck, the board and the hands. Only the deck has last-card fields. It refers to the
// pile's fields, so it lives for one operation only.
#pragma once

#include <cstdint>

#include "platform/net/SyncVar.h"

namespace felt {

class Board;
class Deck;
class Hand;
class Pile;

struct PileFields {
    static PileFields Of(Deck& deck);
    static PileFields Of(Board& board);
    static PileFields Of(Hand& hand);

    bool IsDeck() const { return lastCardId != nullptr; }

    Pile& pile;
    SyncVar<std::uint32_t>& firstCardId;
    SyncVar<bool>& hasFirstCardId;
    SyncVar<std::int32_t>& size;
    SyncVar<std::uint32_t>* lastCardId = nullptr;
    SyncVar<bool>* hasLastCardId = nullptr;
};

}  // namespace felt
