// A host who leaves can hand the room to one of its players instead of closing it. The host takes
// the table whole, makes the chosen player's hand the host's own and its own hand a seat nobody
// can take back, and sends it to that phone. The phone reserves a listener and answers with its
// port; then the host sends it the table again as it stands at that moment (the room went on
// meanwhile), sends every phone there and goes. The chosen phone opens the room on that
// listener as its host (same name, limit, deck and code), lets the old host's seat go as a
// quitting player's (his cards to the board, face down), and the others come back to their seats
// with their device tokens, each told who hosts the room now.
// Until the chosen phone has answered with a port the hand-over can fail (it cannot listen, it
// drops out, it does not answer in time): the host then keeps the room and says so.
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
    // Seconds the host waits for the chosen phone's answer, and the phones to leave afterwards.
    static constexpr float kAnswerTimeout = 10;
    static constexpr float kLeaveTimeout = 2;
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

    // The room as the host announced it (its name and limit); the deck and code are the table's.
    SavedRoom room;
    // The address a chosen phone listens on for the room it takes over.
    std::string listenAddress = "0.0.0.0";
    // Host: the hand-over failed and the room stays here; the line for the player.
    std::function<void(const std::string& line)> onFailed;
    // Host: the phones went to the new host; this phone is no longer in the room.
    std::function<void()> onLeft;
    // Chosen phone: it hosts the room now, listening where `table` says, as announced there.
    std::function<void(const SavedTable& table)> onHosting;
    std::function<void(const std::string&)> log;

  private:
    enum class State { Idle, Waiting, Leaving, Chosen, TakingOver };

    // The table as it stands, as the chosen phone is to host it; its size.
    std::size_t SendTable(ConnectionId chosen);
    void Answered(ConnectionId from, std::uint16_t port);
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
    float elapsed_ = 0;
    SavedTable offered_;
};

}  // namespace felt
