// The rules that run when a finger lets a dragged card go: into a hand (a player's name, a card of
// the own hand, or the bottom band of the screen), onto the board (refused while the shadow
// overlaps the deck) or onto the deck. Each sends the move with its history entry and sound; a
// card or hand that no longer resolves when the finger lifts is skipped.
#pragma once

#include <cstdint>
#include <optional>

#include "commands/Commands.h"
#include "input/FingerChecker.h"

namespace felt {

class Card;
class Scene;

class DropRules {
  public:
    DropRules(Scene& scene, const FingerChecker& checker) : scene_(scene), checker_(checker) {}

    bool TryAddingCardToHand(FingerTracker& finger);
    bool TryAddingCardToBoard(FingerTracker& finger);
    bool TryAddingCardToDeck(FingerTracker& finger);

    // The first finger grabbed something this phone may not drag (other than the empty deck's
    // place); such a gesture is abandoned.
    bool AbandonTest(const FingerTracker& finger) const;
    // The deck's top card as its replicated turn names it, or 0 without a deck.
    std::uint32_t TopCardByRotation() const;

  private:
    // A card to a player's name (B), or to a card of a hand (D) or the bottom band (F).
    bool TryGivingCard(const FingerTracker& finger, Commands& commands, const Card& card);
    // The deck's top card to the same places (C, E, G).
    bool TryGivingDeckCard(const FingerTracker& finger, Commands& commands);
    // The hand that owns the card under the finger, and the index behind that card.
    bool HandBehindEndCard(const FingerTracker& finger, std::uint32_t& handId, std::int32_t& index) const;
    bool ReceiverIsThere(const FingerTracker& finger) const;
    bool IsCancelledInHand(const FingerTracker& finger) const;
    void PlayMoveSoundHere() const;
    Card* FindCard(std::uint32_t id) const;

    Scene& scene_;
    const FingerChecker& checker_;
};

}  // namespace felt
