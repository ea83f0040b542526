/*
 * Picks a deck of the inventory by its id, writes the counts of the composition into it and takes
 * the total size from the result. Everything happens while the constructor initialises its
 * members, in the order they are declared, so the inventory must exist before the deck is chosen
 * and the counts must be written before the size is read.
 */
#include "catalogue/DeckBuilder.h"

#include <utility>

#include "table/Constants.h"

namespace felt {

namespace {

DeckDefinition& ChooseDeck(Inventory& inventory, std::string_view deckDefinitionId,
                           const std::optional<std::vector<std::int32_t>>& cardsCount) {
    // An id that matches no deck here and is not an own deck's falls through to the first deck.
    for (DeckDefinition* deck : inventory.allDeckDefinitions) {
        if (deck->id == deckDefinitionId) return *deck;
    }
    // An own deck this phone does not hold yet still needs its size for the table's walks.
    if (!OwnDeck::HashOfId(deckDefinitionId).empty())
        return inventory.OwnDeckStandIn(deckDefinitionId, cardsCount ? cardsCount->size() : 0);
    return inventory.deckDefinition_1;
}

// Chooses the deck and writes the composition's counts into it, one per definition.
DeckDefinition& Compose(Inventory& inventory, std::string_view deckDefinitionId,
                        std::optional<std::vector<std::int32_t>> cardsCount) {
    DeckDefinition& deck = ChooseDeck(inventory, deckDefinitionId, cardsCount);
    deck.cardsCount = cardsCount ? std::move(*cardsCount) : inventory.DefaultCardsCount(deck.id);
    // For a deck of 5 definitions, counts {1, 2, 1} become {1, 2, 1, 0, 0}.
    deck.cardsCount.resize(deck.cardDefinitions.size(), 0);
    return deck;
}

}  // namespace

DeckBuilder::DeckBuilder(std::string_view deckDefinitionId,
                         std::optional<std::vector<std::int32_t>> cardsCount)
    : DeckBuilder(deckDefinitionId, std::move(cardsCount), nullptr) {}

// The parameter hides the member and has been moved from, hence `this->inventory` for the deck.
DeckBuilder::DeckBuilder(std::string_view deckDefinitionId,
                         std::optional<std::vector<std::int32_t>> cardsCount,
                         std::shared_ptr<Inventory> inventory)
    : inventory(inventory ? std::move(inventory) : std::make_shared<Inventory>()),
      deckDefinition(Compose(*this->inventory, deckDefinitionId, std::move(cardsCount))),
      cardDefinitions(deckDefinition.cardDefinitions),
      fullDeckSize(deckDefinition.GetSize()) {}

bool DeckBuilder::IsPlayable() const {
    return fullDeckSize >= 1 && fullDeckSize <= Constants::MAX_DECK_SIZE;
}

}  // namespace felt
