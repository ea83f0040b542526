/*
 * Runs room discovery over real UDP sockets on loopback, from a seeker's broadcast request to the
 * answer handed to its listeners. Phone wraps a discovery component and keeps its logs and
 * answers, Host advertises a room on top of that, and Probe and FakeHost exchange raw datagrams
 * with them. Components move only when a test steps them, so each wait is a RunUntil loop that
 * steps the phones involved and polls the bare sockets. Intervals and limits follow the frame
 * times passed to Step, which lets a test skip seconds without sleeping.
 */
#include "session/CustomNetworkDiscovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "platform/net/NetworkSession.h"
#include "platform/net/SyncSerializer.h"
#include "platform/net/UdpSocket.h"
#include "session/SessionDiscoveryTransport.h"
#include "table/Constants.h"

namespace felt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every socket here stays on loopback: requests go to the loopback broadcast address, and each
// test takes free ports from the system, never the defaults.
DiscoverySettings LoopbackSettings(std::uint16_t port = 0) {
    DiscoverySettings settings;
    // Port 0 lets the system choose. A seeker has to be given the port its host really got, from
    // AdvertisingPort() or LocalPort(), or its requests reach nobody.
    settings.port = port;
    settings.broadcastAddress = "127.255.255.255";
    return settings;
}

// One millisecond of game time. A full RunUntil of these adds up to 2 seconds, less than the 3
// second request interval, so tests that need another request pass longer frames.
const FrameTime kShortFrame{0.001f, 0.001f, 0};

// Stands in for a network session, so a test can set the address and player count directly.
// Resetting `uri` makes it a transport that does not listen.
class FixedTransport : public DiscoveryTransport {
  public:
    std::optional<RoomUri> uri = RoomUri::Parse("tcp4://some-phone:7777");
    std::int32_t connections = 1;

    std::string Describe() const override { return "FixedTransport"; }
    std::optional<RoomUri> ServerUri() const override { return uri; }
    std::int32_t ConnectionCount() const override { return connections; }
};

// A discovery component whose logs and answers are kept for the test.
struct Phone {
    CustomNetworkDiscovery discovery;
    std::vector<std::string> logs;
    std::vector<DiscoveryResponse> answers;

    explicit Phone(DiscoverySettings settings = LoopbackSettings()) : discovery(std::move(settings)) {
        // Both callbacks capture `this`, so a Phone has to stay where it was constructed and must
        // not be copied or moved.
        discovery.log = [this](const std::string& line) { logs.push_back(line); };
        discovery.OnServerFound.push_back([this](const DiscoveryResponse& r) { answers.push_back(r); });
    }
    bool LogHas(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// A host advertising a room of "deck_2" on a free port.
struct Host : Phone {
    FixedTransport fixed;

    // Advertising starts in the constructor, so a Host answers as soon as it is stepped. A
    // transport passed in is kept by pointer and has to outlive the Host's use of it; without one
    // the Host uses its own `fixed`.
    explicit Host(const DiscoveryTransport* transport = nullptr) {
        discovery.roomName = "Gaming room";
        discovery.playerLimit = 8;
        discovery.deckDefinitionId = "deck_2";
        discovery.cardCounts = std::vector<std::int32_t>{1, 0, 3};
        discovery.transport = transport ? transport : &fixed;
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(discovery.StartAdvertising()) << (logs.empty() ? "" : logs.back());
        EXPECT_NE(discovery.AdvertisingPort(), 0);
    }
    // Probes send straight to this address; the broadcast address is for seekers.
    UdpEndpoint Address() const { return {"127.0.0.1", discovery.AdvertisingPort()}; }
};

// Runs `frame` until `done` holds, within a generous bound.
bool RunUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
    // `frame` runs before `done` is checked, so there is at least one step even if the condition
    // already holds. The sleep gives the sockets real time to deliver; after 2000 rounds the
    // result is false and the caller's assertion fails.
    for (int i = 0; i < 2000; ++i) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A bare socket for datagrams that no copy of the program would send.
struct Probe {
    UdpSocket socket;
    std::vector<UdpEvent> received;

    explicit Probe(const std::string& address = "0.0.0.0") {
        std::string error;
        EXPECT_TRUE(socket.Open({address, 0}, false, error)) << error;
    }
    void Send(const UdpEndpoint& to, const Bytes& bytes) {
        std::string error;
        // An empty `bytes` is a valid UDP datagram and is really sent, which the tests for short
        // requests rely on.
        EXPECT_TRUE(socket.SendTo(to, bytes, error)) << error;
    }
    void Poll() {
        // Datagrams wait in the socket until this is called, so `received` has to be refreshed
        // before a test reads it.
        for (UdpEvent& e : socket.Poll()) received.push_back(std::move(e));
    }
};

Bytes Request(std::int64_t handshake = DiscoverySettings::kDefaultHandshake) {
    return DiscoveryRequest{}.Encode(handshake);
}

// A player object with no state to synchronise, enough for a session to spawn one per connection.
struct Player : NetworkObject {
    void Serialize(SyncSerializer&, ConnectionId) override {}
};

// A phone's network session, with the one template it needs.
struct Session {
    // The world is declared before the session because members are constructed in this order and
    // the session is built on it. The template registered below has to use the same name,
    // "Player".
    World world;
    NetworkSession session{world, "Player"};

    Session() {
        world.RegisterTemplate("Player", [] { return std::make_unique<Player>(); });
        session.log = [](const std::string&) {};
    }
};

TEST(DiscoveryTest, APhoneFindsAHostedRoomOverTheLoopbackBroadcastAndSeesJoinsInLaterAnswers) {
    Session hosting;
    std::string error;
    ASSERT_TRUE(hosting.session.StartHost("127.0.0.1", 0, 8, error)) << error;
    const SessionDiscoveryTransport transport(hosting.session, "far-away-name");
    Host host(&transport);
    Phone seeker(LoopbackSettings(host.discovery.AdvertisingPort()));
    Session joining;
    // Both sessions and both discovery components advance together, since joining and searching
    // each need the two ends to be running.
    const auto frame = [&] {
        hosting.session.Poll();
        joining.session.Poll();
        host.discovery.Step(kShortFrame);
        seeker.discovery.Step(kShortFrame);
    };

    ASSERT_TRUE(seeker.discovery.StartSearching());
    ASSERT_TRUE(RunUntil([&] { return !seeker.answers.empty(); }, frame));
    const DiscoveryResponse found = seeker.answers.front();
    // The announced name "far-away-name" is gone: the seeker puts the address the answer came from
    // in its place and keeps the session's port, so the room can be reached even if the name does
    // not resolve.
    EXPECT_EQ(found.uri.ToString(), "tcp4://127.0.0.1:" + std::to_string(hosting.session.ListeningPort()));
    EXPECT_EQ(found.EndPoint, host.Address());
    EXPECT_EQ(found.serverId, host.discovery.ServerId());
    EXPECT_EQ(found.name, "Gaming room");
    EXPECT_EQ(found.nbrOfPlayers, 1);  // the host alone
    EXPECT_EQ(found.maxNbrOfPlayers, 8);
    EXPECT_EQ(found.version, Constants::APP_VERSION);
    EXPECT_EQ(found.deckDefinitionId, "deck_2");
    EXPECT_EQ(found.cardCounts, (std::vector<std::int32_t>{1, 0, 3}));

    joining.session.StartClient(found.uri.host, found.uri.port);
    ASSERT_TRUE(RunUntil([&] { return hosting.session.ConnectionCount() == 2; }, frame));
    // Clearing first makes the next front() an answer that arrived after the join, not the one
    // that counted a single player.
    seeker.answers.clear();
    seeker.discovery.Step({3, 3, 0});  // the next request of the search
    ASSERT_TRUE(RunUntil([&] { return !seeker.answers.empty(); }, frame));
    EXPECT_EQ(seeker.answers.front().nbrOfPlayers, 2);
    EXPECT_EQ(seeker.answers.front().serverId, found.serverId);
    // An empty log on both sides shows that no datagram was dropped along the way.
    EXPECT_TRUE(host.logs.empty());
    EXPECT_TRUE(seeker.logs.empty());
}

TEST(DiscoveryTest, TheSessionIsAnnouncedOnlyWhileItHosts) {
    Session phone;
    const SessionDiscoveryTransport plain(phone.session, "my-phone");
    // A name with a space cannot stand in a uri, so this transport announces "localhost" instead.
    const SessionDiscoveryTransport oddName(phone.session, "my phone");
    EXPECT_FALSE(plain.ServerUri());
    std::string error;
    ASSERT_TRUE(phone.session.StartHost("127.0.0.1", 0, 8, error)) << error;
    const std::string port = std::to_string(phone.session.ListeningPort());
    ASSERT_TRUE(plain.ServerUri());
    EXPECT_EQ(plain.ServerUri()->ToString(), "tcp4://my-phone:" + port);
    EXPECT_EQ(oddName.ServerUri()->ToString(), "tcp4://localhost:" + port);
    EXPECT_EQ(plain.ConnectionCount(), 1);
    phone.session.Stop();
    EXPECT_FALSE(plain.ServerUri());
}

TEST(DiscoveryTest, RequestsAreAnsweredOnlyWhenTheyCarryTheHandshake) {
    const Bytes request = Request();
    Bytes longer = request;
    longer.insert(longer.end(), {1, 2, 3});
    struct Case {
        const char* name;
        Bytes datagram;
        bool answered;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"the handshake alone", request, true, false},
        {"longer than the handshake", longer, true, false},
        {"another handshake", Request(DiscoverySettings::kDefaultHandshake ^ 1), false, false},
        {"too short", Bytes(request.begin(), request.begin() + 5), false, true},
        {"empty", {}, false, true},
    };
    // Each case gets a fresh Host, so neither its log nor its limit on answers carries over from
    // the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        Probe probe, witness;
        // The host handles datagrams in arrival order, so by the time the witness is answered any
        // answer to the probe is already waiting at the probe.
        probe.Send(host.Address(), c.datagram);
        witness.Send(host.Address(), Request());
        ASSERT_TRUE(RunUntil([&] { return !witness.received.empty(); },
                             [&] {
                                 host.discovery.Step(kShortFrame);
                                 witness.Poll();
                             }));
        // One poll is enough, as the witness was sent after the probe and has already been
        // answered.
        probe.Poll();
        EXPECT_EQ(probe.received.size(), c.answered ? 1u : 0u);
        // A foreign handshake is dropped silently, while a datagram too short to hold one is
        // logged.
        EXPECT_EQ(host.LogHas("dropped a request"), c.logged);
    }
}

TEST(DiscoveryTest, WithoutAServerAddressTheRequestIsLoggedAndUnanswered) {
    struct Case {
        const char* name;
        bool withTransport;
        const char* log;
    };
    for (const Case& c : {Case{"a transport that does not listen", true, "Transport FixedTransport does not"},
                          Case{"no transport", false, "Transport none does not"}}) {
        SCOPED_TRACE(c.name);
        // The Host starts with a working transport and loses it afterwards, so advertising itself
        // succeeds and the request is what fails. The log names the transport by its Describe()
        // text, or "none" without one.
        Host host;
        host.fixed.uri.reset();
        if (!c.withTransport) host.discovery.transport = nullptr;
        // Calls the handler directly, so no socket or waiting is involved and the single log line
        // can come from nothing else.
        EXPECT_FALSE(host.discovery.ProcessRequest(host.discovery.GetRequest(), {"127.0.0.1", 9}));
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0], std::string(c.log) + " support network discovery");
    }
}

TEST(DiscoveryTest, AnAnswerCarriesTheSendersAddressAndReachesEveryListener) {
    Phone seeker;
    int second = 0;
    seeker.discovery.OnServerFound.push_back([&](const DiscoveryResponse&) { ++second; });
    DiscoveryResponse response;
    response.uri = *RoomUri::Parse("tcp4://whatever-the-host-wrote:7777/room");
    response.serverId = 42;
    const UdpEndpoint sender{"10.1.2.3", 47777};  // a value only: nothing is sent
    // Only the host part of the uri is replaced by the sender's address. The scheme, port 7777 and
    // path stay as written, and the sender's UDP port 47777 appears in EndPoint alone.
    seeker.discovery.ProcessResponse(response, sender);
    ASSERT_EQ(seeker.answers.size(), 1u);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(seeker.answers[0].uri.ToString(), "tcp4://10.1.2.3:7777/room");
    EXPECT_EQ(seeker.answers[0].EndPoint, sender);
    EXPECT_EQ(seeker.answers[0].serverId, 42);
}

TEST(DiscoveryTest, RepeatedAnswersFromOneRoomMakeOneRoomForAListenerKeyedByServerId) {
    Host first;
    Host second;  // another room on the same shared port, as two hosts on one machine would be
    // The constructor already advertised on a port of its own, so the second host stops, takes the
    // first one's port and starts again to read the new setting.
    second.discovery.StopAdvertising();
    second.discovery.settings.port = first.discovery.AdvertisingPort();
    ASSERT_TRUE(second.discovery.StartAdvertising());
    Phone seeker(LoopbackSettings(first.discovery.AdvertisingPort()));
    seeker.discovery.settings.requestInterval = 1;
    std::map<std::int64_t, DiscoveryResponse> rooms;  // what the play menu lists
    // emplace leaves an existing entry alone, so further answers with the same serverId do not add
    // a room.
    seeker.discovery.OnServerFound.push_back(
        [&](const DiscoveryResponse& r) { rooms.emplace(r.serverId, r); });

    ASSERT_TRUE(seeker.discovery.StartSearching());
    // With a 1 second interval and frames of 0.25 seconds a request goes out about every fourth
    // frame. Six answers from two hosts mean that at least one of them answered repeatedly.
    ASSERT_TRUE(RunUntil([&] { return seeker.answers.size() >= 6; },
                         [&] {
                             first.discovery.Step(kShortFrame);
                             second.discovery.Step(kShortFrame);
                             seeker.discovery.Step({0.25f, 0.25f, 0});
                         }));
    EXPECT_NE(first.discovery.ServerId(), second.discovery.ServerId());
    EXPECT_EQ(rooms.size(), 2u);
    EXPECT_TRUE(rooms.count(first.discovery.ServerId()) && rooms.count(second.discovery.ServerId()));
}

// A stand-in host: receives the seeker's requests and answers them with whatever a test gives.
struct FakeHost : Probe {
    UdpEndpoint seeker;

    bool AwaitRequest(Phone& phone) {
        // Waits for a request beyond those already polled, so the method can be called again for
        // the next one. `seeker` then holds the latest sender, whose port changes with a new
        // search.
        const std::size_t before = received.size();
        const bool got = RunUntil([&] { return received.size() > before; },
                                  [&] {
                                      phone.discovery.Step(kShortFrame);
                                      Poll();
                                  });
        if (got) seeker = received.back().from;
        return got;
    }
};

Bytes AnswerNamed(const std::string& name, std::int64_t serverId) {
    DiscoveryResponse response;
    response.uri = *RoomUri::Parse("tcp4://h:7777");
    response.serverId = serverId;
    response.name = name;
    return *response.Encode(DiscoverySettings::kDefaultHandshake);
}

// A sender that floods short datagrams costs one log line, not one per datagram.
TEST(DiscoveryTest, DroppedRequestsAreLoggedOncePerSenderEveryFewSeconds) {
    Host host;
    Probe flooder, other, witness;
    for (int i = 0; i < 50; ++i) flooder.Send(host.Address(), Bytes{1, 2, 3});
    other.Send(host.Address(), Bytes{});
    // Sent last: the host handles datagrams in arrival order, so once the witness has its answer
    // the 51 bad ones have been dealt with.
    witness.Send(host.Address(), Request());
    ASSERT_TRUE(RunUntil([&] { return !witness.received.empty(); },
                         [&] {
                             host.discovery.Step(kShortFrame);
                             witness.Poll();
                         }));
    std::size_t dropped = 0;
    for (const std::string& line : host.logs) dropped += line.find("dropped a request") != std::string::npos;
    EXPECT_EQ(dropped, 2u);  // one per sender
}

TEST(DiscoveryTest, BadAnswersAreDroppedAndTheSearchGoesOn) {
    const Bytes good = AnswerNamed("good", 1);
    Bytes foreign = good;
    // Damages the first byte of the handshake and leaves the rest of the answer sound.
    foreign[0] ^= 0xFF;
    Bytes hugeCount(good.begin(), good.end() - 3);  // the count of cardCounts and the watchers after it
    // The four bytes after 251 are 0xFFFFFFFE, low byte first, which undoes to a count of
    // 2147483647 with no elements behind it.
    hugeCount.insert(hugeCount.end(), {251, 0xFE, 0xFF, 0xFF, 0xFF});
    Bytes badUri = AnswerNamed("bad", 1);
    badUri[8 + 2 + 4] = ' ';  // "tcp4 //h:7777"
    struct Case {
        const char* name;
        Bytes datagram;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"truncated", Bytes(good.begin(), good.end() - 3), true},  // into cardCounts
        {"huge card count", hugeCount, true},
        {"unparsable uri", badUri, true},
        {"another handshake", foreign, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost fake;
        Phone seeker(LoopbackSettings(fake.socket.LocalPort()));
        ASSERT_TRUE(seeker.discovery.StartSearching());
        ASSERT_TRUE(fake.AwaitRequest(seeker));  // sent at once, without waiting for the interval
        fake.Send(fake.seeker, c.datagram);
        // The good answer follows the bad one to the same socket. Its arrival shows that the
        // search survived, and the single entry in `answers` that the bad one reached no listener.
        fake.Send(fake.seeker, good);
        ASSERT_TRUE(
            RunUntil([&] { return !seeker.answers.empty(); }, [&] { seeker.discovery.Step(kShortFrame); }));
        ASSERT_EQ(seeker.answers.size(), 1u);
        EXPECT_EQ(seeker.answers[0].name, "good");
        EXPECT_EQ(seeker.LogHas("dropped an answer"), c.logged);
    }
}

TEST(DiscoveryTest, RequestsRepeatEveryIntervalAndANewSearchReplacesTheOld) {
    FakeHost fake;
    Phone seeker(LoopbackSettings(fake.socket.LocalPort()));
    ASSERT_TRUE(seeker.discovery.StartSearching());
    ASSERT_TRUE(fake.AwaitRequest(seeker));
    // Each search has its own port, so keeping the old endpoint lets the test answer a search that
    // has been replaced.
    const UdpEndpoint oldSearch = fake.seeker;
    for (int i = 0; i < 2; ++i) seeker.discovery.Step({1, 1, 0});  // 2 of the 3 seconds
    seeker.discovery.Step({1, 1, 0});
    ASSERT_TRUE(fake.AwaitRequest(seeker));
    EXPECT_EQ(fake.received.size(), 2u);  // nothing was sent before the interval was up

    ASSERT_TRUE(seeker.discovery.StartSearching());
    ASSERT_TRUE(fake.AwaitRequest(seeker));
    ASSERT_NE(fake.seeker.port, oldSearch.port);
    // The late answer is sent first, so it would come out ahead of the other if the old search
    // were still heard.
    fake.Send(oldSearch, AnswerNamed("to the old search", 1));
    fake.Send(fake.seeker, AnswerNamed("to the new search", 2));
    ASSERT_TRUE(
        RunUntil([&] { return !seeker.answers.empty(); }, [&] { seeker.discovery.Step(kShortFrame); }));
    ASSERT_EQ(seeker.answers.size(), 1u);
    EXPECT_EQ(seeker.answers[0].name, "to the new search");
}

TEST(DiscoveryTest, AnOccupiedDiscoveryPortIsLoggedAndTheGameGoesOn) {
    UdpSocket squatter;
    std::string error;
    ASSERT_TRUE(squatter.Open({"0.0.0.0", 0}, false, error)) << error;
    // A plain Phone, because the Host constructor expects advertising to succeed. The failure is a
    // false result and a log line, and the component stays usable as an object.
    Phone host(LoopbackSettings(squatter.LocalPort()));
    EXPECT_FALSE(host.discovery.StartAdvertising());
    EXPECT_FALSE(host.discovery.IsAdvertising());
    EXPECT_TRUE(host.LogHas("cannot advertise"));
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

TEST(DiscoveryTest, AnswersAreBoundedPerSourceAndInAllEachSecond) {
    Host host;
    host.discovery.settings.answersPerSource = 2;
    host.discovery.settings.answersPerSecond = 6;
    // The Host was already advertising; it is started again with the new limits. Address() is read
    // after this point, so the probes use the port now in force.
    ASSERT_TRUE(host.discovery.StartAdvertising());
    // Every address of 127.0.0.0/8 is this machine, so each probe is a source of its own.
    Probe eager("127.0.0.2");
    std::vector<std::unique_ptr<Probe>> crowd;
    for (int i = 3; i < 9; ++i) crowd.push_back(std::make_unique<Probe>("127.0.0." + std::to_string(i)));
    auto answered = [&](Probe& witness) {
        return RunUntil([&] { return !witness.received.empty(); },
                        [&] {
                            host.discovery.Step(kShortFrame);
                            witness.Poll();
                        });
    };

    for (int i = 0; i < 5; ++i) eager.Send(host.Address(), Request());
    for (auto& probe : crowd) probe->Send(host.Address(), Request());
    Probe witness("127.0.0.9");
    ASSERT_TRUE(answered(*crowd[0]));
    witness.Send(host.Address(), Request());  // the window is used up: no answer
    // 50 frames are 0.05 seconds of game time: enough turns to read the witness's request, too few
    // to open the next window.
    for (int i = 0; i < 50; ++i) host.discovery.Step(kShortFrame);
    eager.Poll();
    std::size_t total = eager.received.size();
    for (auto& probe : crowd) {
        probe->Poll();
        total += probe->received.size();
    }
    witness.Poll();
    EXPECT_EQ(eager.received.size(), 2u);
    EXPECT_EQ(total, 6u);
    EXPECT_TRUE(witness.received.empty());

    // A second later the host answers again.
    host.discovery.Step({1.0f, 1.0f, 0});
    // The witness asks again, since its request in the full window went unanswered.
    witness.Send(host.Address(), Request());
    EXPECT_TRUE(answered(witness));
}

}  // namespace
}  // namespace felt
