/*
 * Asks asio for the machine's name and the system's interface list for its IPv4 address; both
 * functions turn a failure into an empty string.
 */
#include "platform/net/HostName.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <asio.hpp>

namespace felt {

std::string LocalHostName() {
    asio::error_code ec;
    std::string name = asio::ip::host_name(ec);
    return ec ? std::string{} : name;
}

std::string LocalNetworkAddress() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return {};
    std::string found;
    // Finding an address ends the loop through its condition, not a return, so the list is still
    // freed below.
    for (const ifaddrs* i = interfaces; i != nullptr && found.empty(); i = i->ifa_next) {
        // An interface may have no address, and the cast below holds only for AF_INET.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
        if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) found = text;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace felt
