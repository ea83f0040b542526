/*
 * Sends real datagrams between UdpSocket objects on one machine and checks what their polls
 * return. Open and Send wrap the calls that must succeed, and ReceiveUntil polls a receiver until
 * enough events have come. The tests cover message boundaries and order, port sharing, refused
 * addresses, the cap on one poll, and reopening. A receiver is opened before anything is sent to
 * it, since its port is known only then.
 */
#include "platform/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace felt {
namespace {

using Kind = UdpEvent::Kind;
using Bytes = std::vector<std::uint8_t>;

// Everything here stays on loopback; ports are free ones handed out by the system.
const UdpEndpoint kAnyFreePort{"0.0.0.0", 0};
const UdpEndpoint kLoopbackFreePort{"127.0.0.1", 0};

// ASSERT needs a void function and leaves only this helper when it fails; the calling test goes
// on.
void Open(UdpSocket& socket, const UdpEndpoint& local, bool shared = false) {
    std::string error;
    ASSERT_TRUE(socket.Open(local, shared, error)) << error;
    ASSERT_NE(socket.LocalPort(), 0);
}

void Send(UdpSocket& socket, const UdpEndpoint& to, const Bytes& bytes) {
    std::string error;
    ASSERT_TRUE(socket.SendTo(to, bytes, error)) << error;
}

// Polls `socket` into `seen` until `count` datagrams came, within a generous bound.
bool ReceiveUntil(UdpSocket& socket, std::vector<UdpEvent>& seen, std::size_t count) {
    // Stops as soon as enough have come, but one poll may bring more, so `seen` can end up longer
    // than `count`.
    for (int i = 0; i < 2000 && seen.size() < count; ++i) {
        for (UdpEvent& event : socket.Poll()) seen.push_back(std::move(event));
        if (seen.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return seen.size() >= count;
}

TEST(UdpSocketTest, DatagramsArriveWholeInOrderWithTheirSender) {
    UdpSocket a, b;
    Open(a, kLoopbackFreePort);
    Open(b, kLoopbackFreePort);
    // Polls with nothing to do must not end later receiving.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(b.Poll().empty());

    // The empty datagram must arrive as an event of its own, and 60,000 bytes, close to the most
    // IPv4 UDP can carry, must arrive uncut.
    const std::vector<Bytes> sent = {{1, 2, 3}, {}, Bytes(60000, 0xAB)};
    for (const Bytes& bytes : sent) Send(a, {"127.0.0.1", b.LocalPort()}, bytes);
    std::vector<UdpEvent> seen;
    ASSERT_TRUE(ReceiveUntil(b, seen, sent.size()));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(seen[i].kind, Kind::Datagram);
        EXPECT_EQ(seen[i].bytes, sent[i]);
        EXPECT_EQ(seen[i].from, (UdpEndpoint{"127.0.0.1", a.LocalPort()}));
    }

    Send(b, seen[0].from, {9});
    std::vector<UdpEvent> answer;
    ASSERT_TRUE(ReceiveUntil(a, answer, 1));
    EXPECT_EQ(answer[0].bytes, Bytes{9});
}

TEST(UdpSocketTest, ALoopbackBroadcastReachesEverySocketSharingTheAnyAddressPort) {
    UdpSocket first, second, sender;
    Open(first, kAnyFreePort, true);
    // Both sockets have to ask for sharing; the second takes the port number that the system gave
    // the first.
    Open(second, {"0.0.0.0", first.LocalPort()}, true);
    Open(sender, kAnyFreePort);
    Send(sender, {"127.255.255.255", first.LocalPort()}, {42});
    for (UdpSocket* receiver : {&first, &second}) {
        std::vector<UdpEvent> seen;
        ASSERT_TRUE(ReceiveUntil(*receiver, seen, 1));
        EXPECT_EQ(seen[0].bytes, Bytes{42});
        // Only the port is compared: the sender is bound to any address, so the system chooses the
        // source address.
        EXPECT_EQ(seen[0].from.port, sender.LocalPort());
    }
}

TEST(UdpSocketTest, APortInUseIsRefusedUnlessBothShareIt) {
    UdpSocket owner, intruder;
    Open(owner, kAnyFreePort);
    std::string error;
    EXPECT_FALSE(intruder.Open({"0.0.0.0", owner.LocalPort()}, false, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(intruder.IsOpen());
    // A failed Open leaves no port behind, as if the socket had never been opened.
    EXPECT_EQ(intruder.LocalPort(), 0);
}

TEST(UdpSocketTest, AddressesThatAreNotIPv4AreRefused) {
    struct Case {
        const char* address;
    };
    for (const Case& c : {Case{""}, Case{"::1"}, Case{"localhost"}, Case{"127.0.0.256"}}) {
        SCOPED_TRACE(c.address);
        UdpSocket socket;
        std::string error;
        EXPECT_FALSE(socket.Open({c.address, 0}, false, error));
        EXPECT_FALSE(error.empty());
        // Opening the same socket properly shows that the refusal left it usable, and makes the
        // SendTo below fail because of the address and not because the socket is closed.
        Open(socket, kLoopbackFreePort);
        error.clear();
        EXPECT_FALSE(socket.SendTo({c.address, 9}, Bytes{1}, error));
        EXPECT_FALSE(error.empty());
    }
    UdpSocket closed;
    std::string error;
    EXPECT_FALSE(closed.SendTo({"127.0.0.1", 9}, Bytes{1}, error));
    EXPECT_FALSE(error.empty());
}

TEST(UdpSocketTest, AFloodIsHandedOverAcrossPollsWithoutLoss) {
    UdpSocket sender, receiver;
    Open(sender, kLoopbackFreePort);
    Open(receiver, kLoopbackFreePort);
    // 36 more than one poll may return, so at least two polls are needed.
    const std::size_t total = UdpSocket::kMaxDatagramsPerPoll + 36;  // within what the system buffers
    for (std::size_t i = 0; i < total; ++i)
        Send(sender, {"127.0.0.1", receiver.LocalPort()}, {std::uint8_t(i), std::uint8_t(i >> 8)});
    std::vector<UdpEvent> seen;
    std::size_t largestPoll = 0;
    // Polls by hand instead of through ReceiveUntil, because the size of each single poll has to
    // be seen.
    for (int i = 0; i < 2000 && seen.size() < total; ++i) {
        std::vector<UdpEvent> events = receiver.Poll();
        largestPoll = std::max(largestPoll, events.size());
        for (UdpEvent& event : events) seen.push_back(std::move(event));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT, since the loop below indexes `seen` up to `total`.
    ASSERT_EQ(seen.size(), total);
    EXPECT_LE(largestPoll, UdpSocket::kMaxDatagramsPerPoll);
    for (std::size_t i = 0; i < total; ++i)
        EXPECT_EQ(seen[i].bytes, (Bytes{std::uint8_t(i), std::uint8_t(i >> 8)}));
}

TEST(UdpSocketTest, ReopeningMovesToTheNewPortAndForgetsTheOld) {
    UdpSocket sender, socket;
    Open(sender, kLoopbackFreePort);
    Open(socket, kLoopbackFreePort);
    const std::uint16_t oldPort = socket.LocalPort();
    // Left unread on purpose: the reopened socket must not deliver this datagram from its old
    // port.
    Send(sender, {"127.0.0.1", oldPort}, {1});
    Open(socket, kLoopbackFreePort);
    Send(sender, {"127.0.0.1", socket.LocalPort()}, {2});
    std::vector<UdpEvent> seen;
    ASSERT_TRUE(ReceiveUntil(socket, seen, 1));
    EXPECT_EQ(seen[0].bytes, Bytes{2});
    socket.Close();
    EXPECT_FALSE(socket.IsOpen());
    // Polling a closed socket is allowed and yields nothing.
    EXPECT_TRUE(socket.Poll().empty());
}

}  // namespace
}  // namespace felt
