#include "catalogue/DeckBuilder.h"

#include <utility>

#include "table/Constants.h"

namespace felt {

namespace {

DeckDefinition& ChooseDeck(Inventory& inventory, std::string_view deckDefinitionId,
                           const std::optional<std::vector<std::int32_t>>& cardsCount) {
    for (DeckDefinition* deck : inventory.allDeckDefinitions) {
        if (deck->id == deckDefinitionId) return *deck;
    }
    // An own deck this phone does not hold yet still needs its size for the table's walks.
    if (!OwnDeck::HashOfId(deckDefinitionId).empty())
        return inventory.OwnDeckStandIn(deckDefinitionId, cardsCount ? cardsCount->size() : 0);
    return inventory.deckDefinition_1;
}

// Writes the composition's counts into `deck`, one per definition.
DeckDefinition& ApplyCounts(DeckDefinition& deck, std::optional<std::vector<std::int32_t>> cardsCount,
                            const Inventory& inventory) {
    deck.cardsCount = cardsCount ? std::move(*cardsCount) : inventory.DefaultCardsCount(deck.id);
    deck.cardsCount.resize(deck.cardDefinitions.size(), 0);
    return deck;
}

}  // namespace

DeckBuilder::DeckBuilder(std::string_view deckDefinitionId,
                         std::optional<std::vector<std::int32_t>> cardsCount)
    : DeckBuilder(deckDefinitionId, std::move(cardsCount), nullptr) {}

DeckBuilder::DeckBuilder(std::string_view deckDefinitionId,
                         std::optional<std::vector<std::int32_t>> cardsCount,
                         std::shared_ptr<Inventory> inventory)
    : inventory(inventory ? std::move(inventory) : std::make_shared<Inventory>()),
      deckDefinition(ApplyCounts(ChooseDeck(*this->inventory, deckDefinitionId, cardsCount), std::move(cardsCount),
                                 *this->inventory)),
      cardDefinitions(deckDefinition.cardDefinitions),
      fullDeckSize(deckDefinition.GetSize()) {}

bool DeckBuilder::IsPlayable() const {
    return fullDeckSize >= 1 && fullDeckSize <= Constants::MAX_DECK_SIZE;
}

}  // namespace felt
