#include "commands/CommandReceiver.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "support/HostTable.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

TEST(CommandReceiverTest, ArgumentsThatDoNotReadAreRefusedAndLogged) {
    test::TableFixture t;
    Hand& me = t.SpawnOnHost<Hand>(true);
    CommandReceiver& receiver = *t.host.GetScene().Get<CommandReceiver>();
    std::vector<std::string> lines;
    receiver.log = [&](const std::string& l) { lines.push_back(l); };
    const std::vector<std::uint8_t> cut{0x05};  // a card id, then nothing
    const std::vector<std::uint8_t> empty;
    for (CommandCode code : {CommandCode::CmdAddCardToHand, CommandCode::CmdSetHandName, CommandCode::CmdJoinHistory,
                             CommandCode::CmdPlaySoundOnAllClient, CommandCode::CmdInstantiateCard}) {
        Reader args(code == CommandCode::CmdAddCardToHand ? cut : empty);
        receiver.HandleCommand(kHostConnection, me.GetNetId(), code, args);
    }
    Reader none(empty);
    receiver.HandleCommand(kHostConnection, me.GetNetId(), CommandCode(999), none);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Refused CmdAddCardToHand from connection 0: its arguments do not read");
    EXPECT_EQ(lines[5], "Refused  from connection 0: no such command");
    EXPECT_TRUE(me.name.Get().empty());
}

// Whatever another phone sends, in whatever order, the host's table stays sound and keeps every
// card: random commands with random arguments, some of them well formed around real ids.
TEST(CommandReceiverTest, RandomCommandsFromAnotherPhoneNeverLoseACard) {
    test::HostTable table(10, 2, 3);
    CommandReceiver& receiver = *table.HostScene().Get<CommandReceiver>();
    receiver.log = [](const std::string&) {};
    table.GetCommands().log = [](const std::string&) {};
    const NetId player = table.OtherHand(0).GetNetId();
    std::vector<NetId> ids{player, table.OtherHand(1).GetNetId(), table.OwnHand().GetNetId(),
                           table.GetDeck().GetNetId(), table.GetBoard().GetNetId(), 0, 99999};
    for (int i = 0; i < 10; ++i) ids.push_back(table.Id(i));
    std::mt19937 random(5);
    for (int i = 0; i < 5000; ++i) {
        Writer args;
        for (int k = 0; k < 3; ++k) {
            switch (random() % 5) {
                case 0: args.WritePackedUInt32(ids[random() % ids.size()]); break;
                case 1: args.WritePackedInt32(std::int32_t(random() % 7) - 2); break;
                case 2: args.WriteVec3({float(random() % 20) - 10, float(random() % 20) - 10, float(random() % 360)}); break;
                case 3: args.WriteString(random() % 2 ? "classic_02" : "Red"); break;
                default: args.WriteByte(std::uint8_t(random())); break;
            }
        }
        Reader reader(args.Data());
        receiver.HandleCommand(1, player, CommandCode(1 + random() % 40), reader);
        table.Settle(1);
        ASSERT_EQ(table.HostViolations(), std::vector<std::string>{}) << "after command " << i;
    }
    EXPECT_EQ(table.HostScene().GetWorld().All<Card>().size(), 10u);
}

}  // namespace
}  // namespace felt
