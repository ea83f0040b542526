// The catalogue: the five decks a room can be played with and the 317 cards they can hold,
// built in memory by rule each time an Inventory is constructed, and after them the own decks
// given to it (OwnDeck), which the deck builder pages through as it does the five. Each Inventory owns its own
// decks and counts (a composition changes the counts of the inventory it was built on and no
// other), and allDeckDefinitions points into the object itself, so it is neither copied nor moved.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "catalogue/CardDefinition.h"
#include "catalogue/DeckDefinition.h"
#include "catalogue/OwnDeck.h"

namespace felt {

class Inventory {
  public:
    Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;
    Inventory(Inventory&&) = delete;
    Inventory& operator=(Inventory&&) = delete;

    // Fills the five card lists, deck by deck, each in its deck's initial order.
    void InitCardDefinitions();
    // Builds the five decks from the card lists with their default counts, then the own decks;
    // running it again restores those counts.
    void InitDeckDefinitions();
    // Lists these own decks after the others, in this order.
    void AddOwnDecks(std::vector<OwnDeck> decks);
    // The deck of an own deck's id that this device does not hold (a phone joining a room that
    // plays it): `size` cards known by their places only, which the host's cards name when
    // they may be seen. The same deck again for the same id.
    DeckDefinition& OwnDeckStandIn(std::string_view deckDefinitionId, std::size_t size);

    // The counts InitDeckDefinitions gives the deck with this id; empty for an id it does not know.
    std::vector<std::int32_t> DefaultCardsCount(std::string_view deckDefinitionId) const;

    DeckDefinition deckDefinition_1;
    DeckDefinition deckDefinition_2;
    DeckDefinition deckDefinition_3;
    DeckDefinition deckDefinition_4;
    DeckDefinition deckDefinition_5;
    std::vector<CardDefinition> cardDefinitions_1;
    std::vector<CardDefinition> cardDefinitions_2;
    std::vector<CardDefinition> cardDefinitions_3;
    std::vector<CardDefinition> cardDefinitions_4;
    std::vector<CardDefinition> cardDefinitions_5;
    // deck_1 to deck_5 then the own decks, the order in which the deck builder pages through them.
    std::vector<DeckDefinition*> allDeckDefinitions;
    std::vector<OwnDeck> ownDecks;
    // Their definitions, where the pointers above stay valid as more are added.
    std::deque<DeckDefinition> ownDeckDefinitions;
};

}  // namespace felt
