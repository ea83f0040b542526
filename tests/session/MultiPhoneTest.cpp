/*
 * Joins three phones to a host and checks that each phone sees all four hands, then has the host
 * spawn a deck and five cards and link them through the fixture, without any command. Settle runs
 * between the steps, so that the clients have their copies before these are compared with the
 * host's.
 */
#include <gtest/gtest.h>

#include "platform/net/NetworkSession.h"
#include "support/MultiPhoneHarness.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

Hand* OwnHand(PhoneScene& phone) {
    for (Hand* hand : phone.GetWorld().All<Hand>())
        if (hand->IsLocalPlayer()) return hand;
    return nullptr;
}

TEST(MultiPhoneTest, EveryPhoneGetsItsHandAndTheHostsTable) {
    MultiPhoneHarness room;
    for (int i = 0; i < 3; ++i) room.Join();
    ASSERT_TRUE(room.Settle());
    for (PhoneScene* phone : room.AllPhones()) {
        EXPECT_EQ(phone->GetWorld().All<Hand>().size(), 4u);
        ASSERT_NE(OwnHand(*phone), nullptr);
    }
    EXPECT_EQ(room.Host().Session().ConnectionCount(), 4);

    // A table the host lays out by hand reaches everyone with the same state.
    PhoneScene& host = room.Host();
    NetworkIdentity identity;
    identity.isServer = identity.isClient = true;
    auto* deck = static_cast<Deck*>(host.GetWorld().Spawn(Deck::kTemplateName, identity));
    std::vector<Card*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(static_cast<Card*>(host.GetWorld().Spawn(Card::kTemplateName, identity)));
    test::TableFixture::LinkDeck(*deck, cards);
    ASSERT_TRUE(room.Settle());
    // The host's copy of client 1's hand, found by its net id: changes are made on the host and
    // spread from there.
    Hand& clientHand = *host.GetWorld().Find<Hand>(OwnHand(room.Client(1))->GetNetId());
    test::TableFixture::LinkHand(clientHand, {cards[3], cards[4]});
    // Cards 3 and 4 now belong to the hand, so the deck ends at card 2, which must stop pointing
    // to a next card.
    deck->size.Set(3);
    deck->lastCardId.Set(cards[2]->GetNetId());
    cards[2]->hasNextCardId.Set(false);
    ASSERT_TRUE(room.Settle());
    for (std::size_t i = 0; i < room.ClientCount(); ++i) EXPECT_TRUE(room.Differences(room.Client(i)).empty());
    // The cards lie in client 1's hand: drawn there, hidden on every other phone.
    EXPECT_TRUE(room.Client(1).GetWorld().Find<Card>(cards[3]->GetNetId())->face.enabled);
    EXPECT_FALSE(room.Client(0).GetWorld().Find<Card>(cards[3]->GetNetId())->face.enabled);
}

}  // namespace
}  // namespace felt
