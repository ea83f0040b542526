/*
 * Checks that command bodies run on a client leave its state alone and only log a line, and that
 * the shuffle timer on the host runs down to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

TEST(CommandsTest, ABodyRunOnAClientOnlySaysSo) {
    HostTable t(3);
    t.MirrorAll();
    PhoneScene& client = t.phones.client;
    const NetId ownHand = t.OtherHand().GetNetId();  // the client's player
    HostCommands commands(client.GetScene(), ownHand);
    std::vector<std::string> lines;
    commands.log = [&lines](const std::string& line) { lines.push_back(line); };
    Deck& deck = *client.Manager().GetDeck();
    const Quat turn = deck.rotation.Get();

    commands.CmdFlipDeck();
    commands.AddCardToHand(t.Id(0), ownHand, 0);

    // Both calls log in call order, and AddCardToHand reports itself with the Cmd prefix.
    EXPECT_EQ(lines, (std::vector<std::string>{"Command CmdFlipDeck called on client.",
                                               "Command CmdAddCardToHand called on client."}));
    EXPECT_EQ(deck.rotation.Get(), turn);
    EXPECT_EQ(deck.size.Get(), 3);
    EXPECT_EQ(client.GetWorld().Find<Hand>(ownHand)->size.Get(), 0);
}

TEST(CommandsTest, TheShuffleAnimationRunsItsCourse) {
    HostTable t(2);
    t.GetCommands().CmdShuffleDeck();
    EXPECT_EQ(t.GetDeck().shufflingTimer, Constants::SHUFFLING_TIME);
    t.Settle(10);  // half a second
    EXPECT_GT(t.GetDeck().shufflingTimer, 0);
    // Together with the first ten this makes 22 steps, or 1.1 seconds. The timer must stop at
    // exactly 0 and not run below it.
    t.Settle(12);
    EXPECT_EQ(t.GetDeck().shufflingTimer, 0);
}

}  // namespace
}  // namespace felt
