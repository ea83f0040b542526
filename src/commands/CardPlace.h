// Where a card lies, in the host's replicated fields: its pile, its neighbours in that pile's
// chain, its place and turns, the deck's turn (a card's own turn in the deck is relative to it)
// and which card of the catalogue it is. Taken before and after a player's move, it is what lets
// the host tell whether the card is still where the move left it and put it back exactly.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "table/CardIdentity.h"

namespace felt {

class Card;
class TableContext;

struct CardPlace {
    std::string ownerType;
    std::uint32_t ownerId = 0;
    Vec3 position;
    Quat rotation;
    bool hasPrev = false;
    std::uint32_t prevId = 0;
    bool hasNext = false;
    std::uint32_t nextId = 0;
    int index = 0;  // in the pile's chain
    Quat deckRotation;
    CardIdentity identity;

    static CardPlace Of(const Card& card, TableContext& registry);
    // The same pile, place, turns and card of the catalogue; the neighbours may differ, as a
    // hand's do when another card joins it.
    bool SameSpot(const CardPlace& other) const;
    // Nothing about the card changed at all: the move was refused.
    bool operator==(const CardPlace&) const = default;
};

}  // namespace felt
