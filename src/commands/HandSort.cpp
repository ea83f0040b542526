/*
 * Reads the hand's cards from the front with a sort key for each, picks the order from how they
 * lie now, sorts that list in memory and then moves the real cards to match. The table changes
 * only in Arrange, through CardMoves; the steps before it just read.
 */
#include "commands/HandSort.h"

#include <algorithm>
#include <tuple>

#include "catalogue/CardRanks.h"
#include "commands/CardMoves.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Hand.h"

namespace felt {

HandSort::Key HandSort::KeyOf(const Card& card) const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    Key key;
    key.copy = card.initialIndex.Get();
    if (registry == nullptr || !registry->deckBuilder) return key;
    const DeckDefinition& deck = registry->deckBuilder->deckDefinition;
    const auto& definitions = deck.cardDefinitions;
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const CardDefinition& d) { return d.id == card.cardDefinitionId.Get(); });
    // An id missing from the composition gives the list's size, which places the card behind the
    // known ones in the suit order.
    key.definition = int(found - definitions.begin());
    const CardRanks::SuitRank place = CardRanks::Of(deck.id, key.definition);
    key.suit = place.suit;
    key.rank = place.rank;
    return key;
}

bool HandSort::Before(const Key& a, const Key& b, Order order) {
    // Compares neither suit nor rank: it relies on the composition listing its cards by suit, then
    // rank.
    if (order == Order::SuitThenRank) return std::tie(a.definition, a.copy) < std::tie(b.definition, b.copy);
    return std::tie(a.rank, a.suit, a.definition, a.copy) < std::tie(b.rank, b.suit, b.definition, b.copy);
}

HandSort::Order HandSort::SortHand(NetId handId) {
    SceneManager* registry = scene_.Get<SceneManager>();
    Hand* hand = registry ? registry->FindHand(handId) : nullptr;
    if (hand == nullptr || !hand->IsServer()) return Order::SuitThenRank;
    std::vector<std::pair<NetId, Key>> cards;
    for (int i = 0; i < registry->FullDeckSize(); ++i) {
        Card* card = hand->GetCard(i);
        // The first empty position ends the hand, so the loop need not know its size.
        if (card == nullptr) break;
        cards.emplace_back(card->GetNetId(), KeyOf(*card));
    }
    // A hand that lies in both orders at once, such as an empty one or a single card, gets
    // SuitThenRank.
    const auto sorted = [&](Order order) {
        return std::is_sorted(cards.begin(), cards.end(),
                              [&](const auto& a, const auto& b) { return Before(a.second, b.second, order); });
    };
    // A hand already by suit goes by rank; any other hand, by suit.
    const Order order = sorted(Order::SuitThenRank) && !sorted(Order::RankThenSuit) ? Order::RankThenSuit
                                                                                      : Order::SuitThenRank;
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const auto& a, const auto& b) { return Before(a.second, b.second, order); });
    std::vector<NetId> ids;
    for (const auto& [id, key] : cards) ids.push_back(id);
    Arrange(*hand, ids);
    return order;
}

void HandSort::Arrange(Hand& hand, const std::vector<NetId>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The card belongs at position i and lies at i or behind it: the cards before i are placed.
        if (hand.GetIndexOf(order[i]) == int(i)) continue;
        // The card comes from behind i, so taking it out leaves the placed ones alone. To turn B C
        // A into A B C, A moves from 2 to 0; B and C then already lie right and are skipped.
        moves_.AddCardToHand(order[i], hand.GetNetId(), std::int32_t(i));
    }
}

}  // namespace felt
