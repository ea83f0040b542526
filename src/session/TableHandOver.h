// A host who leaves can hand the room to one of its players instead of closing it. The host takes
// the table whole, makes the chosen player's hand the host's own and its own hand a seat nobody
// can take back, and sends it to that phone. The phone reserves a listener and answers with its
// port. The host then holds the phones' commands, so that the table stays as it is, sends it the
// table again as it stands (the room went on meanwhile) and tells that phone alone to move. The
// phone opens the room on that listener as its host (same name, limit, deck and code), says so
// while it still can, lets the old host's seat go as a quitting player's (his cards to the board,
// face down) and writes the table to its own disk at once. Only when the host has read that does
// it let its own file go, send every other phone there and leave; they come back to their seats
// with their device tokens, each told who hosts the room now.
// Until then the room stays with the host, which goes on with it and says so when the chosen
// phone cannot listen, drops out or does not answer in time: nothing was sent anywhere else. A
// chosen phone the host gave up on is let go (as a lost connection) before it could open a room
// of its own, and comes back to its seat here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/NetworkIdentity.h"
#include "platform/scene/FrameTime.h"
#include "session/SavedTable.h"

namespace felt {

class NetworkSession;
class Scene;

class TableHandOver {
  public:
    // Seconds the host waits for the chosen phone's answer, then for it to open the room, and the
    // phones to leave afterwards; the longest a hand-over keeps the host.
    static constexpr float kAnswerTimeout = 10;
    static constexpr float kServeTimeout = 5;
    static constexpr float kLeaveTimeout = 2;
    static constexpr float kLongest = kAnswerTimeout + kServeTimeout + kLeaveTimeout;
    // Seconds a chosen phone holds its listener for a host that does not send the room there.
    static constexpr float kMoveTimeout = 15;

    TableHandOver(Scene& scene, NetworkSession& session);
    TableHandOver(const TableHandOver&) = delete;
    TableHandOver& operator=(const TableHandOver&) = delete;

    // Host: hands the room to the player of that connection. False when it is not a player here
    // now or a hand-over is already under way.
    bool Begin(ConnectionId chosen);
    // Host: the player here now who sat down first, none without players.
    std::optional<ConnectionId> LongestSeated() const;
    void Step(const FrameTime& frame);
    bool IsUnderWay() const { return state_ != State::Idle; }

    // Host: Waiting for the chosen phone's port, Serving while it opens the room, Leaving once it
    // hosts it. Chosen phone: Chosen with its listener reserved, TakingOver when told to move.
    enum class State { Idle, Waiting, Serving, Leaving, Chosen, TakingOver };
    State GetState() const { return state_; }

    // The room as the host announced it (its name and limit); the deck and code are the table's.
    SavedRoom room;
    // The address a chosen phone listens on for the room it takes over.
    std::string listenAddress = "0.0.0.0";
    // Host: the hand-over failed and the room stays here; the line for the player.
    std::function<void(const std::string& line)> onFailed;
    // Host: the phones went to the new host; this phone is no longer in the room.
    std::function<void()> onLeft;
    // Chosen phone: it hosts the room now, listening where `table` says, as announced there. A
    // table kept on disk from here on (TableKeeper::Keep) is written before the frame ends.
    std::function<void(const SavedTable& table)> onHosting;
    std::function<void(const std::string&)> log;

  private:
    // The table as it stands, as the chosen phone is to host it; its size.
    std::size_t SendTable(ConnectionId chosen);
    void Answered(ConnectionId from, std::uint16_t port, bool serving);
    void SendChosenThere(std::uint16_t port);
    void Served();
    void Fail(const std::string& why);
    // Chosen phone.
    void Offered(std::vector<std::uint8_t> bytes);
    bool Moved(const std::string& address, std::uint16_t port);
    void TakeOver();
    void Log(const std::string& line) const;

    Scene& scene_;
    NetworkSession& session_;
    State state_ = State::Idle;
    ConnectionId chosen_ = kNoConnection;
    std::string address_;  // host: where the chosen phone opens the room
    std::uint16_t port_ = 0;
    ConnectionId movedOn_ = kNoConnection;  // chosen phone: its connection to the host when told to move
    float elapsed_ = 0;
    SavedTable offered_;
};

}  // namespace felt
