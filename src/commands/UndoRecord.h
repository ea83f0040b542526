// The host's memory of each player's last own move, for taking it back. A move of a card by a
// player (into a hand, onto the deck or the board, a flip) is remembered with where the card lay
// before and after it; the next move of that player replaces it, a move of that card by anyone
// else or a deck operation that stirs the deck forgets it, and a deck operation of his own leaves
// him nothing to take back (a shuffle taken back would be a shuffle re-rolled). Taking back is
// safe only while the card is where the move left it, nobody holds it and nothing lies on it;
// then the card goes back to its old pile, neighbours, place and turns, and the record is spent.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "commands/CardPlace.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Card;
class Scene;
class TableContext;
struct PileFields;

class UndoRecord {
  public:
    struct Move {
        std::uint32_t cardId = 0;
        CardPlace before;
        CardPlace after;
    };
    enum class Outcome { TakenBack, NoSuchMove, MovedSince, Held, Covered };

    explicit UndoRecord(Scene& scene) : scene_(scene) {}

    // The host scene's record, made the first time it is asked for.
    static UndoRecord& Of(Scene& scene);

    // Where the card lies before a player's move; none when there is no such card.
    std::optional<CardPlace> Before(std::uint32_t cardId) const;
    // After the move: remembered as the player's last move unless it changed nothing.
    void Moved(NetId player, std::uint32_t cardId, const std::optional<CardPlace>& before);
    // A deck operation by `player`: his last move is no longer the last, and the cards in the
    // deck have been stirred, so no one takes one of them back.
    void DeckOperation(NetId player);
    // The player did something that cannot be taken back (his hand sorted): his move before it
    // is no longer his last.
    void Forget(NetId player) { last_.erase(player); }
    // Every card went back to the deck.
    void ForgetAll() { last_.clear(); }
    const Move* LastOf(NetId player) const;

    // Takes back the player's last move, which must be of `cardId`, when it is still safe.
    Outcome TakeBack(NetId player, std::uint32_t cardId);

  private:
    TableContext* Registry() const;
    Outcome Check(const Move& move, Card& card) const;
    bool IsCovered(const Card& card) const;
    void PutBack(Card& card, const CardPlace& before) const;
    void LinkAt(Card& card, PileFields pile, const CardPlace& before) const;

    Scene& scene_;
    std::map<NetId, Move> last_;
};

}  // namespace felt
