// What a player's fingers can do to the table on his screen, as the host judges a move another
// phone asks for. The deck offers only its top card, a hand shows its cards to its owner alone,
// a card another player is holding cannot be taken from him, a card can be given only to a
// player at the table (whose name the player board shows), and a flip needs a board card or one
// of the own hand. A move a finger could not make is refused with the reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Card;
class SceneManager;

class ReachableMoves {
public:
    // The moves of the player whose hand is `player`, on the table of `registry`.
    ReachableMoves(SceneManager& registry, NetId player) : registry_(registry), player_(player) {}

    // Each: none when a finger could make the move, else why it could not.
    std::optional<std::string> ToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) const;
    std::optional<std::string> ToBoard(std::uint32_t cardId, std::uint32_t boardId) const;
    std::optional<std::string> ToDeck(std::uint32_t cardId, std::uint32_t deckId) const;
    std::optional<std::string> Flip(std::uint32_t cardId) const;

private:
    // Whether the card can be picked up where it lies: found, and reachable in its pile.
    std::optional<std::string> PickUp(const Card* card) const;
    // Another player at the table holds it now.
    bool HeldByAnother(const Card& card) const;

    SceneManager& registry_;
    NetId player_;
};

}  // namespace felt
