// What the transport reports at a poll: a peer ready to talk (its protocol checked), a message
// from it, or its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

struct TransportEvent {
    enum class Kind { Connected, Message, Disconnected };

    Kind kind = Kind::Message;
    ConnectionId connection = kNoConnection;
    std::vector<std::uint8_t> payload;  // Message only
    std::string reason;                 // Disconnected only
    bool requested = false;             // Disconnected by this phone's own request
};

}  // namespace felt
