// Phones that speak the protocol only as far as it suits them: one that writes and never reads,
// and addresses that open connections by the thousand. The host drops the first as a lost phone
// and turns the second away before they say a word, while honest phones play and join.
#include <gtest/gtest.h>

#include <algorithm>
#include <asio.hpp>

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

}  // namespace
}  // namespace felt
