// What room discovery needs to know of the transport a host announces: where other phones
// connect and how many connections the host holds. Kept this small so that discovery does not
// depend on a concrete session, and tests can stand in for one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/RoomUri.h"

namespace felt {

class DiscoveryTransport {
  public:
    virtual ~DiscoveryTransport() = default;

    // How the transport is named in logs.
    virtual std::string Describe() const = 0;
    // The address other phones connect to; none when the transport cannot tell (it does not listen).
    virtual std::optional<RoomUri> ServerUri() const = 0;
    // Connections the host's server holds, its own included.
    virtual std::int32_t ConnectionCount() const = 0;
    // Phones watching the room, and whether it takes any.
    virtual std::int32_t WatcherCount() const { return 0; }
    virtual bool WatchersAllowed() const { return false; }
};

}  // namespace felt
