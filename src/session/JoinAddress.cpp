/*
 * Turns text typed or scanned into a host, a port and optional room details, and turns such an
 * address back into text. Parse trims the input, cuts a link into authority and query, gives the
 * query to ReadQuery and the authority to ReadAuthority, and checks the room code last. Link goes
 * the other way through HostAndPort and Escaped, whose output Unescaped reads back unchanged.
 * Parsing works on views into the caller's text, while the finished address holds its own copies.
 */
#include "session/JoinAddress.h"

#include <algorithm>

#include "ui/Wordings.h"

namespace felt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsV6(std::string_view host) {
    return host.find(':') != std::string_view::npos &&
           std::all_of(host.begin(), host.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

// An IPv4 address passes here too, being digits and dots. 253 characters is the longest a DNS name
// can be written.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.back() == '-')
        return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.'; });
}

std::optional<std::uint16_t> Port(std::string_view digits) {
    // Five digits at most keep the value below 100000, so it cannot overflow before the range
    // check: "65535" passes, "65536" and "0" do not.
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return {};
    std::uint32_t value = 0;
    for (char c : digits) value = value * 10 + std::uint32_t(c - '0');
    if (value == 0 || value > 65535) return {};
    return std::uint16_t(value);
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    // Setting bit 0x20 makes an ASCII capital small, so 'F' and 'f' both give 15. Callers must
    // have checked IsHex first.
    return (c | 0x20) - 'a' + 10;
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decoded only when both hex digits are there: "%2F" becomes '/' (2 * 16 + 15 = 47), while
        // "%2" at the end or "%zz" stays as written.
        if (text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            plain += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : text) {
        if (IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Unsigned, because a negative char would shift to a negative index into kHex. A UTF-8
            // 'é' comes out as "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

// "room=A&v=B&code=C": the three values a link may carry; others are ignored.
void ReadQuery(std::string_view query, JoinAddress& address) {
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = pair.substr(0, equals);
            // Unescaped only after the split, so a "%26" inside a value does not end it. When a
            // key is repeated, the last value wins.
            std::string value = Unescaped(pair.substr(equals + 1));
            if (key == "room") address.room = std::move(value);
            if (key == "v") address.version = std::move(value);
            if (key == "code") address.code = std::move(value);
        }
        // The last pair has no '&' after it, so end + 1 would pass the end of the view, which
        // remove_prefix does not allow.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
}

// Host and port of "host", "host:port", "[v6]", "[v6]:port" or a bare IPv6 address.
bool ReadAuthority(std::string_view authority, JoinAddress& address, std::string_view& reason) {
    // Set up front for the plain "return false" exits below; only a bad port replaces it.
    reason = Wordings::ADDRESS_NOT_UNDERSTOOD;
    std::string_view host = authority, port;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!IsV6(host) || (!after.empty() && after.front() != ':')) return false;
        hasPort = !after.empty();
        if (hasPort) port = after.substr(1);
    } else if (std::count(authority.begin(), authority.end(), ':') > 1) {
        // Several colons without brackets are all taken as address: "::1:7777" is one host, and
        // the port stays the default.
        if (!IsV6(host)) return false;
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        hasPort = true;
        if (!IsHostName(host)) return false;
    } else if (!IsHostName(host)) {
        return false;
    }
    if (hasPort) {
        // A colon with nothing after it ends here as well: "host:" is refused rather than given
        // the default port.
        const std::optional<std::uint16_t> number = Port(port);
        if (!number) {
            reason = Wordings::ADDRESS_BAD_PORT;
            return false;
        }
        address.port = *number;
    }
    address.host = std::string(host);
    return true;
}

}  // namespace

std::optional<JoinAddress> JoinAddress::Parse(std::string_view text, std::string_view& reason) {
    text = Trimmed(text);
    if (text.empty()) {
        reason = Wordings::ADDRESS_EMPTY;
        return {};
    }
    // This wording stays in `reason` even when parsing succeeds, so callers must test the returned
    // optional, not the text.
    reason = Wordings::ADDRESS_NOT_UNDERSTOOD;
    if (text.size() > kMaxLength) return {};
    JoinAddress address;
    std::string_view authority = text;
    if (IsLink(text)) {
        authority = text.substr(kLinkScheme.size());
        const std::size_t end = std::min(authority.find_first_of("/?#"), authority.size());
        const std::string_view rest = authority.substr(end);
        authority = authority.substr(0, end);
        if (const std::size_t query = rest.find('?'); query != std::string_view::npos)
            ReadQuery(rest.substr(query + 1, rest.find('#') == std::string_view::npos ? std::string_view::npos
                                                                                       : rest.find('#') - query - 1),
                      address);
    }
    if (!ReadAuthority(authority, address, reason)) return {};
    // An absent or empty code is fine, but a malformed one refuses the whole link, even when its
    // host and port are good.
    if (!address.code.empty() && !IsRoomCode(address.code)) {
        reason = Wordings::ROOM_CODE_NOT_DIGITS;
        return {};
    }
    return address;
}

std::string JoinAddress::HostAndPort() const {
    // Without the brackets, Parse would read the port as part of the IPv6 address.
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string JoinAddress::Link() const {
    std::string link = std::string(kLinkScheme) + HostAndPort() + "/";
    std::string query;
    const auto add = [&query](const char* key, const std::string& value) {
        if (value.empty()) return;
        // The first value set gets the '?', whichever it is: with no room or version, code 1234
        // gives "/?code=1234".
        query += (query.empty() ? "?" : "&") + std::string(key) + "=" + Escaped(value);
    };
    add("room", room);
    add("v", version);
    add("code", code);
    return link + query;
}

bool JoinAddress::IsRoomCode(std::string_view code) {
    return code.size() >= 4 && code.size() <= 8 && std::all_of(code.begin(), code.end(), IsDigit);
}

}  // namespace felt
