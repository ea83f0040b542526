// How often a player may shuffle, sort, reset or turn over the deck: at most twice in any
// second. Each of them rewrites the whole deck on every phone, and no player's fingers reach the
// deck menu faster; one asked for beyond that is ignored, not kept for later, so a storm of them
// costs the table what two a second cost. The time is passed in, in seconds.
#pragma once

#include <array>
#include <map>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class DeckPace {
public:
    static constexpr int kPerSecond = 2;

    // True, counting it, when the player may operate the deck at `now`.
    bool Admit(NetId player, double now);
    void Forget(NetId player) { last_.erase(player); }

private:
    // The times of the player's last operations admitted, oldest first.
    using Recent = std::array<double, kPerSecond>;
    std::map<NetId, Recent> last_;
};

}  // namespace felt
