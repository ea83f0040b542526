// The host's three card moves (into a hand at a gap, onto the top of the deck, onto the board)
// and the holding of a card by a player's finger. A move takes the card out of whatever chain
// holds it and links it into the target's, converting its turn when it enters or leaves the deck
// so that it keeps the side it showed. Moves write replicated fields only, so every phone follows
// by replication. Ids that name nothing, or a scene that is not the host, leave the table as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commands/ChainLinks.h"
#include "commands/PileFields.h"
#include "platform/math/Vec3.h"

namespace felt {

class Card;
class Deck;
class Hand;
class Scene;
class SceneManager;

class CardMoves {
  public:
    explicit CardMoves(Scene& scene) : scene_(scene) {}

    // `index` is a gap of the hand before the move: 0 before its first card, its size after the
    // last. Gaps beyond the ends put the card at that end.
    void AddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index);
    void AddCardToDeck(std::uint32_t cardId, std::uint32_t deckId);
    // At (xyr.x, xyr.y), turned xyr.z degrees about the table's normal, above every board card. The
    // place is kept within the board; a place that is not a number moves nothing.
    void AddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr);
    // The first hand to take a card keeps it until it lets go or the card is moved.
    void SetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged);

  private:
    // What a move reads before it writes anything.
    struct MoveStart {
        Card* card = nullptr;
        ChainLinks::Neighbours around;
        std::string oldOwnerType;
        std::uint32_t oldOwnerId = 0;
        bool fromDeck = false;
    };

    SceneManager* Registry() const;
    bool CommonStart(std::uint32_t cardId, MoveStart& start) const;
    // The pile the card leaves; none when it had none or its hand has left the game.
    std::optional<PileFields> OldPile(const MoveStart& start) const;
    void UnlinkFromOldPile(const MoveStart& start) const;
    // Rewrites the card's turn so that it keeps its side when it enters or leaves `deck`.
    static void ConvertFacing(Card& card, const Deck& deck);
    static int AdjustedGap(const MoveStart& start, const Hand& hand, std::int32_t index);
    void LinkIntoHand(Card& card, Hand& hand, int gap) const;

    Scene& scene_;
};

}  // namespace felt
