// One of the five decks a room can be played with: its id ("deck_1" to "deck_5"), name and
// one-line description in both languages, its cards in the deck's initial order and the number
// of copies of each card (cardsCount, parallel to cardDefinitions). Only cardsCount changes after
// the catalogue is built: a composition replaces it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CardDefinition.h"

namespace felt {

class DeckDefinition {
  public:
    DeckDefinition() = default;
    DeckDefinition(std::string id, std::string name_en, std::string name_fr, std::string description_en,
                   std::string description_fr, std::vector<CardDefinition> cardDefinitions,
                   std::vector<std::int32_t> cardsCount);

    // French texts for "French", English texts for any other language.
    const std::string& GetName(std::string_view language) const;
    const std::string& GetDescription(std::string_view language) const;

    // The number of cards a game with these counts holds. Counts may come from the network, so a
    // negative count adds nothing (setup makes no copy of it either) and a total beyond the 32-bit
    // range reads as the largest 32-bit value, which every size check then refuses.
    std::int32_t GetSize() const;

    // The first definition whose id is exactly `cardId`; nullptr when the deck holds none.
    const CardDefinition* GetCardDefinition(std::string_view cardId) const;

    std::string id;
    std::string name_en;
    std::string name_fr;
    std::string description_en;
    std::string description_fr;
    std::vector<CardDefinition> cardDefinitions;
    std::vector<std::int32_t> cardsCount;
};

}  // namespace felt
