#include <gtest/gtest.h>

#include "support/TableFixture.h"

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

}  // namespace
}  // namespace felt
