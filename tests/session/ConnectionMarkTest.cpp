// Everyone at the table sees how each player's connection fares: the host times each phone's
// answers to its heartbeats and every phone's hands carry the mark and the round trip.
#include <gtest/gtest.h>

#include <string>

#include "app/TableCensus.h"
#include "registry/SceneManager.h"
#include "platform/net/NetLimits.h"
#include "support/MultiPhoneHarness.h"
#include "table/ConnectionMark.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;
using Kind = ConnectionMark::Kind;

Hand& HandOf(PhoneScene& seen, PhoneScene& player) {
    return *seen.GetWorld().Find<Hand>(player.Manager().LocalHand()->GetNetId());
}

Kind MarkOf(PhoneScene& seen, PhoneScene& player) {
    return ConnectionMark::FromValue(HandOf(seen, player).connectionMark.Get());
}

TEST(ConnectionMarkTest, EveryPhoneSeesEachRoundTripAndAPhoneThatStopsAnsweringTurnsSlowThenGoodAgain) {
    NetLimits limits;
    limits.peerTimeout = 4;  // a heartbeat every second
    MultiPhoneHarness::Options options;
    options.limits = limits;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    const double timed = room.Time() + 2 * limits.HeartbeatInterval() + 0.5;
    room.RunUntil([&] { return room.Time() > timed; });

    for (PhoneScene* seen : room.AllPhones())
        for (PhoneScene* player : {&ann, &bob}) {
            EXPECT_EQ(MarkOf(*seen, *player), Kind::Good);
            EXPECT_LE(HandOf(*seen, *player).roundTripMs.Get(), ConnectionMark::SLOW_ROUND_TRIP_MS);
            EXPECT_EQ(HandOf(*seen, *player).roundTripMs.Get(), HandOf(room.Host(), *player).roundTripMs.Get());
        }
    EXPECT_NE(TableCensus::Line(room.Host().GetScene()).find("Ann good "), std::string::npos);

    // A phone that stops answering is seen slow well before the peer timeout would drop it.
    room.Freeze(ann);
    const double frozen = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return MarkOf(bob, ann) == Kind::Slow; }));
    EXPECT_LE(room.Time() - frozen, limits.HeartbeatInterval() + 0.6);
    EXPECT_GT(HandOf(bob, ann).roundTripMs.Get(), ConnectionMark::SLOW_ROUND_TRIP_MS);
    EXPECT_EQ(MarkOf(bob, bob), Kind::Good);
    const std::string census = TableCensus::Line(room.Host().GetScene());
    EXPECT_NE(census.find("Ann slow "), std::string::npos) << census;
    EXPECT_NE(census.find("Bob good "), std::string::npos) << census;

    room.Freeze(ann, false);
    EXPECT_TRUE(room.RunUntil([&] { return MarkOf(bob, ann) == Kind::Good; }, int(4 * limits.HeartbeatInterval() * 60)));
}

}  // namespace
}  // namespace felt
