#include "commands/CommandReceiver.h"

#include <gtest/gtest.h>

#include "platform/net/Reader.h"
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

}  // namespace
}  // namespace felt
