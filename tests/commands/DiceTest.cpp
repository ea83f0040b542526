// Rolls of dice over real TCP: the host draws every face from the table's random source, every
// phone shows the same faces and words the roll in its own language, the faces are fair, and a
// phone can ask for a roll but never say what it rolls.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/DiceTray.h"
#include "commands/TableRandom.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

constexpr std::uint64_t kSeed = 29;

MultiPhoneHarness::Options FewCards() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 6; ++i) options.cardsCount[std::size_t(i)] = 1;
    return options;
}

class DiceTest : public ::testing::Test {
  protected:
    DiceTest() : room(FewCards()) {
        // The host's source of chance, seeded before anything draws from it.
        if (room.Host().GetScene().Get<TableRandom>() == nullptr) room.Host().GetScene().Emplace<TableRandom>(kSeed);
        room.Join("Ann", "Red");
        room.Join("Bob", "Green", "French");
        EXPECT_TRUE(room.Settle());
    }

    PhoneScene& Ann() { return room.Client(0); }
    PhoneScene& Bob() { return room.Client(1); }
    static DiceTray& Tray(PhoneScene& phone) { return *phone.GetScene().Get<DiceTray>(); }
    static const std::vector<std::string>& History(PhoneScene& phone) {
        return phone.GetScene().Get<HistoryManager>()->history;
    }

    // Ann asks for a roll; the faces once every phone has seen it.
    std::vector<int> Roll(int count, int sides) {
        const int before = Tray(Bob()).RollsSeen();
        Commands::GetCommands(Ann().GetScene())->CmdRollDice(count, sides);
        const bool arrived = room.RunUntil([&] {
            for (PhoneScene* phone : room.AllPhones())
                if (Tray(*phone).RollsSeen() == before) return false;
            return true;
        }, 600);
        EXPECT_TRUE(arrived);
        return arrived ? Tray(Bob()).Last()->faces : std::vector<int>{};
    }

    MultiPhoneHarness room;
};

TEST_F(DiceTest, EveryPhoneShowsTheHostsFacesTumblingThenAtRestAndWordsTheRollInItsLanguage) {
    TableRandom expected(kSeed);
    const std::vector<int> faces = Roll(2, 6);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0], expected.Range(1, 7));
    EXPECT_EQ(faces[1], expected.Range(1, 7));
    for (PhoneScene* phone : room.AllPhones()) {
        EXPECT_EQ(Tray(*phone).Last()->faces, faces);
        EXPECT_EQ(Tray(*phone).Last()->sides, 6);
        EXPECT_EQ(Tray(*phone).Last()->playerId, Ann().Manager().LocalHand()->GetNetId());
    }
    const std::string sum = std::to_string(faces[0]) + " + " + std::to_string(faces[1]) + " = " +
                            std::to_string(faces[0] + faces[1]) + ".";
    EXPECT_EQ(History(room.Host()).back(), "<color=#e53f2e>Ann</color> rolled 2d6: " + sum);
    EXPECT_EQ(History(Bob()).back(), "<color=#e53f2e>Ann</color> a lancé 2d6 : " + sum);

    // Tumbling for under a second, then the faces stay until a tap or the next roll.
    DiceTray& tray = Tray(Ann());
    EXPECT_LT(DiceTray::TUMBLE_TIME, 1.0f);
    ASSERT_TRUE(room.RunUntil([&] { return !tray.Tumbling(); }, 120));
    for (int i = 0; i < 300; ++i) room.Frame();
    EXPECT_TRUE(tray.Shown());
    tray.Dismiss();
    EXPECT_FALSE(tray.Shown());
    Roll(1, 20);
    EXPECT_TRUE(tray.Shown());
    EXPECT_TRUE(tray.Tumbling());
    EXPECT_EQ(Tray(Ann()).Last()->faces.size(), 1u);
    EXPECT_NE(History(Ann()).back().find(" rolled 1d20: " + std::to_string(Tray(Ann()).Last()->faces[0]) + "."),
              std::string::npos);
}

// Chi-square of the faces of many rolls, for a d6 and a d20, against the 0.1% points of both tails.
TEST_F(DiceTest, TheHostsRollsAreFair) {
    struct Kind {
        int sides;
        double tooGood;
        double tooPoor;
    };
    for (const Kind kind : {Kind{6, 0.210, 20.515}, Kind{20, 5.407, 43.820}}) {
        std::map<int, int> seen;
        const int rolls = 400;
        for (int i = 0; i < rolls; ++i)
            for (const int face : Roll(6, kind.sides)) ++seen[face];
        const double expected = 6.0 * rolls / kind.sides;
        double statistic = 0;
        for (int face = 1; face <= kind.sides; ++face) {
            const double difference = seen[face] - expected;
            statistic += difference * difference / expected;
        }
        EXPECT_EQ(int(seen.size()), kind.sides) << "a face outside 1..d" << kind.sides;
        std::cout << "d" << kind.sides << ": chi-square " << statistic << " over " << kind.sides - 1
                  << " degrees of freedom\n";
        EXPECT_GT(statistic, kind.tooGood) << "d" << kind.sides;
        EXPECT_LT(statistic, kind.tooPoor) << "d" << kind.sides;
    }
}

TEST_F(DiceTest, APhoneCannotChooseItsFacesNorAskForARollThereIsNot) {
    NetworkSession& session = Ann().Session();
    const NetId ann = Ann().Manager().LocalHand()->GetNetId();
    const auto send = [&](std::vector<std::int32_t> values) {
        Writer args;
        for (const std::int32_t v : values) args.WritePackedInt32(v);
        session.SendCommand(ann, std::uint32_t(CommandCode::CmdRollDice), args);
    };
    // No such rolls: none arrives.
    for (const auto& bad : std::vector<std::vector<std::int32_t>>{{0, 6}, {7, 6}, {2, 7}, {2, 1}, {2, -6}, {1}})
        send(bad);
    for (int i = 0; i < 60; ++i) room.Frame();
    EXPECT_EQ(Tray(Bob()).RollsSeen(), 0);
    // Faces written after the request are not read: the host draws its own.
    TableRandom expected(kSeed);
    send({1, 20, 20, 20});
    ASSERT_TRUE(room.RunUntil([&] { return Tray(Bob()).RollsSeen() == 1; }, 600));
    EXPECT_EQ(Tray(Bob()).Last()->faces, std::vector<int>{expected.Range(1, 21)});
    // A broadcast is the host's to send: a phone's forged one reaches nobody.
    Writer forged;
    for (const std::int32_t v : {std::int32_t(ann), 6, 1, 6}) forged.WritePackedInt32(v);
    session.SendBroadcast(ann, std::uint32_t(BroadcastCode::RpcDiceRolled), forged);
    for (int i = 0; i < 60; ++i) room.Frame();
    EXPECT_EQ(Tray(Bob()).RollsSeen(), 1);
}

}  // namespace
}  // namespace felt
