#include "platform/net/NetworkSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/SessionMessage.h"
#include "platform/net/SyncSerializer.h"

namespace felt {
namespace {

class Token : public NetworkObject {
public:
    SyncVar<std::int32_t> value{*this, 0x1};

protected:
    void Serialize(SyncSerializer& s, ConnectionId) override { s.Field(value); }
};

// One phone: a world with two templates and a session; records what reaches it.
struct Phone {
    // Declared before the session, which is built from it and, as members are destroyed in reverse
    // order, goes away first.
    World world;
    NetworkSession session{world, "Player"};
    std::vector<std::string> heard;
    bool lost = false;

    // The callbacks capture this, so a Phone must stay where it was built; Room therefore holds
    // its clients by unique_ptr, and growing the vector does not move them.
    Phone() {
        world.RegisterTemplate("Player", [] { return std::make_unique<Token>(); });
        world.RegisterTemplate("Token", [] { return std::make_unique<Token>(); });
        session.log = [](const std::string&) {};
        session.onBroadcast = [this](NetworkObject& target, std::uint32_t n, Reader& args) {
            // Recorded as "object:number:value", so a single string comparison checks the target,
            // the broadcast and its argument.
            std::int32_t v = 0;
            args.ReadPackedInt32(v);
            heard.push_back(std::to_string(target.GetNetId()) + ":" + std::to_string(n) + ":" + std::to_string(v));
        };
        session.onConnectionLost = [this] { lost = true; };
    }
    // Null until the phone's own player has reached its world, so tests wait for it before they
    // use the result.
    Token* Own() {
        for (Token* t : world.All<Token>())
            if (t->IsLocalPlayer()) return t;
        return nullptr;
    }
};

struct Room {
    Phone host;
    std::vector<std::unique_ptr<Phone>> clients;
    std::vector<std::pair<ConnectionId, std::int32_t>> commands;

    explicit Room(int clientCount, int limit = 16) {
        std::string error;
        // Port 0 lets the system pick a free one, which Join then reads from ListeningPort. The
        // limit counts the host too: 2 leaves room for one client.
        EXPECT_TRUE(host.session.StartHost("127.0.0.1", 0, limit, error)) << error;
        host.session.onCommand = [this](ConnectionId sender, NetworkObject&, std::uint32_t, Reader& args) {
            std::int32_t v = 0;
            args.ReadPackedInt32(v);
            commands.emplace_back(sender, v);
        };
        for (int i = 0; i < clientCount; ++i) Join();
    }
    // The phone returned may not be connected yet; that takes frames. The reference stays valid
    // when more phones join.
    Phone& Join() {
        clients.push_back(std::make_unique<Phone>());
        clients.back()->session.StartClient("127.0.0.1", host.session.ListeningPort());
        return *clients.back();
    }
    void Frame() {
        host.session.Poll();
        host.session.Flush();
        for (auto& c : clients) {
            c->session.Poll();
            c->session.Flush();
        }
    }
    // Tests done after a frame, so at least one always runs. With a sleep of 1 ms between 10000
    // tries it gives up after ten seconds or more and returns false, rather than hanging the test.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 10000; ++i) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Equal counts together with a match for every host token mean that a client has neither
    // missing nor leftover objects. A phone that has not joined fails on the count, since the host
    // has its own player.
    bool AllMirror() {
        for (auto& c : clients) {
            if (c->world.Count() != host.world.Count()) return false;
            for (Token* t : host.world.All<Token>()) {
                Token* copy = c->world.Find<Token>(t->GetNetId());
                if (!copy || copy->value.Get() != t->value.Get()) return false;
            }
        }
        return true;
    }
};

Writer Value(std::int32_t v) {
    Writer w;
    w.WritePackedInt32(v);
    return w;
}

TEST(NetworkSessionTest, JoiningPhonesGetEveryObjectAndTheirOwnPlayer) {
    // Starts without clients, so the token and its value exist before anyone joins and must arrive
    // as part of the state given to a newcomer.
    Room room(0);
    NetworkIdentity identity;
    identity.isServer = identity.isClient = true;
    auto* token = static_cast<Token*>(room.host.world.Spawn("Token", identity));
    token->value.Set(41);
    room.Join();
    room.Join();
    // Three connections: the host counts itself along with the two clients.
    ASSERT_TRUE(room.RunUntil([&] { return room.host.session.ConnectionCount() == 3 && room.AllMirror(); }));
    for (auto& c : room.clients) {
        ASSERT_NE(c->Own(), nullptr);
        EXPECT_EQ(c->world.Find<Token>(token->GetNetId())->value.Get(), 41);
    }
    EXPECT_NE(room.clients[0]->Own()->GetNetId(), room.clients[1]->Own()->GetNetId());
    EXPECT_TRUE(room.host.Own() != nullptr);

    token->value.Set(7);
    // Destroyed in the same frame as the value change, so the mirrors must take both; a client
    // that missed the removal would differ in count.
    room.host.world.Destroy(room.host.Own()->GetNetId());
    ASSERT_TRUE(room.RunUntil([&] { return room.AllMirror(); }));
}

TEST(NetworkSessionTest, CommandsPassOnlyThroughTheSendersOwnPlayer) {
    Room room(2);
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[0]->Own() && room.clients[1]->Own(); }));
    Phone& a = *room.clients[0];
    a.session.SendCommand(a.Own()->GetNetId(), 1, Value(5));
    a.session.SendCommand(room.clients[1]->Own()->GetNetId(), 1, Value(6));  // forged
    room.host.session.SendCommand(room.host.Own()->GetNetId(), 1, Value(9));
    // No frame has run since the three sends, so the client's commands are still on their way.
    ASSERT_EQ(room.commands.size(), 1u);  // the host's own command ran inside the call
    EXPECT_EQ(room.commands[0], std::make_pair(kHostConnection, 9));
    ASSERT_TRUE(room.RunUntil([&] { return room.commands.size() >= 2; }));
    // The forged command was sent after the valid one and could arrive later; two more frames give
    // it a chance to show up before the count is checked again.
    room.Frame();
    room.Frame();
    ASSERT_EQ(room.commands.size(), 2u);
    EXPECT_EQ(room.commands[1].second, 5);
}

TEST(NetworkSessionTest, BroadcastsArriveInOrderAndRunOnTheHostInsideTheCall) {
    Room room(2);
    // The target must exist on both clients before the broadcasts, which name it by its id.
    ASSERT_TRUE(room.RunUntil([&] { return room.AllMirror() && room.clients[1]->Own(); }));
    const NetId target = room.host.Own()->GetNetId();
    for (int i = 0; i < 5; ++i) room.host.session.SendBroadcast(target, 3, Value(i));
    // Checked before any frame runs, which proves that the host heard all five inside
    // SendBroadcast.
    EXPECT_EQ(room.host.heard.size(), 5u);
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[0]->heard.size() == 5 && room.clients[1]->heard.size() == 5; }));
    const std::string id = std::to_string(target);
    const std::vector<std::string> expected{id + ":3:0", id + ":3:1", id + ":3:2", id + ":3:3", id + ":3:4"};
    EXPECT_EQ(room.host.heard, expected);
    EXPECT_EQ(room.clients[0]->heard, expected);
}

TEST(NetworkSessionTest, AFullRoomClosesTheNextPhone) {
    Room room(1, 2);
    ASSERT_TRUE(room.RunUntil([&] { return room.host.session.ConnectionCount() == 2; }));
    Phone& late = room.Join();
    ASSERT_TRUE(room.RunUntil([&] { return late.lost; }));
    EXPECT_EQ(late.Own(), nullptr);
    EXPECT_EQ(room.host.session.ConnectionCount(), 2);
}

TEST(NetworkSessionTest, LeavingAndLosingTheHostAreToldApart) {
    Room room(2);
    std::vector<NetId> left;
    room.host.session.onPlayerLeft = [&](ConnectionId, NetId player) { left.push_back(player); };
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[0]->Own() && room.clients[1]->Own(); }));
    // Read before Stop, because the id is needed after the phone has left.
    const NetId leaving = room.clients[0]->Own()->GetNetId();
    room.clients[0]->session.Stop();
    ASSERT_TRUE(room.RunUntil([&] { return left.size() == 1; }));
    EXPECT_EQ(left[0], leaving);
    EXPECT_FALSE(room.clients[0]->lost);  // asked for: no connection lost
    // The host must also remove the player of the phone that left, and the remaining client must
    // see it go.
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[1]->world.Find<Token>(leaving) == nullptr; }));

    room.host.session.Stop();
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[1]->lost; }));
    EXPECT_FALSE(room.clients[1]->session.IsActive());
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

TEST(NetworkSessionTest, AMalformedMessageDisconnectsOnlyItsSender) {
    Room room(1);
    ASSERT_TRUE(room.RunUntil([&] { return room.clients[0]->Own() != nullptr; }));
    // A second peer that speaks the protocol, then sends a message of no known kind.
    TcpTransport rogue;
    const ConnectionId toHost = rogue.Connect("127.0.0.1", room.host.session.ListeningPort());
    bool rogueClosed = false;
    // The rogue belongs to no Room, so Frame does not poll it; doing that inside the condition
    // lets both ends advance in turn.
    ASSERT_TRUE(room.RunUntil([&] {
        for (auto& e : rogue.Poll()) {
            if (e.kind == TransportEvent::Kind::Connected) rogue.Send(toHost, std::vector<std::uint8_t>{0x63, 0x01});
            if (e.kind == TransportEvent::Kind::Disconnected) rogueClosed = true;
        }
        return rogueClosed;
    }));
    // The well-behaved client must still get a command through after the rogue was closed, and the
    // count of 2 is the host and this client.
    Phone& good = *room.clients[0];
    good.session.SendCommand(good.Own()->GetNetId(), 1, Value(77));
    ASSERT_TRUE(room.RunUntil([&] { return !room.commands.empty(); }));
    EXPECT_EQ(room.commands.back().second, 77);
    EXPECT_EQ(room.host.session.ConnectionCount(), 2);
}

// A phone answers each of the host's heartbeats at once and sends none of its own while it does:
// its answers tell the host it is there. Only after two heartbeat intervals of saying nothing does
// it send one, well within the peer timeout. The host here is a bare transport, so that what the
// phone sends is counted as it is, and its heartbeats come when the test says.
TEST(NetworkSessionTest, APhoneSendsAHeartbeatOfItsOwnOnlyToFillASilence) {
    TcpTransport host;
    std::string error;
    ASSERT_TRUE(host.Listen("127.0.0.1", 0, error)) << error;
    Phone phone;
    phone.session.StartClient("127.0.0.1", host.ListeningPort());
    ConnectionId connection = kNoConnection;
    int answers = 0, heartbeats = 0;
    double time = 0;
    const auto step = [&] {
        constexpr float kStep = 0.05f;
        time += kStep;
        phone.session.AdvanceTime(kStep);
        phone.session.Poll();
        phone.session.Flush();
        for (const TransportEvent& e : host.Poll()) {
            if (e.kind == TransportEvent::Kind::Connected) connection = e.connection;
            if (e.kind != TransportEvent::Kind::Message || e.payload.empty()) continue;
            answers += e.payload[0] == std::uint8_t(SessionMessage::HeartbeatAnswer) ? 1 : 0;
            heartbeats += e.payload[0] == std::uint8_t(SessionMessage::Heartbeat) ? 1 : 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int i = 0; i < 2000 && connection == kNoConnection; ++i) step();
    ASSERT_NE(connection, kNoConnection);

    const double interval = phone.session.Limits().HeartbeatInterval();
    int pings = 0;
    for (double next = time + interval; pings < 4; step()) {
        if (time < next) continue;
        next += interval;
        Writer ping;
        ping.WriteByte(std::uint8_t(SessionMessage::Heartbeat));
        ping.WritePackedUInt32(kNoNetId);
        ping.WritePackedUInt32(std::uint32_t(100 + pings++));
        host.Send(connection, ping.Data());
        host.Flush();
    }
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(answers, pings);
    EXPECT_EQ(heartbeats, 0);

    // The host falls silent: the phone fills the silence once in the next two intervals and a bit.
    for (const double until = time + 2 * interval + 1; time < until;) step();
    EXPECT_EQ(heartbeats, 1);
    EXPECT_FALSE(phone.lost);
}

// A headless phone brings its session's clock up to date between frames, so that what arrives
// then is timed to when it came; the frame that follows counts only the rest of its time. Here a
// host that says nothing after its hello is lost once the phone's clock, counted once, passes
// the peer timeout.
TEST(NetworkSessionTest, TimeCaughtUpBetweenFramesIsNotCountedAgainByTheFrame) {
    TcpTransport host;
    std::string error;
    ASSERT_TRUE(host.Listen("127.0.0.1", 0, error)) << error;
    Phone phone;
    phone.session.StartClient("127.0.0.1", host.ListeningPort());
    bool joined = false;  // the phone's join came, which it sends once it heard the host's hello
    for (int i = 0; i < 2000 && !joined; ++i) {
        phone.session.Poll();
        phone.session.Flush();
        for (const TransportEvent& e : host.Poll()) joined = joined || e.kind == TransportEvent::Kind::Message;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(joined);

    const double timeout = phone.session.Limits().peerTimeout;
    const float frame = float(timeout / 4);
    for (int i = 0; i < 3; ++i) {  // three frames, each caught up with in two halves between frames
        phone.session.CatchUp(frame / 2);
        phone.session.Poll();
        phone.session.CatchUp(frame / 2);
        phone.session.Poll();
        phone.session.AdvanceTime(frame);
        phone.session.Poll();
        phone.session.Flush();
    }
    EXPECT_FALSE(phone.lost);  // three quarters of the timeout, not six
    phone.session.AdvanceTime(frame / 2);
    phone.session.Poll();
    EXPECT_FALSE(phone.lost);
    phone.session.CatchUp(frame);
    phone.session.Poll();
    EXPECT_TRUE(phone.lost);  // past the timeout by a quarter of it
}

}  // namespace
}  // namespace felt
