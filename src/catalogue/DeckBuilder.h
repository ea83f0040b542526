// A deck composition: one deck of the catalogue with a number of copies of each of its cards.
// The host builds one from the deck-builder page and every joining phone rebuilds it from the
// room announcement; game setup creates the cards from it and the table bounds its walks by
// fullDeckSize. Building a composition writes its counts into the chosen deck of the inventory
// it is built on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/CardDefinition.h"
#include "catalogue/DeckDefinition.h"
#include "catalogue/Inventory.h"

namespace felt {

class DeckBuilder {
    // Declared first: the references below point into it.
    std::shared_ptr<Inventory> inventory;

  public:
    // On a private catalogue of its own (a joining phone).
    DeckBuilder(std::string_view deckDefinitionId, std::optional<std::vector<std::int32_t>> cardsCount);
    // On `inventory` (a private one when null), whose deck of that id ("deck_1" for an id it does not know)
    // takes the counts. An announcement may carry any array, so the counts are fitted to the deck's number of
    // definitions (missing entries 0, extra ones dropped); no counts at all means the default counts.
    DeckBuilder(std::string_view deckDefinitionId, std::optional<std::vector<std::int32_t>> cardsCount,
                std::shared_ptr<Inventory> inventory);

    DeckDefinition& deckDefinition;
    const std::vector<CardDefinition>& cardDefinitions;
    std::int32_t fullDeckSize;

    // Whether a table can be laid with it: 1 to Constants::MAX_DECK_SIZE cards. A room that
    // announces any other composition is not joined.
    bool IsPlayable() const;
};

}  // namespace felt
