/*
 * Builds a join link from the session's current state; a joined phone leaves the room name empty,
 * so the link omits it.
 */
#include "session/RoomLink.h"

#include "platform/net/HostName.h"
#include "platform/net/NetworkSession.h"
#include "session/CustomNetworkDiscovery.h"
#include "table/Constants.h"

namespace felt {

std::optional<JoinAddress> RoomLink::Of(const NetworkSession& session, const std::string& listenAddress,
                                        const CustomNetworkDiscovery* discovery) {
    if (!session.IsActive()) return std::nullopt;
    JoinAddress link;
    link.version = std::string(Constants::APP_VERSION);
    link.code = session.RoomCode();
    if (session.IsHost()) {
        // Wildcard addresses mean "every interface" and cannot be dialled from another phone, so
        // the machine's own address takes their place, or its name when that is empty.
        const bool everywhere = listenAddress.empty() || listenAddress == "0.0.0.0" || listenAddress == "::";
        link.host = everywhere ? LocalNetworkAddress() : listenAddress;
        if (link.host.empty()) link.host = LocalHostName();
        link.port = session.ListeningPort();
        if (discovery != nullptr) link.room = discovery->roomName;
    } else {
        link.host = session.ServerHost();
        link.port = session.ServerPort();
    }
    if (link.host.empty() || link.port == 0) return std::nullopt;
    return link;
}

}  // namespace felt
