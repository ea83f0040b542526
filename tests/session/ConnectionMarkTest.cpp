// Everyone at the table sees how each player's connection fares: the host times each phone's
// answers to its heartbeats and every phone's hands carry the mark and the round trip; headless
// phones print each change of a mark, and the host's census names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/HeadlessGame.h"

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

// A headless phone on loopback (127.255.255.255 for the search, ports of the system's choosing)
// that keeps what it prints.
struct Printer {
    Printer(const std::string& name, bool host, std::uint16_t discoveryPort = 0) {
        HeadlessOptions options;
        options.host = host;
        options.name = name;
        options.listenAddress = "127.0.0.1";
        options.port = 0;
        options.discovery.port = discoveryPort;
        options.discovery.broadcastAddress = "127.255.255.255";
        options.discovery.requestInterval = 0.05f;
        options.limits.peerTimeout = 4;
        options.statusEvery = host ? 0.5f : 0;
        game = std::make_unique<HeadlessGame>(options, [this](const std::string& line) { lines.push_back(line); });
        std::string error;
        EXPECT_TRUE(game->Start(error)) << error;
    }
    // The kinds printed for `name` so far, one per change: "slow", "reconnecting", "good".
    std::vector<std::string> MarksOf(const std::string& name) const {
        std::vector<std::string> kinds;
        const std::regex line("Connection of " + name + ": (good|slow|reconnecting)( [0-9]+ ms)?");
        std::smatch match;
        for (const std::string& printed : lines)
            if (std::regex_match(printed, match, line)) kinds.push_back(match[1]);
        return kinds;
    }
    std::string LastCensus() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->rfind("Census: ", 0) == 0) return *it;
        return {};
    }

    std::vector<std::string> lines;
    std::unique_ptr<HeadlessGame> game;
};

// Frames of 1/20 s on the phones that are not frozen, until `done` or 30 s of them (only the
// frames' length matters to these phones).
bool RunUntil(const std::vector<Printer*>& running, const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
        for (Printer* phone : running) phone->game->Frame({0.05f, 0.05f, 0});
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

TEST(ConnectionMarkTest, HeadlessPhonesPrintEachChangeOfAMarkAndTheCensusNamesIt) {
    Printer host("Hugo", true);
    Printer ann("Ann", false, host.game->Discovery().AdvertisingPort());
    Printer bob("Bob", false, host.game->Discovery().AdvertisingPort());
    ASSERT_TRUE(RunUntil({&host, &ann, &bob}, [&] { return ann.game->InRoom() && bob.game->InRoom(); }));
    ASSERT_TRUE(RunUntil({&host, &ann, &bob}, [&] { return host.LastCensus().find("Bob good") != std::string::npos; }));
    // Good from the start is no change: nothing is printed.
    EXPECT_EQ(host.MarksOf("Ann"), std::vector<std::string>{});
    EXPECT_NE(host.LastCensus().find("(Hugo good 0 ms, Ann good "), std::string::npos) << host.LastCensus();

    // Ann's phone stops: slow, then reconnecting once the host finds her silent, then good once back.
    const auto printed = [](const Printer& phone, const std::vector<std::string>& kinds) {
        return phone.MarksOf("Ann") == kinds;
    };
    ASSERT_TRUE(RunUntil({&host, &bob}, [&] { return printed(host, {"slow"}) && printed(bob, {"slow"}); }));
    EXPECT_TRUE(RunUntil({&host, &bob}, [&] { return host.LastCensus().find("Ann slow ") != std::string::npos; }));
    EXPECT_NE(host.LastCensus().find("Bob good "), std::string::npos) << host.LastCensus();
    ASSERT_TRUE(RunUntil({&host, &bob}, [&] {
        return printed(host, {"slow", "reconnecting"}) && printed(bob, {"slow", "reconnecting"});
    }));
    const std::regex slowLine("Connection of Ann: slow [0-9]{3,} ms");
    EXPECT_TRUE(std::any_of(host.lines.begin(), host.lines.end(),
                            [&](const std::string& line) { return std::regex_match(line, slowLine); }));
    EXPECT_TRUE(RunUntil({&host, &bob}, [&] { return host.LastCensus().find("Ann reconnecting,") != std::string::npos; }));
    EXPECT_TRUE(RunUntil({&host, &ann, &bob}, [&] {
        return printed(host, {"slow", "reconnecting", "good"}) && printed(bob, {"slow", "reconnecting", "good"});
    })) << ::testing::PrintToString(host.lines);
    EXPECT_TRUE(RunUntil({&host, &ann, &bob}, [&] { return host.LastCensus().find("Ann good ") != std::string::npos; }));
}

}  // namespace
}  // namespace felt
