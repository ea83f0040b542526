// Fuzz entry for the session messages that cross TCP, sent over real loopback sockets by a peer
// that speaks the protocol's hello and then anything at all. The input's first byte picks the
// side under attack: a host (the peer is a joining phone) or a client (the peer is its host).
// The rest is a run of frames, each a length byte and that many bytes (the last one takes what
// is left). A host must end with a sound table and every card, its attacker gone or not; a
// client must survive whatever its host sends.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "FuzzTable.h"
#include "app/PhoneScene.h"
#include "catalogue/DeckBuilder.h"
#include "commands/TableInvariants.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/TcpTransport.h"
#include "registry/SceneManager.h"
#include "table/Card.h"

namespace felt::fuzz {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCards = 6;
// Polls before a delivery counts as done; loopback needs a handful.
constexpr int kMaxPolls = 400;

using Frames = std::vector<std::span<const std::uint8_t>>;

Frames SplitFrames(std::span<const std::uint8_t> bytes) {
    Frames frames;
    while (!bytes.empty()) {
        const std::size_t length = std::min<std::size_t>(bytes[0], bytes.size() - 1);
        frames.push_back(bytes.subspan(1, length));
        bytes = bytes.subspan(1 + length);
    }
    return frames;
}

void Step(PhoneScene& phone) { phone.Step({kFrame, kFrame, 0}); }

void Pause() { std::this_thread::sleep_for(std::chrono::microseconds(50)); }

// The peer's side: a bare transport that sends the frames as they are.
struct Peer {
    TcpTransport transport;
    ConnectionId connection = kNoConnection;
    bool gone = false;

    void Poll() {
        for (const TransportEvent& event : transport.Poll()) {
            if (event.kind == TransportEvent::Kind::Connected) connection = event.connection;
            if (event.kind == TransportEvent::Kind::Disconnected && event.connection == connection) gone = true;
        }
    }
    void Send(const Frames& frames) {
        for (const auto& frame : frames) transport.Send(connection, frame);
        transport.Flush();
    }
};

std::uint64_t FramedBytes(const Frames& frames) {
    std::uint64_t total = 0;
    for (const auto& frame : frames) total += frame.size() + 4;
    return total;
}

// Runs the phone and the peer until the phone has read `bytes` more or the peer is gone.
void Deliver(PhoneScene& phone, Peer& peer, std::uint64_t bytes) {
    const std::uint64_t target = phone.Session().BytesReceived() + bytes;
    for (int i = 0; i < kMaxPolls && phone.Session().BytesReceived() < target && !peer.gone; ++i) {
        Step(phone);
        peer.Poll();
        Pause();
    }
    Step(phone);
}

// One host for every input, as a room that meets one attacker after another.
class HostUnderAttack {
public:
    HostUnderAttack() {
        phone_.Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", std::vector<std::int32_t>(kCards, 1));
        phone_.Session().log = [](const std::string&) {};
        std::string error;
        Check(phone_.Session().StartHost("127.0.0.1", 0, 16, error), "the host listens");
        for (int i = 0; i < 10; ++i) Step(phone_);
        CheckSound();
    }

    void Attack(const Frames& frames) {
        Peer peer;
        peer.transport.Connect("127.0.0.1", phone_.Session().ListeningPort());
        for (int i = 0; i < kMaxPolls && peer.connection == kNoConnection && !peer.gone; ++i) {
            Step(phone_);
            peer.Poll();
            Pause();
        }
        if (peer.connection == kNoConnection) return;
        peer.Send(frames);
        Deliver(phone_, peer, FramedBytes(frames));
        peer.transport.Shutdown();
        // The host notices the end and runs its leave procedure.
        for (int i = 0; i < kMaxPolls && phone_.Session().ConnectionCount() > 1; ++i) {
            Step(phone_);
            Pause();
        }
        Step(phone_);
        CheckSound();
    }

private:
    void CheckSound() {
        Check(TableInvariants::Check(phone_.GetScene()).empty(), "the host's table keeps its rules");
        Check(phone_.GetWorld().All<Card>().size() == std::size_t(kCards), "the host keeps every card");
    }

    PhoneScene phone_;
};

// A fresh client for each input, joined to a peer that plays its host.
void AttackClient(const Frames& frames) {
    static Peer* host = [] {
        auto* peer = new Peer;  // lives as long as the fuzzer
        std::string error;
        Check(peer->transport.Listen("127.0.0.1", 0, error), "the peer listens");
        return peer;
    }();
    host->connection = kNoConnection;
    host->gone = false;
    PhoneScene client;
    client.Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", std::vector<std::int32_t>(kCards, 1));
    client.Session().log = [](const std::string&) {};
    client.Session().StartClient("127.0.0.1", host->transport.ListeningPort());
    for (int i = 0; i < kMaxPolls && host->connection == kNoConnection; ++i) {
        Step(client);
        host->Poll();
        Pause();
    }
    if (host->connection == kNoConnection) return;
    host->Send(frames);
    Deliver(client, *host, FramedBytes(frames));
    for (int i = 0; i < 5; ++i) Step(client);
    client.Session().Stop();
    host->transport.Disconnect(host->connection);
    host->Poll();
}

}  // namespace
}  // namespace felt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace felt::fuzz;
    if (size == 0) return 0;
    const Frames frames = SplitFrames(std::span<const std::uint8_t>(data + 1, size - 1));
    if ((data[0] & 1) == 0) {
        static HostUnderAttack host;
        host.Attack(frames);
    } else {
        AttackClient(frames);
    }
    return 0;
}
