#include "commands/CommandReceiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "commands/Commands.h"
#include "commands/TableInvariants.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "support/HostTable.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

// A host with its own hand and another player's, whose commands arrive from connection 1.
struct TwoPlayers {
    test::TableFixture t;
    Hand& host = t.SpawnOnHost<Hand>(true);
    Hand& other = t.SpawnOnHost<Hand>();
    CommandReceiver& receiver = *t.host.GetScene().Get<CommandReceiver>();
    std::vector<std::string> lines;

    TwoPlayers() {
        receiver.log = [this](const std::string& l) { lines.push_back(l); };
    }
    void Send(CommandCode code, const Writer& args, ConnectionId from = 1) {
        Reader reader(args.Data());
        receiver.HandleCommand(from, other.GetNetId(), code, reader);
    }
};

TEST(CommandReceiverTest, ArgumentsThatDoNotReadAreRefusedAndLogged) {
    test::TableFixture t;
    Hand& me = t.SpawnOnHost<Hand>(true);
    CommandReceiver& receiver = *t.host.GetScene().Get<CommandReceiver>();
    std::vector<std::string> lines;
    receiver.log = [&](const std::string& l) { lines.push_back(l); };
    const std::vector<std::uint8_t> cut{0x05};  // a card id, then nothing
    const std::vector<std::uint8_t> empty;
    double time = 0;
    // The name comes first: the hand names itself once the scene steps.
    for (CommandCode code : {CommandCode::CmdSetHandName, CommandCode::CmdAddCardToHand, CommandCode::CmdJoinHistory,
                             CommandCode::CmdPlaySoundOnAllClient, CommandCode::CmdInstantiateCard}) {
        Reader args(code == CommandCode::CmdAddCardToHand ? cut : empty);
        receiver.HandleCommand(kHostConnection, me.GetNetId(), code, args);
        if (code == CommandCode::CmdSetHandName) {
            EXPECT_TRUE(me.name.Get().empty());
        }
        t.host.Step(FrameTime{1, 1, time += 1});  // one line a second per sender
    }
    Reader none(empty);
    receiver.HandleCommand(kHostConnection, me.GetNetId(), CommandCode(999), none);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Refused CmdAddCardToHand from connection 0: its arguments do not read");
    EXPECT_EQ(lines[5], "Refused command 999 from connection 0: no such command");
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

// Bytes a phone might send as its name, hostile or broken, and the name the host keeps. Every one
// of them ends with a name set, so the phone stops asking.
TEST(CommandReceiverTest, HostileNamesAreCleanedNotRefused) {
    TwoPlayers p;
    struct Case {
        std::string sent;
        std::string kept;
    };
    const Case cases[] = {
        {"Ana", "Ana"},
        {"An\xff" "a\xc3", "Ana"},                         // invalid bytes dropped
        {"\xed\xa0\x80" "Bo", "Bo"},                       // a UTF-16 surrogate is no UTF-8
        {"\xe2\x80\xae" "anA", "anA"},                     // right-to-left override
        {"A\xe2\x80\x8b" "n\xe2\x80\x8d" "a", "Ana"},      // zero-width space and joiner
        {"\xef\xbb\xbf" "Ana\xe2\x81\xa6", "Ana"},         // byte order mark, left-to-right isolate
        {"A\x07n\x1b" "a\xc2\x85", "Ana"},                 // C0 and C1 controls
        {"<color=red>Ana</color>", "color=redAna/color"},  // no markup
        {"\xe2\x80\x8f\xe2\x80\x8b", "Player"},            // nothing visible left
        {"Zo\xc3\xab \xe2\x99\xa0", "Zo\xc3\xab \xe2\x99\xa0"},  // letters and symbols stay
    };
    for (const Case& c : cases) {
        p.other.name.Set("");
        Writer args;
        // The length and the bytes go in by hand: the writer would not send broken text.
        args.WriteByte(std::uint8_t((c.sent.size() + 1) & 0xFF));
        args.WriteByte(std::uint8_t((c.sent.size() + 1) >> 8));
        args.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(c.sent.data()), c.sent.size()));
        args.WritePackedUInt32(p.other.GetNetId());
        p.Send(CommandCode::CmdSetHandName, args);
        EXPECT_EQ(p.other.name.Get(), c.kept) << c.sent;
    }
    EXPECT_TRUE(p.lines.empty());
}

// A colour outside the list gets the first colour no other player has, so the phone's requests
// end; the refusals of one phone are logged once every few seconds, with a count.
TEST(CommandReceiverTest, ARefusedColourIsReplacedByTheFirstFreeOne) {
    TwoPlayers p;
    p.host.color.Set("White");
    const std::pair<std::string, std::string> cases[] = {
        {"Blue", "Blue"}, {"red", "Light grey"}, {"", "Light grey"}, {"Whit\xd0\xb5", "Light grey"}};  // a Cyrillic e
    for (const auto& [sent, kept] : cases) {
        p.other.color.Set("");
        Writer args;
        args.WriteString(sent);
        args.WritePackedUInt32(p.other.GetNetId());
        p.Send(CommandCode::CmdSetHandColor, args);
        EXPECT_EQ(p.other.color.Get(), kept) << sent;
    }
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(p.lines[0], "Refused CmdSetHandColor from connection 1: no such colour, given Light grey");
}

TEST(CommandReceiverTest, RepeatedRefusalsAreLoggedOnceASecondPerSender) {
    TwoPlayers p;
    const Writer none;
    for (int frame = 0; frame < 60; ++frame) {
        p.Send(CommandCode::CmdInitGame, none, 1);  // setup belongs to the host
        p.Send(CommandCode::CmdFlipCard, none, 1);  // no arguments
        p.Send(CommandCode::CmdInitGame, none, 2);
    }
    EXPECT_EQ(p.lines.size(), 2u);
    p.t.host.Step(FrameTime{0.5f, 0.5f, 0.5});
    p.Send(CommandCode::CmdInitGame, none, 1);
    EXPECT_EQ(p.lines.size(), 2u);
    p.t.host.Step(FrameTime{0.5f, 0.5f, 1.0});
    p.Send(CommandCode::CmdInitGame, none, 1);
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[2],
              "Refused CmdInitGame from connection 1: the table is set up by the host (120 more like it held back)");
}

// A card dropped at a place that is not a number stays where it was; one dropped far away lands
// on the edge of the board, and a huge angle is taken modulo one turn.
TEST(CommandReceiverTest, BoardDropsAtNoPlaceAreRefusedAndFarOnesKeptOnTheBoard) {
    test::HostTable table(3, 1);
    CommandReceiver& receiver = *table.HostScene().Get<CommandReceiver>();
    std::vector<std::string> lines;
    receiver.log = [&](const std::string& l) { lines.push_back(l); };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float edge = Board::kSize.x / 2;
    struct Case {
        Vec3 xyr;
        bool moved;
        Vec3 place;
    };
    const Case cases[] = {
        {{nan, 0, 0}, false, {}},       {{0, inf, 0}, false, {}},
        {{0, 0, -inf}, false, {}},      {{0, 0, nan}, false, {}},
        {{1e30f, -1e30f, 0}, true, {edge, -edge, 0}},
        {{3, 4, 1e9f}, true, {3, 4, 0}},
    };
    const NetId player = table.OtherHand().GetNetId();
    for (const Case& c : cases) {
        table.DealTo(table.OtherHand(), {0});
        Writer args;
        args.WritePackedUInt32(table.Id(0));
        args.WritePackedUInt32(table.GetBoard().GetNetId());
        args.WriteVec3(c.xyr);
        Reader reader(args.Data());
        receiver.HandleCommand(1, player, CommandCode::CmdAddCardToBoard, reader);
        const Card& card = table.CardAt(0);
        EXPECT_EQ(card.IsOwnedBy(Constants::Owner::board), c.moved) << c.xyr.x << " " << c.xyr.y << " " << c.xyr.z;
        if (!c.moved) continue;
        EXPECT_EQ(card.position.Get().x, c.place.x);
        EXPECT_EQ(card.position.Get().y, c.place.y);
        const Vec3 euler = card.rotation.Get().EulerAngles();
        EXPECT_TRUE(std::isfinite(euler.x) && std::isfinite(euler.y) && std::isfinite(euler.z));
    }
    EXPECT_EQ(lines.size(), 1u);  // one kind, one sender
    EXPECT_EQ(table.HostViolations(), std::vector<std::string>{});
}

}  // namespace
}  // namespace felt
