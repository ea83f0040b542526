/*
 * Takes a snapshot of where a card lies, so that two moments can be compared. Of copies the card's
 * owner, position, turn and chain links, and asks the registry for its index in the pile and the
 * deck's rotation; SameSpot then compares part of that.
 */
#include "commands/CardPlace.h"

#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableContext.h"

namespace felt {

namespace {
// The registry gives one deck and one board, so the owner id matters for hands alone. An unknown
// owner type, or a hand that is not found, gives null.
const Pile* PileOf(const Card& card, TableContext& registry) {
    const std::string& type = card.ownerType.Get();
    if (type == "deck") return registry.GetDeck();
    if (type == "board") return registry.GetBoard();
    if (type == "hand") return registry.FindHand(card.ownerId.Get());
    return nullptr;
}
}  // namespace

CardPlace CardPlace::Of(const Card& card, TableContext& registry) {
    CardPlace place;
    place.ownerType = card.ownerType.Get();
    place.ownerId = card.ownerId.Get();
    place.position = card.position.Get();
    place.rotation = card.rotation.Get();
    place.hasPrev = card.hasPrevCardId.Get();
    place.prevId = card.prevCardId.Get();
    place.hasNext = card.hasNextCardId.Get();
    place.nextId = card.nextCardId.Get();
    // With no pile found, the index keeps the value a new CardPlace starts with.
    if (const Pile* pile = PileOf(card, registry)) place.index = pile->GetIndexOf(card.GetNetId());
    if (const Deck* deck = registry.GetDeck()) place.deckRotation = deck->rotation.Get();
    place.identity = card.GetCardIdentity();
    return place;
}

// Links, index and deck rotation are left out: putting another card on top of a board card changes
// its neighbours and index, but it still lies in the same spot.
bool CardPlace::SameSpot(const CardPlace& other) const {
    return ownerType == other.ownerType && ownerId == other.ownerId && position == other.position &&
           rotation == other.rotation && identity == other.identity;
}

}  // namespace felt
