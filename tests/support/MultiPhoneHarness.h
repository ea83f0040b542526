// A host and N client phones in one process, talking over real TCP on loopback with a port of
// the system's choosing (the host on 127.0.0.1, each phone from an address of its own), stepped frame by frame with a simulated frame time. `Settle` runs frames
// until every phone holds the host's objects with the same replicated state and every card has
// come to rest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "catalogue/OwnDeckStore.h"
#include "session/SavedTable.h"

namespace felt::test {

class MultiPhoneHarness {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    struct Options {
        int connectionLimit = 16;
        std::string deckDefinitionId = "deck_1";
        std::vector<std::int32_t> cardsCount;  // empty: the deck's default counts
        NetLimits limits;                      // every phone's
        // Makes each phone's sound device as the phone is made; none: silent phones.
        std::function<std::unique_ptr<AudioDevice>()> audio;
        // Seconds of one frame on every phone: the frame rate played at.
        float frameTime = kFrameTime;
        // The own decks of each phone as it is made, the host first; none: the environment's.
        // The host plays an own deck of its store when deckDefinitionId names one.
        std::function<std::shared_ptr<const OwnDeckStore>()> decks;
    };

    // Starts the host, whose player is "Host" in white; clients join with Join().
    explicit MultiPhoneHarness(Options options);
    MultiPhoneHarness() : MultiPhoneHarness(Options{}) {}
    ~MultiPhoneHarness();

    PhoneScene& Host() { return *host_; }
    PhoneScene& Client(std::size_t i) { return *clients_.at(i); }
    std::size_t ClientCount() const { return clients_.size(); }
    std::vector<PhoneScene*> AllPhones();

    // A phone that joins to watch the room, without a seat.
    PhoneScene& Watch(const std::string& name = "Watcher");
    // A phone whose player has that name, colour and language joins the room.
    // `deviceToken`: the phone's token (as a phone started again keeps it); empty: a new one.
    // The phone connects at the next frame: its session's settings may still be changed.
    PhoneScene& Join(const std::string& name = "Player", const std::string& color = "Blue",
                     const std::string& language = "English", const std::string& deviceToken = "");
    // The host's process dies (its sockets close and no goodbye reaches its phones) and a new
    // host, "Host" again, opens a room with a fresh table on the same port. Host() is the new one.
    void RestartHost();
    // The host's process dies as above, and a new one resumes the room saved in `table` on the
    // same address and port (TableKeeper::Resume). False with `error` when it refuses it.
    bool ResumeHost(const SavedTable& table, std::string& error);
    // That phone's process dies: its sockets close, no goodbye leaves it, and it is no phone of
    // the harness any more (its references are gone).
    void Kill(PhoneScene& phone);
    // The host handed the room to `phone` (TableHandOver), which now hosts it: it is Host() from
    // now on, and the old host, out of the room, is still stepped as Former() but no phone of it.
    void HandedOverTo(PhoneScene& phone);
    PhoneScene* Former() { return former_.get(); }
    // One frame on every phone that is not frozen, host first.
    void Frame();
    // A frozen phone is not stepped (as a stopped process): it neither reads nor sends.
    void Freeze(PhoneScene& phone, bool frozen = true);
    float FrameSeconds() const { return options_.frameTime; }
    // Simulated seconds since the harness started.
    double Time() const { return time_; }
    // Frames until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000);
    // Frames until the table is the same everywhere and at rest.
    bool Settle(int maxFrames = 20000);

    // The objects whose replicated state differs between the host and `phone`, described. The
    // phone is to hold what the host lets it see: blanks for the faces it may not see.
    std::vector<std::string> Differences(PhoneScene& phone);
    // The host's connection to `phone` (that of its own hand), none before its hand arrived.
    ConnectionId ConnectionOf(PhoneScene& phone);

private:
    // A host on that port (0: one of the system's choosing).
    void OpenRoom(std::uint16_t port);
    void KillHost();
    bool Settled();
    void ChooseTable(PhoneScene& phone, bool host) const;
    std::shared_ptr<const OwnDeckStore> MakeDecks() const { return options_.decks ? options_.decks() : nullptr; }
    std::unique_ptr<AudioDevice> MakeAudio() const { return options_.audio ? options_.audio() : nullptr; }

    Options options_;
    std::shared_ptr<const OwnDeckStore> hostDecks_;  // the host's, again after a restart
    std::unique_ptr<PhoneScene> host_;
    std::vector<std::unique_ptr<PhoneScene>> clients_;
    std::vector<const PhoneScene*> frozen_;
    std::unique_ptr<PhoneScene> former_;
    std::size_t joins_ = 0;  // phones that joined so far: each has an address of its own
    std::string hostAddress_ = "127.0.0.1";  // where the room listens
    double time_ = 0;
};

}  // namespace felt::test
