// Where a card of one of the fixed decks stands among its fellows: its suit and its rank, read
// from its place in the deck's definitions, which list the deck suit by suit and rank by rank
// after its special cards (jokers, wild cards, the excuse). The special cards form suit 0, a
// tarot's trumps are a suit of their own. A deck this table does not know is taken as one suit
// ranked in the order of its definitions, so both sorts of a hand follow its composition.
#pragma once

#include <string_view>

namespace felt {

class CardRanks {
  public:
    struct SuitRank {
        int suit = 0;
        int rank = 0;
    };

    // `definitionIndex` is the card's place in the deck's list of definitions.
    static SuitRank Of(std::string_view deckDefinitionId, int definitionIndex);
};

}  // namespace felt
