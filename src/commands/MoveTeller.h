// The host's telling of the moves it applies. Every card move, flip and deck operation the host
// is about to apply reaches every history through the host's own history broadcast, sent before
// the move changes the table, so that each phone words the entry from the card as it still lies
// (and names it only where it shows its face to that phone). A phone's history command is no
// longer relayed: it is kept as the wording its player asks for his next move, and used when
// that move is one it can tell (a card dropped on the own name is "given" to oneself); a command
// that matches no move applied tells nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "commands/CommandCode.h"
#include "commands/HistoryArguments.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Card;
class Scene;

class MoveTeller {
public:
    explicit MoveTeller(Scene& scene) : scene_(scene) {}

    // Whether the history command is about a move (it is then claimed, not relayed).
    static bool TellsOfAMove(CommandCode code);
    // The player's history command, kept for his next move.
    void Claim(NetId player, CommandCode code, const HistoryArguments& arguments);
    void Forget(NetId player) { claims_.erase(player); }

    // Each before the host applies the move: sends the move's entry to every phone, if it has one.
    void ToHand(NetId player, std::uint32_t cardId, std::uint32_t handId);
    void ToBoard(NetId player, std::uint32_t cardId);
    void ToDeck(NetId player, std::uint32_t cardId);
    void Flip(NetId player, std::uint32_t cardId);
    // FlipDeck, ShuffleDeck or ResetGame: `history` is that operation's history command.
    void DeckOperation(NetId player, CommandCode history);

private:
    struct Claimed {
        CommandCode code;
        HistoryArguments arguments;
    };
    // Tells the move with the player's own wording when it is one of `alternative` and names the
    // same card and receiver, else with `usual` (none: the move has no entry).
    void Tell(NetId player, std::optional<CommandCode> usual, std::optional<CommandCode> alternative,
              std::uint32_t cardId, std::uint32_t targetId = 0);
    const Card* FindCard(std::uint32_t cardId) const;

    Scene& scene_;
    std::map<NetId, Claimed> claims_;  // at most one per player: his latest
};

}  // namespace felt
