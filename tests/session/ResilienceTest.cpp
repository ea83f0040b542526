// What one bad phone or a bad network cannot do to a table: a phone that floods the host, a phone
// or host that freezes, a host that sends nonsense or spawns without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <thread>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/Compression.h"
#include "platform/net/NetLimits.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/SessionMessage.h"
#include "platform/net/TcpTransport.h"
#include "platform/net/Writer.h"
#include "session/CustomNetworkManager.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }
Commands Own(PhoneScene& phone) { return *Commands::GetCommands(phone.GetScene()); }
bool Lost(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

MultiPhoneHarness::Options SmallTable(NetLimits limits = {}) {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 7; ++i) options.cardsCount[i] = 1;
    options.limits = limits;
    return options;
}

TEST(ResilienceTest, AFloodingPhoneIsDroppedWhileTheOthersKeepPlaying) {
    MultiPhoneHarness room(SmallTable());
    std::vector<std::string> hostLog;
    room.Host().Session().log = [&](const std::string& line) { hostLog.push_back(line); };
    PhoneScene& ana = room.Join("Ana", "Red");
    PhoneScene& bo = room.Join("Bo", "Green");
    PhoneScene& flood = room.Join("Flood", "Blue");
    ASSERT_TRUE(room.Settle());
    const NetId floodHand = OwnHand(flood).GetNetId(), anaHand = OwnHand(ana).GetNetId();
    const NetId card = ana.Manager().GetDeck()->GetTopCard()->GetNetId();
    const NetId board = ana.Manager().GetBoard()->GetNetId();
    Commands flooder = Own(flood), honest = Own(ana);
    const ConnectionId floodConnection = room.Host().GetWorld().FindObject(floodHand)->Identity().owner;

    // Ana drags with five fingers' worth of holds every frame, as a busy phone may; the flooder
    // sends thousands of valid commands a frame, each of which would reach every phone.
    for (int frame = 0; frame < 240; ++frame) {
        for (int i = 0; i < 2000 && flood.Session().IsActive(); ++i) flooder.CmdFlipDeckHistory(floodHand);
        for (int finger = 0; finger < 5; ++finger) honest.CmdSetHandHoldingCard(anaHand, card, frame < 120);
        if (frame == 120) {
            honest.CmdDeckToBoardHistory(anaHand, card);
            honest.CmdAddCardToBoard(card, board, {1, 1, 0});
        }
        room.Frame();
    }
    EXPECT_TRUE(Lost(flood));
    EXPECT_EQ(CountContaining(hostLog, "floods the host"), 1) << testing::PrintToString(hostLog);
    // Nothing of the honest phones was dropped: every line about speed is about the flooder.
    EXPECT_EQ(CountContaining(hostLog, "sends too fast"),
              CountContaining(hostLog, "Connection " + std::to_string(floodConnection) + " sends too fast"));
    EXPECT_EQ(room.Host().GetWorld().Find<Hand>(floodHand), nullptr);
    for (PhoneScene* phone : {&ana, &bo}) {
        EXPECT_TRUE(phone->Session().IsActive());
        EXPECT_FALSE(Lost(*phone));
    }
    ASSERT_TRUE(room.Settle());
    EXPECT_TRUE(room.Host().Manager().FindCard(card)->IsOwnedBy(Constants::Owner::board));
    EXPECT_EQ(room.Differences(ana), std::vector<std::string>{});
    EXPECT_EQ(room.Differences(bo), std::vector<std::string>{});
}

TEST(ResilienceTest, AFrozenPhoneAndAFrozenHostAreLostAfterThePeerTimeout) {
    NetLimits limits;
    limits.peerTimeout = 2;
    limits.seatGrace = 0;  // lost is gone: no seat kept, no phone trying again
    MultiPhoneHarness room(SmallTable(limits));
    PhoneScene& ana = room.Join("Ana", "Red");
    PhoneScene& bo = room.Join("Bo", "Green");
    ASSERT_TRUE(room.Settle());
    const NetId boHand = OwnHand(bo).GetNetId();

    // A quiet table is not a silent one: heartbeats keep everyone for many timeouts.
    const double quietUntil = room.Time() + 5 * limits.peerTimeout;
    room.RunUntil([&] { return room.Time() > quietUntil; });
    ASSERT_EQ(room.Host().GetWorld().All<Hand>().size(), 3u);

    room.Freeze(bo);
    const double boFrozen = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().Find<Hand>(boHand) == nullptr; }));
    // Silent for the timeout since its last heartbeat, which may have come just before it froze.
    EXPECT_GE(room.Time() - boFrozen, limits.peerTimeout - limits.HeartbeatInterval());
    EXPECT_LE(room.Time() - boFrozen, limits.peerTimeout + 1);
    const auto& history = room.Host().GetScene().Get<HistoryManager>()->history;
    EXPECT_EQ(CountContaining(history, " was disconnected."), 1);
    EXPECT_TRUE(ana.Session().IsActive());

    room.Freeze(room.Host());
    const double hostFrozen = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return Lost(ana); }));
    EXPECT_GE(room.Time() - hostFrozen, limits.peerTimeout - limits.HeartbeatInterval());
    EXPECT_LE(room.Time() - hostFrozen, limits.peerTimeout + 1);
    EXPECT_EQ(ana.GetWorld().Count(), 0u);  // the table was taken down
}

TEST(ResilienceTest, SilentConnectionsNeitherKeepAPhoneOutNorStay) {
    NetLimits pace;
    pace.connectionAttemptsPerSecond = 1000;  // the silent ones all come from one address
    MultiPhoneHarness room(SmallTable(pace));
    std::vector<std::string> hostLog;
    room.Host().Session().log = [&](const std::string& line) { hostLog.push_back(line); };
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> silent;
    for (int i = 0; i < 64; ++i) {
        silent.emplace_back(io);
        silent.back().connect({asio::ip::make_address("127.0.0.1"), room.Host().Session().ListeningPort()});
    }
    // One more says the hello and then nothing: it is joining, and counted, until its time is up.
    asio::ip::tcp::socket halfway(io);
    halfway.connect({asio::ip::make_address("127.0.0.1"), room.Host().Session().ListeningPort()});
    const NetLimits limits;
    const std::uint8_t hello[] = {8, 0, 0, 0, 0x46, 0x45, 0x4C, 0x54, std::uint8_t(limits.protocolVersion), 0, 0, 0};
    asio::write(halfway, asio::buffer(hello));
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().Session().ConnectionCount() == 2; }));

    PhoneScene& ana = room.Join("Ana", "Red");
    ASSERT_TRUE(room.RunUntil([&] { return ana.Manager().LocalHand() != nullptr; }));
    EXPECT_EQ(room.Host().Session().ConnectionCount(), 3);  // host, halfway, Ana
    EXPECT_EQ(CountContaining(hostLog, "Refused a connection from 127.0.0.1: too many connections waiting for their hello"), 1)
        << testing::PrintToString(hostLog);

    const double until = room.Time() + limits.helloTimeout + 1;
    room.RunUntil([&] { return room.Time() > until; });
    EXPECT_EQ(room.Host().Session().ConnectionCount(), 2);
    EXPECT_EQ(CountContaining(hostLog, "did not ask for a player in time"), 1);
    // Every silent socket has been closed by the host: reading gives end of file at once.
    for (asio::ip::tcp::socket* socket : {&silent.front(), &silent.back(), &halfway}) {
        std::array<std::uint8_t, 64> buffer{};
        asio::error_code ec;
        socket->non_blocking(true, ec);  // one still open fails the test instead of hanging it
        while (!ec) socket->read_some(asio::buffer(buffer), ec);
        EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();
    }
    EXPECT_TRUE(ana.Session().IsActive());
}

// A host of its own making: it speaks the protocol, and answers a phone's request for a player
// with whatever the test gives it.
struct FakeHost {
    TcpTransport transport;
    std::uint16_t port = 0;

    FakeHost() {
        std::string error;
        EXPECT_TRUE(transport.Listen("127.0.0.1", 0, error)) << error;
        port = transport.ListeningPort();
    }
    // Steps the phone and answers its first message with `reply`, until `done`.
    bool Serve(PhoneScene& phone, const std::vector<std::uint8_t>& reply, const std::function<bool()>& done) {
        double time = 0;
        for (int i = 0; i < 5000; ++i) {
            for (const TransportEvent& e : transport.Poll())
                if (e.kind == TransportEvent::Kind::Message) transport.Send(e.connection, reply);
            time += MultiPhoneHarness::kFrameTime;
            phone.Step({MultiPhoneHarness::kFrameTime, MultiPhoneHarness::kFrameTime, time});
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
};

// A message of no known kind, and batches of spawns that are not deflate, that expand past the
// largest frame, or that hold other messages than spawns.
TEST(ResilienceTest, AMalformedMessageFromTheHostEndsWithConnectionLost) {
    const auto batch = [](std::span<const std::uint8_t> inside, bool deflate = true) {
        Writer message;
        message.WriteByte(std::uint8_t(SessionMessage::Spawns));
        message.WritePackedUInt32(0);
        message.WriteBytes(deflate ? Compression::Compress(inside) : std::vector<std::uint8_t>(inside.begin(), inside.end()));
        return message.Take();
    };
    Writer heartbeat;
    heartbeat.WritePackedUInt32(2);
    heartbeat.WriteByte(std::uint8_t(SessionMessage::Heartbeat));
    heartbeat.WritePackedUInt32(0);
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<std::uint8_t> huge(NetLimits{}.maxFrameBytes + 1, 0);
    const std::vector<std::vector<std::uint8_t>> replies{
        {0x63, 0x01}, batch(garbage, false), batch(huge), batch(heartbeat.Data()), batch(garbage)};
    for (const auto& reply : replies) {
        FakeHost host;
        PhoneScene phone;
        phone.Session().log = [](const std::string&) {};
        phone.Session().StartClient("127.0.0.1", host.port);
        ASSERT_TRUE(host.Serve(phone, reply, [&] { return Lost(phone); })) << int(reply[0]);
        EXPECT_FALSE(phone.Session().IsActive());
    }
}

TEST(ResilienceTest, SpawnsBeyondWhatATableCanNeedAreRefused) {
    MultiPhoneHarness room(SmallTable());
    PhoneScene& ana = room.Join("Ana", "Red");
    ASSERT_TRUE(room.Settle());
    World& host = room.Host().GetWorld();
    NetworkIdentity identity;
    identity.isServer = identity.isClient = true;
    // The host itself stays within the bounds.
    EXPECT_EQ(host.Spawn(Deck::kTemplateName, identity), nullptr);
    while (host.All<Card>().size() < std::size_t(Constants::MAX_DECK_SIZE)) ASSERT_NE(host.Spawn(Card::kTemplateName, identity), nullptr);
    EXPECT_EQ(host.Spawn(Card::kTemplateName, identity), nullptr);
    ASSERT_TRUE(room.Settle());
    EXPECT_FALSE(Lost(ana));

    // A host without them: the phone takes the first card too many as a broken host and leaves.
    Scene& scene = room.Host().GetScene();
    host.RegisterTemplate(Card::kTemplateName, [&scene] { return std::make_unique<Card>(scene); });
    ASSERT_NE(host.Spawn(Card::kTemplateName, identity), nullptr);
    ASSERT_TRUE(room.RunUntil([&] { return Lost(ana); }));
    EXPECT_EQ(ana.GetWorld().Count(), 0u);
}

}  // namespace
}  // namespace felt
