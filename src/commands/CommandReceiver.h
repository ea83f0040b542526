// The host's end of the command channel. It reads each command's arguments, checks what the
// command names against its sender, and runs the body or relays it as a broadcast. The host's own
// player is trusted; another phone may act only as itself: the player a command names must be its
// own hand, setup belongs to the host, a card that lies in someone else's hand is not its to hold,
// and a move must be one its player's fingers could make (ReachableMoves). Every move applied is
// told to the table by the host (MoveTeller), and the deck is operated at a bounded pace
// (DeckPace). A refused command changes nothing and is logged, at most once a second per sender.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/CommandCode.h"
#include "commands/DeckPace.h"
#include "commands/MoveTeller.h"
#include "commands/TableTools.h"
#include "platform/net/LogLimiter.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class HostCommands;
class ReachableMoves;
class Reader;
class Scene;

class CommandReceiver {
public:
    explicit CommandReceiver(Scene& scene);
    ~CommandReceiver();

    // A command that came through the player object `playerId`, which belongs to `sender`.
    void HandleCommand(ConnectionId sender, NetId playerId, CommandCode code, Reader& args);
    // The host-side bodies of one player's commands, made on first use.
    HostCommands& BodiesOf(NetId playerId);
    // Drops the bodies of a player who has left.
    void Forget(NetId playerId);
    // A player whose join the history told in an earlier run of the room (a resumed one).
    void MarkAnnounced(NetId playerId) { announced_.insert(playerId); }

    std::function<void(const std::string&)> log;

private:
    struct Call {
        ConnectionId sender;
        NetId playerId;
        CommandCode code;
        Reader& args;
        bool Remote() const { return sender != kHostConnection; }
    };

    using Reach = std::function<std::optional<std::string>(const ReachableMoves&)>;

    bool RunTableCommand(const Call& call);
    void RunDeckOperation(const Call& call);
    // Why a remote sender's fingers could not make the move `reach` judges; none for the host's own.
    std::optional<std::string> Unreachable(const Call& call, const Reach& reach) const;
    // Refuses a move: the wording its player asked for it is dropped with it.
    bool RefusedMove(const Call& call, const std::string& why);
    bool RunSetupCommand(const Call& call);
    bool RunPlayerCommand(const Call& call);
    bool RunRelay(const Call& call);
    bool RunTool(const Call& call);
    // True when a remote sender touches a card that lies in another player's hand.
    bool CardOfAnotherHand(const Call& call, std::uint32_t cardId) const;
    void Refuse(const Call& call, const std::string& why) const;
    // Refuses and says the command was handled.
    bool Refused(const Call& call, const std::string& why) const;
    void Log(const std::string& line) const;

    Scene& scene_;
    std::map<NetId, std::unique_ptr<HostCommands>> bodies_;
    std::set<NetId> announced_;  // hands whose join the history tells
    TableTools tools_;
    MoveTeller teller_;
    DeckPace deckPace_;
    mutable LogLimiter refusals_{1.0};
};

}  // namespace felt
