// What the transport reports at a poll: a peer ready to talk (its protocol checked), a message
// from it, its end, or a connection it turned away before it became a peer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

struct TransportEvent {
    enum class Kind { Connected, Message, Disconnected, Refused };

    Kind kind = Kind::Message;
    ConnectionId connection = kNoConnection;
    std::vector<std::uint8_t> payload;  // Message only
    std::string reason;                 // Disconnected and Refused
    bool requested = false;             // Disconnected by this phone's own request
    std::string address;                // Refused: where the connection came from; empty for the
                                        // summary of the attempts turned away at the door
};

}  // namespace felt
