// The host's sort of one player's hand: by suit then rank, or, when the hand already lies that
// way, by rank then suit, so that pressing sort again switches between the two. The host knows
// every card, so a phone never needs to see a face it may not see; only the hand's chain changes,
// through the same moves a drop within the hand makes, so every phone sees the same count and the
// identities stay where they were.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Card;
class CardMoves;
class Hand;
class Scene;

class HandSort {
  public:
    enum class Order { SuitThenRank, RankThenSuit };

    HandSort(Scene& scene, CardMoves& moves) : scene_(scene), moves_(moves) {}

    // Sorts the hand in the order that the press asks for; returns the order it now lies in.
    Order SortHand(NetId handId);

  private:
    struct Key {
        int suit = 0;
        int rank = 0;
        int definition = 0;
        int copy = 0;  // the initial index, which keeps copies of one card apart
    };

    Key KeyOf(const Card& card) const;
    static bool Before(const Key& a, const Key& b, Order order);
    // Puts the cards in that order, the first at gap 0; a card already in place is not moved.
    void Arrange(Hand& hand, const std::vector<NetId>& order);

    Scene& scene_;
    CardMoves& moves_;
};

}  // namespace felt
