// The host's end of the table tools: a player sorts his own hand, sets a score, rolls dice. It
// reads each tool command, checks it against its sender and runs it; the receiver of the other
// commands hands these on. A phone may sort only its own hand; any player may keep any player's
// score, as on a shared score sheet, within MIN_SCORE..MAX_SCORE; a roll is drawn here, never on
// the phone. A score's change is told in the history once the presses on it are over: the host
// keeps where each run of presses started and tells the whole run in one entry.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "commands/CommandCode.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Reader;
class Scene;

class TableTools {
  public:
    explicit TableTools(Scene& scene) : scene_(scene) {}

    struct Outcome {
        bool handled = false;
        std::optional<std::string> refusal;  // why the command changed nothing
    };

    // A tool command from `sender` through the player object `playerId`; not handled when `code`
    // names no tool command. Every tool command acts as its sender's player, so none can be
    // sent for another.
    Outcome Run(ConnectionId sender, NetId playerId, CommandCode code, Reader& args);

    // Host bodies, also for the host's own tests and bots.
    void SortOwnHand(NetId handId);
    void SetScore(NetId handId, std::int32_t score);
    void ScoreSettled(NetId handId, NetId through);
    void ResetScores();
    void RollDice(NetId playerId, int count, int sides);

  private:
    bool OnHost(NetId handId);

    Scene& scene_;
    std::map<NetId, std::int32_t> runStarts_;  // score of each hand when its current run of presses began
};

}  // namespace felt
