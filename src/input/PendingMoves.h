// The cards this phone has just sent a move for (into a hand, onto the board or onto the deck).
// The host lets a card go as it moves it, so the phone must not let such a card go itself while
// the move's answer is on its way: its table still shows the card held, and a release sent now
// would reach the host after the move, for a card that may lie in another player's hand by then.
// A move the host never answers (it refused it) stops counting after kAnswerWait, and the card
// is let go as any other; a new hold of the card (a later gesture) ends the wait at once.
#pragma once

#include <cstdint>
#include <map>

namespace felt {

class PendingMoves {
  public:
    // Seconds a move's answer may take; far beyond any round trip a room is played over.
    static constexpr double kAnswerWait = 2;

    void Sent(std::uint32_t cardId, double now);
    void Held(std::uint32_t cardId) { sent_.erase(cardId); }
    // The card's move was sent less than kAnswerWait ago.
    bool Awaits(std::uint32_t cardId, double now);

  private:
    std::map<std::uint32_t, double> sent_;
};

}  // namespace felt
