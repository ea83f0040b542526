// An IPv4 address and UDP port as text and number, so that code outside the network layer can
// name where a datagram came from or goes to without knowing the socket library.
#pragma once

#include <cstdint>
#include <string>

namespace felt {

struct UdpEndpoint {
    std::string address;  // dotted IPv4 text, "127.0.0.1"
    std::uint16_t port = 0;

    std::string ToString() const { return address + ":" + std::to_string(port); }
    bool operator==(const UdpEndpoint&) const = default;
};

}  // namespace felt
