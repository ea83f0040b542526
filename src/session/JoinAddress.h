// Where a player asks to join a room by hand: "HOST:PORT", an IPv4 or IPv6 address ("[::1]:7777",
// or "::1" alone) or a host name, the port 7777 when none is written; or a join link
// "felt://HOST:PORT/?room=NAME&v=VERSION&code=CODE", which also names the room, its version and
// the room code to give. Text that is neither gets the wording of a one-line reason instead.
// Host names are checked letter by letter (letters, digits, '-', '.'), so nothing but an address
// reaches the resolver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace felt {

class JoinAddress {
public:
    static constexpr std::uint16_t kDefaultPort = 7777;
    static constexpr std::size_t kMaxLength = 255;
    static constexpr std::string_view kLinkScheme = "felt://";

    std::string host;  // an IPv6 address without its brackets
    std::uint16_t port = kDefaultPort;
    // From a link; empty otherwise.
    std::string room;
    std::string version;
    std::string code;

    // The address, or none with `reason` set to the wording that says what is wrong.
    static std::optional<JoinAddress> Parse(std::string_view text, std::string_view& reason);
    static bool IsLink(std::string_view text) { return text.rfind(kLinkScheme, 0) == 0; }
    // "host:port", with brackets round an IPv6 address: the form remembered and shown.
    std::string HostAndPort() const;
    // The join link of this address (room, version and code only where set), escaped.
    std::string Link() const;
    // A room code: 4 to 8 digits.
    static bool IsRoomCode(std::string_view code);
};

}  // namespace felt
