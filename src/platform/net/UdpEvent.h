// What a UDP socket reports at a poll: a datagram with its sender, or the error that ended one
// receive (the socket keeps receiving from the next poll on).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/UdpEndpoint.h"

namespace felt {

struct UdpEvent {
    enum class Kind { Datagram, Error };

    Kind kind = Kind::Datagram;
    UdpEndpoint from;                 // Datagram only
    std::vector<std::uint8_t> bytes;  // Datagram only
    std::string error;                // Error only
};

}  // namespace felt
