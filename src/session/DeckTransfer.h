// Brings an own deck's pictures to every phone of a room that plays one, over the room's own
// connection. A phone that joins such a room and does not hold the deck asks the host for it
// once; the host sends the deck's manifest and then its files, as they are in its deck's folder,
// in parts that leave after each frame's table messages and only while little waits towards that
// phone, so that moves never queue behind pictures. The phone checks the manifest against the
// digest the room announced and each file against the manifest's size and digest, refuses a deck
// beyond the limits or a host that sends more than the deck holds, and keeps a whole deck in its
// cache (OwnDeckStore) so that it is never sent to it again. A phone receives every picture of
// the deck (the composition is public); which card shows which face still reaches it only with
// the card's own state, while it may see it.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/OwnDeck.h"
#include "catalogue/OwnDeckStore.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class NetworkSession;
class Reader;
class Scene;

class DeckTransfer {
  public:
    // Bytes of one part: a frame holds it with room to spare.
    static constexpr std::size_t kPartBytes = 32 * 1024;
    // Bytes that may wait towards a phone before no more parts are added in a frame.
    static constexpr std::size_t kQueuedBytes = 64 * 1024;
    static constexpr std::size_t kMaxManifestBytes = 128 * 1024;
    // The frames a second the bytes above are meant for, and the most frames' worth sent at once.
    static constexpr float kFramesPerSecond = 60;
    static constexpr float kMostFramesAtOnce = 4;

    enum class Kind : std::uint8_t {
        Want = 1,   // phone to host: the digest of the deck it lacks
        Begin = 2,  // host to phone: the manifest's length; its bytes and the files' follow as parts
        Part = 3,   // host to phone: the next bytes
    };
    // Receiving lasts until the deck is kept in the cache.
    enum class State { Idle, Asked, Receiving, Done, Refused };

    DeckTransfer(Scene& scene, NetworkSession& session, std::shared_ptr<const OwnDeckStore> store);

    // After the frame's network send: a phone asks for a deck it lacks; the host sends parts.
    void Step(const FrameTime& frame);
    void OnBulk(ConnectionId from, Reader& reader);

    // Whether a deck is on its way to or from this phone: its frames should not rest meanwhile.
    bool Busy() const;
    // Phone.
    State GetState() const { return state_; }
    // Percent of the deck received, 0 to 100.
    int Percent() const;
    // Bytes received of the deck, the manifest included.
    std::uint64_t ReceivedBytes() const { return received_; }
    // "Receiving the deck… 42 %" while the deck comes, the refusal once refused, else empty.
    std::string StatusLine(const std::string& language) const;
    const std::string& Refusal() const { return refusal_; }
    // The own decks this phone holds: those it added and those it received.
    const OwnDeckStore& Decks() const { return *store_; }
    // Host: phones being sent the deck.
    std::size_t PhonesBeingSent() const { return sendings_.size(); }

  private:
    struct Sending {
        ConnectionId connection;
        std::filesystem::path folder;
        std::vector<std::pair<std::string, std::uint64_t>> files;  // the manifest first
        std::size_t file = 0;
        std::vector<std::uint8_t> bytes;  // the file being sent
        std::size_t offset = 0;
    };

    std::string DeckHash() const;
    void Reset();
    void AskIfLacking();
    void Serve(ConnectionId from, Reader& reader);
    // One more part, or false when the sending is done or broken.
    bool SendPart(Sending& sending);
    void Receive(Reader& reader, Kind kind);
    void Take(std::span<const std::uint8_t> bytes);
    void Refuse(std::string why);
    // The whole deck is checked and its pictures scaled on a thread of its own, which takes
    // seconds for a large deck: the phone's frames go on meanwhile.
    void StartKeeping();
    void FinishKeeping();

    Scene& scene_;
    NetworkSession& session_;
    std::shared_ptr<const OwnDeckStore> store_;
    // Host.
    std::vector<Sending> sendings_;
    std::vector<ConnectionId> served_;
    // Phone.
    State state_ = State::Idle;
    std::string hash_;
    std::uint64_t manifestSize_ = 0;
    std::string manifest_;
    std::optional<OwnDeck> deck_;
    std::vector<const OwnDeck::File*> files_;
    std::map<std::string, std::vector<std::uint8_t>> receivedFiles_;
    std::size_t file_ = 0;
    std::uint64_t received_ = 0;
    std::uint64_t total_ = 0;
    std::string refusal_;
    std::future<std::string> keeping_;  // the reason the deck could not be kept, empty once kept
};

}  // namespace felt
