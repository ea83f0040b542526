/*
 * Stores one deck's texts, cards and counts, and answers questions about them by scanning its
 * vectors. Texts fall back to English unless French is asked for, sizes are summed afresh from the
 * current counts, and cards are found by a linear search.
 */
#include "catalogue/DeckDefinition.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/Wordings.h"

namespace felt {

DeckDefinition::DeckDefinition(std::string id, std::string name_en, std::string name_fr,
                               std::string description_en, std::string description_fr,
                               std::vector<CardDefinition> cardDefinitions,
                               std::vector<std::int32_t> cardsCount)
    : id(std::move(id)),
      name_en(std::move(name_en)),
      name_fr(std::move(name_fr)),
      description_en(std::move(description_en)),
      description_fr(std::move(description_fr)),
      cardDefinitions(std::move(cardDefinitions)),
      cardsCount(std::move(cardsCount)) {}

const std::string& DeckDefinition::GetName(std::string_view language) const {
    return language == Wordings::FRENCH ? name_fr : name_en;
}

const std::string& DeckDefinition::GetDescription(std::string_view language) const {
    return language == Wordings::FRENCH ? description_fr : description_en;
}

// Counts of {2, -3, 1} give 3, since the -3 is raised to 0 before it is added. The result depends
// on cardsCount alone, not on how many definitions there are.
std::int32_t DeckDefinition::GetSize() const {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t total = 0;
    for (const std::int32_t count : cardsCount) {
        // Stopping at the bound keeps the running total far from the 64-bit limit too.
        total = std::min(largest, total + std::max<std::int64_t>(count, 0));
    }
    return static_cast<std::int32_t>(total);
}

const CardDefinition* DeckDefinition::GetCardDefinition(std::string_view cardId) const {
    const auto found = std::find_if(cardDefinitions.begin(), cardDefinitions.end(),
                                    [cardId](const CardDefinition& card) { return card.id == cardId; });
    // The pointer leads into this deck's own vector, so it stops being valid when that vector is
    // replaced.
    return found == cardDefinitions.end() ? nullptr : &*found;
}

}  // namespace felt
