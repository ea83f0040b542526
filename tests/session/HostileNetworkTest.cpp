// Phones that speak the protocol only as far as it suits them: one that writes and never reads,
// and addresses that open connections by the thousand. The host drops the first as a lost phone
// and turns the second away before they say a word, while honest phones play and join.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <asio.hpp>
#include <atomic>
#include <thread>

#include "history/HistoryManager.h"
#include "platform/net/NetLimits.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/SessionMessage.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

MultiPhoneHarness::Options SmallTable(NetLimits limits) {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 7; ++i) options.cardsCount[i] = 1;
    options.limits = limits;
    return options;
}

// One frame of the protocol: a little-endian length, then the message.
std::vector<std::uint8_t> Frame(const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> frame;
    for (int shift = 0; shift < 32; shift += 8) frame.push_back(std::uint8_t(message.size() >> shift));
    frame.insert(frame.end(), message.begin(), message.end());
    return frame;
}

std::vector<std::uint8_t> Message(SessionMessage kind, const std::function<void(Writer&)>& rest = [](Writer&) {}) {
    Writer writer;
    writer.WriteByte(std::uint8_t(kind));
    writer.WritePackedUInt32(0);
    rest(writer);
    return Frame(writer.Take());
}

// A phone that joins and then only writes: heartbeats of its own, often, and never a read, so it
// never sees the host's heartbeats. It loses its connection within the peer timeout and a heartbeat
// of the host's, and its seat is kept for the seat grace, as for any lost phone.
TEST(HostileNetworkTest, APhoneThatWritesButNeverReadsIsLostAndItsSeatFollowsTheGrace) {
    NetLimits limits;
    limits.peerTimeout = 2;
    limits.seatGrace = 1;
    MultiPhoneHarness room(SmallTable(limits));
    std::vector<std::string> hostLog;
    room.Host().Session().log = [&](const std::string& line) { hostLog.push_back(line); };
    PhoneScene& ana = room.Join("Ana", "Red");
    ASSERT_TRUE(room.Settle());

    asio::io_context io;
    asio::ip::tcp::socket deaf(io);
    deaf.connect({asio::ip::make_address("127.0.0.1"), room.Host().Session().ListeningPort()});
    Writer hello;
    hello.WriteUInt32LE(limits.protocolMagic);
    hello.WriteUInt32LE(limits.protocolVersion);
    asio::write(deaf, asio::buffer(Frame(hello.Take())));
    asio::write(deaf, asio::buffer(Message(SessionMessage::AddPlayer, [](Writer& w) {
                    w.WriteString("a token of its own");
                    w.WriteBool(false);
                })));
    const auto hands = [&] { return room.Host().GetWorld().All<Hand>().size(); };
    ASSERT_TRUE(room.RunUntil([&] { return hands() == 3; }));
    // Its name, as the command that names it would have set it had it read its hand's id.
    for (Hand* hand : room.Host().GetWorld().All<Hand>())
        if (hand->name.Get().empty()) hand->name.Set("Deaf");
    const double joined = room.Time();

    double lastWritten = joined;
    const auto writeOnly = [&] {
        if (room.Time() - lastWritten < 0.1) return;
        lastWritten = room.Time();
        asio::write(deaf, asio::buffer(Message(SessionMessage::Heartbeat)));
    };
    ASSERT_TRUE(room.RunUntil([&] {
        writeOnly();
        return CountContaining(hostLog, "did not answer a heartbeat") == 1;
    }));
    EXPECT_LE(room.Time() - joined, limits.peerTimeout + limits.HeartbeatInterval() + 0.1);
    EXPECT_EQ(CountContaining(hostLog, "silent for"), 0);  // it was never silent
    EXPECT_EQ(hands(), 3u);  // away, its seat kept
    const double lost = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return hands() == 2; }));
    EXPECT_GE(room.Time() - lost, limits.seatGrace);
    EXPECT_LE(room.Time() - lost, limits.seatGrace + 0.5);
    EXPECT_TRUE(ana.Session().IsActive());
}

// Two addresses open connections as fast as they can, each saying hello and asking for a player.
// Each address gets five a second; the rest are closed before a word is read. The host's log holds
// a summary a second and the lines of the few let in, no phone's history hears of the storm, and
// an honest phone of another address joins as fast as on a quiet table.
TEST(HostileNetworkTest, AJoinStormIsPacedPerAddressWhileOtherAddressesJoinAsFast) {
    const NetLimits limits;
    MultiPhoneHarness room(SmallTable(limits));
    std::vector<std::string> hostLog;
    room.Host().Session().log = [&](const std::string& line) { hostLog.push_back(line); };
    PhoneScene& ana = room.Join("Ana", "Red");
    ASSERT_TRUE(room.Settle());
    const auto framesToJoin = [&](const std::string& name) {
        PhoneScene& phone = room.Join(name, "Green");
        int frames = 0;
        EXPECT_TRUE(room.RunUntil([&] { return ++frames, phone.Manager().LocalHand() != nullptr; }));
        return frames;
    };
    const int quietJoin = framesToJoin("Bo");
    ASSERT_TRUE(room.Settle());
    const std::size_t anasHistory = ana.GetScene().Get<HistoryManager>()->history.size();

    const std::uint16_t port = room.Host().Session().ListeningPort();
    std::atomic<bool> storming = true;
    std::atomic<int> attempts = 0;
    std::thread storm([&] {
        asio::io_context io;
        Writer hello;
        hello.WriteUInt32LE(limits.protocolMagic);
        hello.WriteUInt32LE(limits.protocolVersion);
        const std::vector<std::uint8_t> greeting = Frame(hello.Take());
        for (int i = 0; storming; ++i) {
            // Each with a token of its own, as a phone that would come back: still no seat is kept.
            std::vector<std::uint8_t> attempt = greeting;
            const std::vector<std::uint8_t> join = Message(SessionMessage::AddPlayer, [i](Writer& w) {
                w.WriteString("storm" + std::to_string(i));
                w.WriteBool(false);
            });
            attempt.insert(attempt.end(), join.begin(), join.end());
            asio::error_code ec;
            asio::ip::tcp::socket socket(io);
            socket.open(asio::ip::tcp::v4(), ec);
            socket.bind({asio::ip::make_address(i % 2 ? "127.0.0.2" : "127.0.0.3"), 0}, ec);
            socket.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
            if (!ec) asio::write(socket, asio::buffer(attempt), ec);
            ++attempts;
        }
    });
    const double start = room.Time();
    room.RunUntil([&] { return room.Time() - start > 1; });
    const std::size_t linesBefore = hostLog.size();
    const double measured = room.Time();
    const int stormJoin = framesToJoin("Cy");
    room.RunUntil([&] { return room.Time() - start > 4; });
    storming = false;
    storm.join();
    const double seconds = room.Time() - measured;
    ASSERT_TRUE(room.Settle());

    std::cout << attempts << " attempts in " << room.Time() - start << " s; a join took " << stormJoin
              << " frames during the storm, " << quietJoin << " before; " << hostLog.size() - linesBefore
              << " host log lines in " << seconds << " s\n";
    EXPECT_GT(attempts, 500);
    EXPECT_LE(stormJoin, quietJoin + 2);
    // A summary a second, and for each of the ten let in each second its join and its end.
    const int summaries = CountContaining(hostLog, " a second from one address, from ");
    EXPECT_GE(summaries, 2);
    EXPECT_LE(summaries, int(seconds) + 2);
    EXPECT_LE(double(hostLog.size() - linesBefore), (seconds + 1) * (1 + 2 * limits.connectionAttemptsPerSecond * 2));
    // Only Cy's arrival is news: the strangers never named themselves.
    const auto& history = ana.GetScene().Get<HistoryManager>()->history;
    ASSERT_EQ(history.size(), anasHistory + 1) << testing::PrintToString(history);
    EXPECT_NE(history.back().find("Cy"), std::string::npos);
    // None of the strangers let in keeps a seat: host, Ana, Bo and Cy.
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 4u);
    EXPECT_EQ(room.Host().Session().ConnectionCount(), 4);
}

}  // namespace
}  // namespace felt
