#include "catalogue/CardRanks.h"

#include <array>
#include <initializer_list>

namespace felt {

namespace {

// How a fixed deck lists its cards: the special cards first, then each suit's cards in rank order.
struct Layout {
    std::string_view deckId;
    int specials;
    std::initializer_list<int> suitSizes;
};

const std::array<Layout, 5> LAYOUTS = {{
    {"deck_1", 2, {13, 13, 13, 13}},
    {"deck_2", 1, {13, 13, 13, 13}},
    {"deck_3", 2, {13, 13, 13, 13}},
    {"deck_4", 1, {21, 14, 14, 14, 14}},
    {"deck_5", 1, {21, 14, 14, 14, 14}},
}};

}  // namespace

CardRanks::SuitRank CardRanks::Of(std::string_view deckDefinitionId, int definitionIndex) {
    for (const Layout& layout : LAYOUTS) {
        if (layout.deckId != deckDefinitionId) continue;
        if (definitionIndex < layout.specials) return {0, definitionIndex};
        int place = definitionIndex - layout.specials;
        int suit = 1;
        for (const int size : layout.suitSizes) {
            if (place < size) return {suit, place + 1};
            place -= size;
            ++suit;
        }
        // Past the last suit: after everything the deck lists.
        return {suit, place};
    }
    return {0, definitionIndex};
}

}  // namespace felt
