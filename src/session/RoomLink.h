// The join link of the room a phone is in, as its share popup shows it: on the host, the
// machine's address on its network (or the address it listens on, when it listens on one) and
// its port, the room's name and the room code; on a phone that joined, where it joined. A friend
// who scans or clicks it joins that room.
#pragma once

#include <optional>
#include <string>

#include "session/JoinAddress.h"

namespace felt {

class CustomNetworkDiscovery;
class NetworkSession;

class RoomLink {
public:
    // None outside a room, or when no address of this machine is known.
    static std::optional<JoinAddress> Of(const NetworkSession& session, const std::string& listenAddress,
                                         const CustomNetworkDiscovery* discovery);
};

}  // namespace felt
