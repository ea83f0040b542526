// The arguments of a history command and of its broadcast: the acting player, then, where the
// entry has them, the card and the receiving player. One Serialize routine serves the sender, the
// host's relay and every phone's reader, so a relay forwards exactly what it checked.
#pragma once

#include <cstdint>

#include "commands/CommandCode.h"

namespace felt {

struct HistoryArguments {
    std::uint32_t playerId = 0;
    std::uint32_t cardId = 0;
    std::uint32_t targetId = 0;
    // How many of the three travel; fixed by the code (ArityOf), never sent.
    int arity = 1;

    // 1: player only; 2: player and card; 3: player, card and receiving player. 0: no history code.
    static int ArityOf(CommandCode code);
    static int ArityOf(BroadcastCode code);
    // The broadcast that relays a history command; only meaningful where ArityOf(code) > 0.
    static BroadcastCode BroadcastOf(CommandCode code);

    template <typename Archive>
    void Serialize(Archive& a) {
        a(playerId);
        if (arity >= 2) a(cardId);
        if (arity >= 3) a(targetId);
    }
};

}  // namespace felt
