// The line that tells a player why his session ended (the host closed the room, the room is full,
// the code is wrong, ...), in his language. The disconnected screen shows it and a headless phone
// prints it in English.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/Farewell.h"

namespace felt {

class NetworkSession;

class FarewellWording {
public:
    // `players` and `limit` fill a full room's line.
    static std::string Say(Farewell why, int players, int limit, std::string_view language);
    // The line for how this client's last session ended.
    static std::string Say(const NetworkSession& session, std::string_view language);
};

}  // namespace felt
