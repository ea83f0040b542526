// The settings of room discovery, one set per phone: where hosts listen, how often a search asks,
// the handshake that tells this program's datagrams from anyone else's, and where requests go.
// The defaults are those of real play; tests and headless runs override them (a loopback
// broadcast address and ports of their own).
#pragma once

#include <cstdint>
#include <string>

namespace felt {

struct DiscoverySettings {
    // "FELTDISC" on the wire (little-endian); every copy of the program must use the same value.
    static constexpr std::int64_t kDefaultHandshake = 0x43534944544C4546;

    std::uint16_t port = 47777;    // UDP port of the hosts' listeners; 0 takes a free one
    float requestInterval = 3.0f;  // seconds between two requests of a search
    std::int64_t handshake = kDefaultHandshake;
    std::string broadcastAddress = "255.255.255.255";
    std::string listenAddress = "0.0.0.0";  // broadcasts reach only sockets bound to any address
    // Answers a host sends per second to one requesting address, and in all.
    int answersPerSource = 4;
    int answersPerSecond = 64;
};

}  // namespace felt
