// On a phone whose connection to the host was lost in a game: instead of ending on the
// disconnected screen at once, the phone tries to join the same room again every few seconds,
// with its device token, while the host keeps its seat (the seat grace). The table is taken down
// meanwhile and comes back whole with the seat; the history stays. It asks for its old seat
// only (NetworkSession::Rejoin): a host that does not hold it, such as a new room opened on the
// same address, refuses the phone, which then stops trying. When refused, or when the grace is
// over without a seat, the phone ends as a lost connection does. A watcher's phone comes back the
// same way, to watch again.
// The room may have moved meanwhile (its host handed it over while this phone was away): the
// phone also looks for it among the rooms that answer a search (lookForRoom, Consider), by its
// version, deck and name, and asks each such room at another address for its seat in turn,
// between its tries at the old address. One that refuses it is not asked again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/FrameTime.h"

namespace felt {

class DiscoveryResponse;
class NetworkSession;
class Scene;

class Reconnector {
public:
    static constexpr float RETRY_INTERVAL = 2;

    Reconnector(Scene& scene, NetworkSession& session) : scene_(scene), session_(session) {}

    // The connection was lost: true when the phone tries again (then it also was an attempt of
    // its own that failed), false when there is nothing to come back to.
    bool TakeOver();
    void Step(const FrameTime& frame);
    // The player left the game (the quit popup): there is no seat to go back to any more.
    void GiveUp() { reconnecting_ = false; }
    bool IsReconnecting() const { return reconnecting_; }
    // Seconds until the phone gives the seat up, while it tries; 0 otherwise.
    float SecondsLeft() const;

    // A room that answered a search. While the phone tries, kept to ask when it may be this
    // phone's room at another address; while it sits in a room, that room's own answer tells
    // its name.
    void Consider(const DiscoveryResponse& room);
    // Asked once a try failed, for rooms to be searched for (and Consider called).
    std::function<void()> lookForRoom;
    // The name of the room this phone is in, when known: only a room of that name is asked.
    std::string roomName;

private:
    struct Address {
        std::string host;
        std::uint16_t port = 0;
        bool operator==(const Address&) const = default;
    };
    void TakeTableDown();
    void Attempt();

    Scene& scene_;
    NetworkSession& session_;
    bool reconnecting_ = false;
    float elapsed_ = 0;
    float sinceAttempt_ = 0;
    Address home_;                    // where the room was when the connection was lost
    std::vector<Address> elsewhere_;  // rooms found that may be it, not asked yet
    std::vector<Address> refused_;    // rooms asked that hold no seat for this phone
    bool askingElsewhere_ = false;    // the attempt under way is at one of those
    bool lookedForRoom_ = false;
};

}  // namespace felt
