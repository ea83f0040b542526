/*
 * Turns the text of a room address into its parts and back. Parse cuts from the left: the scheme,
 * the authority up to the first of / ? or #, then host and port; it gives nothing as soon as one
 * part fails. ToString joins the parts again, and WithHost copies an address with another host.
 */
#include "session/RoomUri.h"

#include <algorithm>

namespace felt {

namespace {

// Plain ASCII ranges, which unlike the cctype calls depend on no locale and accept a negative
// char.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Blanks and control characters end a URI in any text they are written in.
bool HasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and so
        // count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool ValidScheme(std::string_view scheme) {
    if (scheme.empty() || !IsAlpha(scheme.front())) return false;
    return std::all_of(scheme.begin(), scheme.end(),
                       [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; });
}

std::optional<std::uint16_t> ParsePort(std::string_view digits) {
    // Five digits at most keep the value at 99999 or below, so the sum cannot overflow; 65536 is
    // refused further down, and "00080" gives 80.
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return {};
    std::uint32_t value = 0;
    for (char c : digits) value = value * 10 + std::uint32_t(c - '0');
    if (value > 65535) return {};
    return std::uint16_t(value);
}

// Splits "host:port" or "[v6]:port" into host and port text.
bool SplitAuthority(std::string_view authority, std::string_view& host, std::string_view& port) {
    if (authority.find('@') != std::string_view::npos) return false;  // no user part in a room address
    std::size_t colon = 0;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        // For "[fe80::1]:7777" close is 8, the colon stands at 9 and the host is "fe80::1".
        if (close == std::string_view::npos || close + 1 >= authority.size() || authority[close + 1] != ':')
            return false;
        host = authority.substr(1, close - 1);
        if (!std::all_of(host.begin(), host.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; }))
            return false;
        colon = close + 1;
    } else {
        colon = authority.rfind(':');
        if (colon == std::string_view::npos) return false;
        host = authority.substr(0, colon);
        // A bare "fe80::1:7777" is refused here: nothing tells which colon starts the port.
        if (host.find_first_of(":[]") != std::string_view::npos) return false;
    }
    port = authority.substr(colon + 1);
    return !host.empty();
}

}  // namespace

std::optional<RoomUri> RoomUri::Parse(std::string_view text) {
    if (HasBlankOrControl(text)) return {};
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || !ValidScheme(text.substr(0, schemeEnd))) return {};
    const std::string_view afterScheme = text.substr(schemeEnd + 3);
    // With no path, query or fragment the search gives npos, and min puts the end at the size.
    const std::size_t authorityEnd = std::min(afterScheme.find_first_of("/?#"), afterScheme.size());
    std::string_view host, portText;
    if (!SplitAuthority(afterScheme.substr(0, authorityEnd), host, portText)) return {};
    const std::optional<std::uint16_t> port = ParsePort(portText);
    if (!port) return {};
    return RoomUri{std::string(text.substr(0, schemeEnd)), std::string(host), *port,
                   std::string(afterScheme.substr(authorityEnd))};
}

std::string RoomUri::ToString() const {
    const bool v6 = host.find(':') != std::string::npos;
    return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + rest;
}

// The new host is not checked; an IPv6 one must come without brackets, since ToString adds a pair
// to a host with a colon.
RoomUri RoomUri::WithHost(std::string newHost) const {
    RoomUri moved = *this;
    moved.host = std::move(newHost);
    return moved;
}

}  // namespace felt
