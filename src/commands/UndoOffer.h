// A phone's side of taking back a move: its own player's last move of a card, offered for a few
// seconds after it was sent (the Undo chip and Ctrl+Z read it), and the host's answer when it
// would not take the move back. Deck operations withdraw the offer, since they cannot be taken
// back. The host decides; this only remembers what to ask for.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Scene;

class UndoOffer {
  public:
    static constexpr double kOfferSeconds = 8;

    explicit UndoOffer(Scene& scene) : scene_(scene) {}

    // The phone's offer, made the first time it is asked for.
    static UndoOffer& Of(Scene& scene);

    // The own player has just moved or flipped the card.
    void Offer(std::uint32_t cardId);
    void Withdraw() { offered_ = false; }
    // The card whose move may be taken back at this frame's time; none when nothing is offered.
    std::optional<std::uint32_t> Offered() const;
    // Asks the host to take back the offered move, once; false when nothing is offered.
    bool TakeBack();

    // The host would not take back the move of `playerId`; heard when that is this phone's player.
    void Refused(NetId playerId);
    // Whether a refusal came since the last call.
    bool TakeRefusal();

  private:
    Scene& scene_;
    std::uint32_t cardId_ = 0;
    double offeredAt_ = 0;
    bool offered_ = false;
    bool refused_ = false;
};

}  // namespace felt
