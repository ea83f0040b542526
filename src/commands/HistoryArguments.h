// The arguments of a history command and of its broadcast: the acting player, then, where the
// entry has them, the card and the receiving player. Both sides read and write them here, so a
// relay forwards exactly what it checked.
#pragma once

#include <cstdint>

#include "commands/CommandCode.h"

namespace felt {

class Reader;
class Writer;

struct HistoryArguments {
    std::uint32_t playerId = 0;
    std::uint32_t cardId = 0;
    std::uint32_t targetId = 0;

    // 1: player only; 2: player and card; 3: player, card and receiving player. 0: no history code.
    static int ArityOf(CommandCode code);
    static int ArityOf(BroadcastCode code);
    // The broadcast that relays a history command; only meaningful where ArityOf(code) > 0.
    static BroadcastCode BroadcastOf(CommandCode code);

    void Write(Writer& writer, int arity) const;
    bool Read(Reader& reader, int arity);
};

}  // namespace felt
