#include "table/CardSight.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/HostTable.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::HostTable;

// A flush weighs every card for every phone, so the host works out who may see a card once for
// all of them; that must be what it withholds from each phone alone, wherever the card lies: in
// a hand, on the board face up or down, on top of the deck or under it, the deck either way up.
TEST(CardSightTest, WhatIsWithheldFromManyPhonesAtOnceIsWhatIsWithheldFromEachAlone) {
    HostTable t(8, 2);
    // Each hand the player object of a connection of its own, as the session makes them.
    const auto own = [](Hand& hand, ConnectionId connection) {
        NetworkIdentity identity = hand.Identity();
        identity.owner = connection;
        hand.SetIdentity(identity);
    };
    own(t.OwnHand(), kHostConnection);
    own(t.OtherHand(0), 1);
    own(t.OtherHand(1), 2);
    HostCommands& commands = t.GetCommands();
    t.DealTo(t.OwnHand(), {0});
    t.DealTo(t.OtherHand(0), {1, 2});
    t.DealTo(t.OtherHand(1), {3});
    commands.AddCardToBoard(t.Id(4), t.GetBoard().GetNetId(), {0, 0, 0});
    commands.AddCardToBoard(t.Id(5), t.GetBoard().GetNetId(), {2, 0, 0});
    commands.CmdFlipCard(t.Id(5));
    const std::vector<ConnectionId> observers{kHostConnection, 1, 2, 77};
    std::set<std::vector<std::uint64_t>> patterns;
    for (bool flipped : {false, true}) {
        if (flipped) commands.CmdFlipDeck();
        for (int i = 0; i < 8; ++i) {
            const Card& card = t.CardAt(i);
            std::vector<std::uint64_t> together(observers.size(), 1);
            card.WithheldFieldsFor(observers, together);
            for (std::size_t o = 0; o < observers.size(); ++o)
                EXPECT_EQ(together[o], card.WithheldFields(observers[o]))
                    << "card " << i << ", observer " << observers[o] << (flipped ? ", deck flipped" : "");
            patterns.insert(together);
        }
    }
    // Seen by all, by none, and by one player alone, each for a different one.
    EXPECT_GE(patterns.size(), 5u);
}

}  // namespace
}  // namespace felt
