// Where a room is reached: scheme, host, port and whatever follows ("tcp4://pixel-7:7777"). A
// host announces its TCP listener this way and a joining phone connects to what it receives.
// Parsing is strict about what it needs (a scheme, a non-empty host, a port) and keeps the rest
// as written; an address without a port is refused, since nobody could connect to it. An IPv6
// host is held without its brackets and written with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace felt {

class RoomUri {
  public:
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    std::string rest;  // path, query and fragment, as written

    static std::optional<RoomUri> Parse(std::string_view text);
    std::string ToString() const;
    // The same address at another host: scheme, port and rest are kept.
    RoomUri WithHost(std::string host) const;

    bool operator==(const RoomUri&) const = default;
};

}  // namespace felt
