/*
 * Runs real TCP transports against each other over the loopback address, all in one thread, and
 * checks the events they hand out. The tests drive the transports by polling and flushing them, so
 * each one sets up its peers, polls in short rounds until a condition on the collected events
 * holds, and then asserts on counts, order and reasons. Loop serves tests that poll several
 * transports together; PollUntil polls one, leaving the rest still or driven by hand. Raw sockets
 * play the peers that break the protocol, keep silent or do not read. Timeouts are reached by
 * advancing the host's clock rather than by waiting.
 */
#include "platform/net/TcpTransport.h"
#include "platform/net/TrafficWindow.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <algorithm>
#include <functional>
#include <thread>

namespace felt {
namespace {

using Kind = TransportEvent::Kind;

// Polls every transport, collecting events, until `done` holds or a generous bound passes.
struct Loop {
    // Borrowed pointers: the transports must outlive every RunUntil call. They are polled in this
    // order.
    std::vector<TcpTransport*> transports;
    // Grows over all RunUntil calls and is not cleared between them, so counts are totals since
    // the loop was made, not since the last wait.
    std::map<TcpTransport*, std::vector<TransportEvent>> seen;

    // Returns false only after 10,000 rounds with a sleep of 1 ms each, so a condition that never
    // comes true costs at least ten seconds before the test fails.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 10000; ++i) {
            // Every transport is polled before the condition is checked, so at least one full
            // round runs even if the condition already holds.
            for (TcpTransport* t : transports)
                for (auto& e : t->Poll()) seen[t].push_back(std::move(e));
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    int Count(TcpTransport* t, Kind kind) const {
        const auto it = seen.find(t);
        // A transport that has had no event yet has no entry in the map; it counts as 0, so a
        // condition can ask about it from the first round.
        if (it == seen.end()) return 0;
        int n = 0;
        for (const auto& e : it->second) n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<std::vector<std::uint8_t>> Messages(TcpTransport* t) const {
        std::vector<std::vector<std::uint8_t>> out;
        // Throws if the transport has had no event at all, unlike Count, so wait for an event of
        // it first.
        for (const auto& e : seen.at(t))
            if (e.kind == Kind::Message) out.push_back(e.payload);
        return out;
    }
};

// Port 0 lets the system pick a free port, so tests do not fight over a fixed one; the real number
// is read back for the clients to dial. The checks are EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::uint16_t StartHost(TcpTransport& host) {
    std::string error;
    EXPECT_TRUE(host.Listen("127.0.0.1", 0, error)) << error;
    EXPECT_NE(host.ListeningPort(), 0);
    return host.ListeningPort();
}

TEST(TcpTransportTest, PeersAgreeOnTheProtocolAndMessagesKeepTheirOrder) {
    TcpTransport host, a, b;
    const std::uint16_t port = StartHost(host);
    const ConnectionId toHost = a.Connect("127.0.0.1", port);
    b.Connect("127.0.0.1", port);
    Loop loop{{&host, &a, &b}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 2 && loop.Count(&a, Kind::Connected) == 1; }));
    // Message i is i bytes, each of value i, so a swapped, merged or split message shows in its
    // length as well as its content: the third must be exactly 3, 3, 3.
    for (std::uint8_t i = 1; i <= 50; ++i) a.Send(toHost, std::vector<std::uint8_t>(i, i));
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Message) == 50; }));
    const auto messages = loop.Messages(&host);
    for (std::uint8_t i = 1; i <= 50; ++i) EXPECT_EQ(messages[i - 1], std::vector<std::uint8_t>(i, i));
    EXPECT_EQ(host.ConnectionCount(), 2u);
}

TEST(TcpTransportTest, AnotherProtocolVersionIsTurnedAway) {
    TcpTransport host;
    NetLimits other;
    other.protocolVersion = 99;
    TcpTransport stranger(other);
    stranger.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &stranger}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Disconnected) == 1 && loop.Count(&stranger, Kind::Disconnected) == 1; }));
    // The stranger is reported as Disconnected without ever having been Connected, so code that
    // pairs the two events must allow for an end with no beginning.
    EXPECT_EQ(loop.Count(&host, Kind::Connected), 0);
    EXPECT_EQ(loop.seen[&host].back().reason, "protocol version mismatch");
}

TEST(TcpTransportTest, AMalformedFrameDropsOnlyItsSender) {
    NetLimits limits;
    TcpTransport host, good;
    const std::uint16_t port = StartHost(host);
    const ConnectionId toHost = good.Connect("127.0.0.1", port);
    Loop loop{{&host, &good}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&good, Kind::Connected) == 1; }));

    asio::io_context io;
    asio::ip::tcp::socket raw(io);
    // This blocking connect returns though the host is not being polled: the system completes the
    // handshake for a listening socket by itself. The host takes the connection up in the next
    // round.
    raw.connect({asio::ip::make_address("127.0.0.1"), port});
    // A valid hello written by hand: a four-byte length, low byte first, of 8, then four fixed
    // bytes and the version in four more. The version fills only the lowest byte, so this holds
    // for versions up to 255.
    const std::vector<std::uint8_t> hello{8, 0, 0, 0, 0x46, 0x45, 0x4C, 0x54, std::uint8_t(limits.protocolVersion), 0, 0, 0};
    // Read the same way, this length is 0x7FFFFFFF, about 2 GiB. No payload follows, so the host
    // must refuse the frame on its announced length alone.
    const std::vector<std::uint8_t> huge{0xFF, 0xFF, 0xFF, 0x7F};
    asio::write(raw, asio::buffer(hello));
    asio::write(raw, asio::buffer(huge));
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Disconnected) == 1; }));
    EXPECT_EQ(loop.seen[&host].back().reason, "malformed frame");

    good.Send(toHost, std::vector<std::uint8_t>{42});
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Message) == 1; }));
    EXPECT_EQ(host.ConnectionCount(), 1u);
}

TEST(TcpTransportTest, AskedForEndsAreToldApartFromLostOnes) {
    TcpTransport host, client;
    const ConnectionId toHost = client.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 1 && loop.Count(&client, Kind::Connected) == 1; }));
    client.Disconnect(toHost);
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Disconnected) == 1 && loop.Count(&client, Kind::Disconnected) == 1; }));
    // Both sides get a Disconnected event; only the side that called Disconnect sees it marked as
    // requested.
    EXPECT_TRUE(loop.seen[&client].back().requested);
    EXPECT_FALSE(loop.seen[&host].back().requested);
}

// A phone whose network went away: its connection stays, nothing crosses it either way, and a new
// connection fails at once; back online, what waited goes through, in order.
TEST(TcpTransportTest, AnOfflinePhoneReadsAndWritesNothingUntilItsNetworkIsBack) {
    TcpTransport host, client;
    const ConnectionId toHost = client.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 1 && loop.Count(&client, Kind::Connected) == 1; }));
    // The host's only event so far is the Connected one, so the last event carries the id by which
    // the host knows this client.
    const ConnectionId toClient = loop.seen[&host].back().connection;
    client.SetOffline(true);
    client.Send(toHost, std::vector<std::uint8_t>{1});
    client.Flush();
    host.Send(toClient, std::vector<std::uint8_t>{2});
    // Connect still returns an id while offline; the failure comes later as a Disconnected event
    // with that id, which tells it apart from the first connection.
    const ConnectionId retry = client.Connect("127.0.0.1", host.ListeningPort());
    for (int i = 0; i < 100; ++i) {
        loop.RunUntil([] { return true; });  // one poll of each
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A hundred rounds give anything that leaks through time to arrive, since a message that must
    // not come cannot be waited for.
    EXPECT_EQ(loop.Count(&host, Kind::Message) + loop.Count(&client, Kind::Message), 0);
    EXPECT_EQ(loop.Count(&host, Kind::Disconnected), 0);
    ASSERT_EQ(loop.Count(&client, Kind::Disconnected), 1);
    EXPECT_EQ(loop.seen[&client].back().connection, retry);
    EXPECT_EQ(loop.seen[&client].back().reason, "network unreachable");

    client.SetOffline(false);
    client.Send(toHost, std::vector<std::uint8_t>{3});
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Message) == 2 && loop.Count(&client, Kind::Message) == 1; }));
    // Message 1 was sent and flushed while offline and 3 only afterwards, so the waiting one must
    // go first and must not be lost or sent twice.
    EXPECT_EQ(loop.Messages(&host), (std::vector<std::vector<std::uint8_t>>{{1}, {3}}));
    EXPECT_EQ(loop.Messages(&client), (std::vector<std::vector<std::uint8_t>>{{2}}));
}

TEST(TcpTransportTest, ConnectionsBeyondTheLimitAreClosedAtOnce) {
    NetLimits limits;
    limits.maxConnections = 1;
    TcpTransport host(limits), first, second;
    const std::uint16_t port = StartHost(host);
    first.Connect("127.0.0.1", port);
    Loop loop{{&host, &first, &second}, {}};
    // The only place must be taken before the second client dials, or either of the two could be
    // the one turned away.
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&first, Kind::Connected) == 1; }));
    second.Connect("127.0.0.1", port);
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&second, Kind::Disconnected) == 1; }));
    EXPECT_EQ(loop.Count(&host, Kind::Connected), 1);
}

TEST(TcpTransportTest, NobodyListeningEndsTheConnection) {
    std::uint16_t port;
    {
        // The probe finds a port that was free a moment ago; leaving this block destroys it and
        // closes the port, so the client dials where nobody listens.
        TcpTransport probe;
        port = StartHost(probe);
    }
    TcpTransport client;
    client.Connect("127.0.0.1", port);
    Loop loop{{&client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&client, Kind::Disconnected) == 1; }));
    EXPECT_EQ(loop.Count(&client, Kind::Connected), 0);
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

using Kind = TransportEvent::Kind;

// Polls until `done`, keeping every event of `t`.
bool PollUntil(TcpTransport& t, std::vector<TransportEvent>& seen, const std::function<bool()>& done,
               const std::function<void()>& between = [] {}) {
    // Each round polls `t`, then runs `between`, then checks `done`. What `between` adds to `seen`
    // therefore counts in the same round, and other peers can be driven from either callback.
    for (int i = 0; i < 10000; ++i) {
        for (auto& e : t.Poll()) seen.push_back(std::move(e));
        between();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

int CountOf(const std::vector<TransportEvent>& events, Kind kind) {
    return int(std::count_if(events.begin(), events.end(), [&](const TransportEvent& e) { return e.kind == kind; }));
}

TEST(TcpTransportTest, FramesQueuedInOneStepLeaveTogetherWhenFlushed) {
    TcpTransport host, client;
    const ConnectionId toHost = client.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 1 && loop.Count(&client, Kind::Connected) == 1; }));
    client.Send(toHost, std::vector<std::uint8_t>{1});
    client.Send(toHost, std::vector<std::uint8_t>{2});
    client.Flush();
    // The client is not polled again: both frames left with the flush, not one per poll.
    std::vector<TransportEvent> seen;
    ASSERT_TRUE(PollUntil(host, seen, [&] { return CountOf(seen, Kind::Message) == 2; }));
    // Index 0 is the first message because the host's Connected event went to the loop's own
    // record; this fresh vector starts after it.
    EXPECT_EQ(seen[0].payload, std::vector<std::uint8_t>{1});
    EXPECT_EQ(seen[1].payload, std::vector<std::uint8_t>{2});
}

TEST(TcpTransportTest, OnePollTakesABoundedShareOfAFastSenderAndLosesNothing) {
    NetLimits limits;
    limits.maxFramesPerPoll = 100;
    TcpTransport host(limits), client;
    const ConnectionId toHost = client.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 1 && loop.Count(&client, Kind::Connected) == 1; }));
    constexpr int kFrames = 2000;
    // The number of the frame is its payload, low byte first: frame 1000 is 232, 3. A lost or
    // swapped frame then shows up at its index.
    for (int i = 0; i < kFrames; ++i) client.Send(toHost, std::vector<std::uint8_t>{std::uint8_t(i), std::uint8_t(i >> 8)});
    client.Flush();
    std::vector<TransportEvent> seen;
    std::size_t largestPoll = 0;
    ASSERT_TRUE(PollUntil(
        host, seen, [&] { return CountOf(seen, Kind::Message) == kFrames; },
        [&] {
            // PollUntil has already polled the host once in this round. This second poll goes to a
            // vector of its own so that its size can be measured before its events join the others
            // in order.
            std::vector<TransportEvent> more;
            for (auto& e : host.Poll()) more.push_back(std::move(e));
            largestPoll = std::max(largestPoll, more.size());
            for (auto& e : more) seen.push_back(std::move(e));
            client.Poll();  // keeps the client's writes going
        }));
    EXPECT_LE(largestPoll, limits.maxFramesPerPoll);
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(seen[std::size_t(i)].payload, (std::vector<std::uint8_t>{std::uint8_t(i), std::uint8_t(i >> 8)}));
}

TEST(TcpTransportTest, TheOutgoingCapCountsHeadersAndBufferNotPayloadOnly) {
    // 8-byte frames take 12 bytes each on the wire: 10,000 of them fill 120,000 bytes exactly.
    NetLimits limits;
    limits.maxQueuedBytesPerPeer = 120000;
    TcpTransport host, client(limits);
    const ConnectionId toHost = client.Connect("127.0.0.1", StartHost(host));
    Loop loop{{&host, &client}, {}};
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Count(&host, Kind::Connected) == 1 && loop.Count(&client, Kind::Connected) == 1; }));
    const std::vector<std::uint8_t> small(8, 7);
    // No poll or flush comes between the sends, so everything stays queued. The two bounds below
    // then pin the queue at exactly 120,000 bytes, with the connection still up.
    for (int i = 0; i < 10000; ++i) client.Send(toHost, small);
    EXPECT_EQ(client.ConnectionCount(), 1u);
    EXPECT_LE(client.QueuedBytes(toHost), limits.maxQueuedBytesPerPeer);
    EXPECT_GE(client.QueuedBytes(toHost), 120000u);
    // This would make 120,012 bytes. The connection is ended for it, and the event that says so is
    // collected by the next poll.
    client.Send(toHost, small);  // one more than is really held within the cap
    std::vector<TransportEvent> seen;
    ASSERT_TRUE(PollUntil(client, seen, [&] { return CountOf(seen, Kind::Disconnected) == 1; }));
    EXPECT_EQ(seen.back().reason, "peer does not keep up");
}

TEST(TcpTransportTest, SilentConnectionsDoNotKeepARealPhoneOutAndAreTimedOut) {
    NetLimits limits;
    limits.connectionAttemptsPerSecond = 1000;  // the silent ones all come from one address
    TcpTransport host(limits);
    const std::uint16_t port = StartHost(host);
    asio::io_context io;
    // The sockets stay open until the test ends, so any that close were closed by the host.
    std::vector<asio::ip::tcp::socket> silent;
    for (int i = 0; i < 64; ++i) {
        silent.emplace_back(io);
        silent.back().connect({asio::ip::make_address("127.0.0.1"), port});
    }
    std::vector<TransportEvent> seen;
    // Of 64 silent connections at least 48 must be refused, which leaves no more than 16 waiting
    // for their hello.
    ASSERT_TRUE(PollUntil(host, seen, [&] { return CountOf(seen, Kind::Refused) >= 64 - 16; }));
    const auto refused = std::find_if(seen.rbegin(), seen.rend(), [](const TransportEvent& e) { return e.kind == Kind::Refused; });
    EXPECT_EQ(refused->reason, "too many connections waiting for their hello");
    EXPECT_EQ(refused->address, "127.0.0.1");

    TcpTransport phone;
    phone.Connect("127.0.0.1", port);
    std::vector<TransportEvent> phoneSeen;
    // The phone is polled inside the condition because its handshake needs both ends to run. The
    // host's clock has not been advanced yet, so the phone gets in without the silent ones having
    // been timed out by it.
    ASSERT_TRUE(PollUntil(host, seen, [&] {
        for (auto& e : phone.Poll()) phoneSeen.push_back(std::move(e));
        return CountOf(seen, Kind::Connected) == 1 && CountOf(phoneSeen, Kind::Connected) == 1;
    }));

    // The silent ones are closed once their hello is late; the phone stays.
    host.AdvanceTime(host.Limits().helloTimeout + 0.5f);
    host.Poll();
    EXPECT_EQ(host.ConnectionCount(), 1u);
    EXPECT_EQ(CountOf(phoneSeen, Kind::Disconnected), 0);
}

// A peer that reads nothing is dropped once what waits for it passes the larger of 1 MiB and what
// it was sent in the last 10 s: a burst far beyond the bound is its due until it is 10 s old. A
// peer that reads is never dropped so.
TEST(TcpTransportTest, APeerThatDoesNotReadIsDroppedOnceItsUnreadOutputPassesTheBound) {
    const NetLimits limits;
    TcpTransport host(limits);
    const std::uint16_t port = StartHost(host);
    asio::io_context io;
    asio::ip::tcp::socket deaf(io);
    deaf.open(asio::ip::tcp::v4());
    // The option needs an open socket and is set before connecting, because the receive window is
    // settled as the connection is made.
    deaf.set_option(asio::socket_base::receive_buffer_size(4096));  // the system holds little for it
    deaf.connect({asio::ip::make_address("127.0.0.1"), port});
    const std::uint8_t hello[] = {8, 0, 0, 0, 0x46, 0x45, 0x4C, 0x54, std::uint8_t(limits.protocolVersion), 0, 0, 0};
    // With its hello sent, this socket counts as a connected peer; from here on nothing is read
    // from it.
    asio::write(deaf, asio::buffer(hello));
    TcpTransport reader;
    reader.Connect("127.0.0.1", port);
    std::vector<TransportEvent> seen, read;
    // Runs in every round of both waits below: a reader that was not polled would leave its output
    // unread just like the other peer.
    const auto pollReader = [&] {
        for (auto& e : reader.Poll()) read.push_back(std::move(e));
    };
    ASSERT_TRUE(PollUntil(host, seen, [&] { return CountOf(seen, Kind::Connected) == 2; }, pollReader));
    // The system's buffers take a few MiB; 7 MiB leave more than 1 MiB waiting, under the 8 MiB cap.
    const std::vector<std::uint8_t> frame(32 * 1024, 1);
    // 7 * 32 frames of 32 KiB are 224 frames, or 7 MiB, for each of the two peers, so they differ
    // only in whether they read.
    for (int i = 0; i < 7 * 32; ++i)
        for (const TransportEvent& e : seen)
            if (e.kind == Kind::Connected) host.Send(e.connection, frame);
    double time = 0;
    // Each round moves the host's clock by 0.05 s, so ten seconds pass in about 200 rounds. The
    // limit of 30 ends the wait early if no drop comes, and the check after it then fails.
    ASSERT_TRUE(PollUntil(host, seen, [&] { return CountOf(seen, Kind::Disconnected) == 1 || time > 30; }, [&] {
        pollReader();
        host.AdvanceTime(0.05f);
        time += 0.05;
    }));
    const auto end = std::find_if(seen.begin(), seen.end(), [](const TransportEvent& e) { return e.kind == Kind::Disconnected; });
    ASSERT_NE(end, seen.end());
    EXPECT_EQ(end->reason, "does not read what it is sent");
    EXPECT_FALSE(end->requested);
    // The drop must come neither at once, while the burst still counts as recent traffic, nor long
    // after it has aged out: between 9 and 11 seconds for a window of 10.
    EXPECT_GE(time, TrafficWindow::kSeconds - 1);
    EXPECT_LE(time, TrafficWindow::kSeconds + 1);
    EXPECT_EQ(CountOf(seen, Kind::Disconnected), 1);
    EXPECT_EQ(CountOf(read, Kind::Disconnected), 0);
    // The reader was sent the same burst and must have all 224 frames by now, which shows that the
    // bound looks at unread output and not at the amount sent.
    EXPECT_EQ(CountOf(read, Kind::Message), 7 * 32);
    EXPECT_EQ(host.ConnectionCount(), 1u);
}

}  // namespace
}  // namespace felt
