/*
 * Feeds encoded broadcasts straight into the host's BroadcastReceiver and checks two cases where
 * it must hold back: no player on the phone, and a history entry whose objects are gone. Deliver
 * stands in for the network, so the arguments still pass through a real Writer and Reader.
 */
#include "commands/BroadcastReceiver.h"

#include <gtest/gtest.h>

#include "commands/HistoryArguments.h"
#include "history/HistoryManager.h"
#include "platform/net/ArgumentWriter.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

using test::TableFixture;

void Deliver(PhoneScene& phone, BroadcastCode code, const Writer& args) {
    Reader reader(args.Data());
    phone.GetScene().Get<BroadcastReceiver>()->HandleBroadcast(code, reader);
}

// The deck exists, so the missing player is what stops the animation: a line is logged and the
// timer stays at 0.
TEST(BroadcastReceiverTest, APhoneWithoutAPlayerOnlySaysSo) {
    TableFixture t;
    std::vector<std::string> lines;
    t.host.GetScene().Get<BroadcastReceiver>()->log = [&](const std::string& l) { lines.push_back(l); };
    Deck& deck = t.SpawnOnHost<Deck>();
    Deliver(t.host, BroadcastCode::RpcPlayShuffleAnimation, Writer{});
    EXPECT_EQ(lines, std::vector<std::string>{"RPC RpcPlayShuffleAnimation called on server."});
    EXPECT_EQ(deck.shufflingTimer, 0);
}

TEST(BroadcastReceiverTest, AHistoryEntryNamingSomeoneGoneIsNotWritten) {
    TableFixture t;
    Hand& me = t.SpawnOnHost<Hand>(true);
    me.name.Set("Ana");
    Card& card = t.SpawnOnHost<Card>();
    const auto& history = t.host.GetScene().Get<HistoryManager>()->history;
    struct Case {
        BroadcastCode code;
        HistoryArguments args;
        bool written;
    };
    // 9999 names no spawned object. The last row differs from the third only in its player, which
    // shows that the missing player caused the refusal.
    const Case cases[] = {
        {BroadcastCode::RpcBoardToOtherHandHistory, {me.GetNetId(), card.GetNetId(), 9999, 3}, false},  // target left
        {BroadcastCode::RpcBoardToDeckHistory, {me.GetNetId(), 9999, 0, 2}, false},  // no such card
        {BroadcastCode::RpcFlipDeckHistory, {9999, 0, 0, 1}, false},                 // player left
        {BroadcastCode::RpcFlipDeckHistory, {me.GetNetId(), 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        // The history is shared by the cases, so growth is measured from each case's own start.
        const std::size_t before = history.size();
        Writer args;
        ASSERT_TRUE(ArgumentWriter::Encode(c.args, args));
        Deliver(t.host, c.code, args);
        EXPECT_EQ(history.size(), before + (c.written ? 1 : 0)) << BroadcastName(c.code);
    }
}

}  // namespace
}  // namespace felt
