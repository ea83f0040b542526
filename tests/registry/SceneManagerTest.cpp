#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "support/TableFixture.h"
#include "table/Constants.h"

namespace felt {
namespace {

using test::TableFixture;

TEST(SceneManagerTest, LookupsNeverReturnDestroyedOrWrongKinds) {
    TableFixture t;
    SceneManager& registry = t.host.Manager();
    Hand& hand = t.SpawnOnHost<Hand>();
    Card& card = t.SpawnOnHost<Card>();
    const NetId handId = hand.GetNetId(), cardId = card.GetNetId();
    EXPECT_EQ(registry.FindCard(cardId), &card);
    EXPECT_EQ(registry.FindCard(handId), nullptr);  // a hand's id is no card
    EXPECT_EQ(registry.FindHand(handId), &hand);
    t.host.GetWorld().Destroy(cardId);
    EXPECT_EQ(registry.FindCard(cardId), nullptr);
    EXPECT_TRUE(registry.AllCards().empty());
}

TEST(SceneManagerTest, AllCardsRecollectsWhenStaleOrShort) {
    TableFixture t;
    SceneManager& registry = t.host.Manager();
    t.SetFullDeckSize(3);
    Card& a = t.SpawnOnHost<Card>();
    Card& b = t.SpawnOnHost<Card>();
    EXPECT_EQ(registry.AllCards().size(), 2u);  // still arriving
    Card& c = t.SpawnOnHost<Card>();
    EXPECT_EQ(registry.AllCards().size(), 3u);  // the short cache was collected again
    registry.SetAllCards({&a, &b, &c});
    t.host.GetWorld().Destroy(b.GetNetId());
    Card& d = t.SpawnOnHost<Card>();  // a re-created card
    const auto cards = registry.AllCards();
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_NE(std::find(cards.begin(), cards.end(), &d), cards.end());
}

TEST(SceneManagerTest, AllHandsRecollectsWhenEmptyOrStale) {
    TableFixture t;
    SceneManager& registry = t.host.Manager();
    EXPECT_TRUE(registry.AllHands().empty());
    Hand& first = t.SpawnOnHost<Hand>();
    EXPECT_EQ(registry.AllHands(), std::vector<Hand*>{&first});  // a late hand is found
    Hand& second = t.SpawnOnHost<Hand>();
    EXPECT_EQ(registry.AllHands().size(), 1u);  // a valid cache is kept until refreshed
    t.host.GetWorld().Destroy(first.GetNetId());
    EXPECT_EQ(registry.AllHands(), std::vector<Hand*>{&second});
    EXPECT_EQ(registry.GetDeck(), nullptr);
    Deck& deck = t.SpawnOnHost<Deck>();
    EXPECT_EQ(registry.GetDeck(), &deck);
}

// A room that announced 54 x INT_MAX cards is not playable, and were its state shown all the same,
// the walks and drawing orders stay those of the largest real deck (UBSan would catch an overflow).
TEST(SceneManagerTest, AHugeCompositionKeepsDrawingOrdersBounded) {
    TableFixture t;
    SceneManager& registry = t.host.Manager();
    registry.deckBuilder =
        std::make_shared<DeckBuilder>("deck_1", std::vector<std::int32_t>(54, std::numeric_limits<std::int32_t>::max()));
    EXPECT_FALSE(registry.deckBuilder->IsPlayable());
    EXPECT_EQ(registry.FullDeckSize(), Constants::MAX_DECK_SIZE);
    Deck& deck = t.SpawnOnHost<Deck>();
    Board& board = t.SpawnOnHost<Board>();
    Hand& hand = t.SpawnOnHost<Hand>();
    std::vector<Card*> cards;
    for (int i = 0; i < 6; ++i) cards.push_back(&t.SpawnOnHost<Card>());
    TableFixture::LinkDeck(deck, {cards[0], cards[1]});
    TableFixture::LinkBoard(board, {cards[2], cards[3]});
    TableFixture::LinkHand(hand, {cards[4], cards[5]});
    deck.UpdateCardsIndex();
    board.UpdateCardsIndex();
    hand.UpdateCardsIndex();
    for (const Card* card : cards) EXPECT_LE(std::abs(card->face.sortingOrder), 4 * Constants::MAX_DECK_SIZE + 3);
    for (const std::vector<std::int32_t>& counts : {std::vector<std::int32_t>{}, std::vector<std::int32_t>(54, 4)})
        EXPECT_FALSE(DeckBuilder("deck_1", counts).IsPlayable()) << counts.size();
    EXPECT_TRUE(DeckBuilder("deck_1", std::vector<std::int32_t>(54, 1)).IsPlayable());
}

}  // namespace
}  // namespace felt
