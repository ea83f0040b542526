/*
 * Answers room discovery from the network session at each call, so a change of hosting or port
 * shows at once; only the host name is fixed, at construction. The session is held by reference
 * and must outlive this object.
 */
#include "session/SessionDiscoveryTransport.h"

#include "platform/net/HostName.h"

namespace felt {

namespace {

std::string UsableHostName(std::string name) {
    // Tried inside a whole address: a name with a blank in it, for one, fails to parse.
    if (name.empty() || !RoomUri::Parse("tcp4://" + name + ":1")) return "localhost";
    return name;
}

}  // namespace

SessionDiscoveryTransport::SessionDiscoveryTransport(const NetworkSession& session)
    : SessionDiscoveryTransport(session, LocalHostName()) {}

SessionDiscoveryTransport::SessionDiscoveryTransport(const NetworkSession& session, std::string hostName)
    : session_(session), hostName_(UsableHostName(std::move(hostName))) {}

std::string SessionDiscoveryTransport::Describe() const {
    return session_.IsHost() ? "TcpTransport" : "TcpTransport (not hosting)";
}

std::optional<RoomUri> SessionDiscoveryTransport::ServerUri() const {
    const std::uint16_t port = session_.ListeningPort();
    if (!session_.IsHost() || port == 0) return {};
    return RoomUri{"tcp4", hostName_, port, ""};
}

std::int32_t SessionDiscoveryTransport::ConnectionCount() const {
    return session_.ConnectionCount();
}

}  // namespace felt
