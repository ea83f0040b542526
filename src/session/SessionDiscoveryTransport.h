// The network session's TCP transport as room discovery sees it: while the session hosts, it is
// reached at "tcp4://<this machine's name>:<listening port>" and holds the session's connections.
// A machine name that cannot stand in an address is replaced by "localhost"; receivers put the
// sender's address there anyway.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/NetworkSession.h"
#include "session/DiscoveryTransport.h"

namespace felt {

class SessionDiscoveryTransport : public DiscoveryTransport {
  public:
    explicit SessionDiscoveryTransport(const NetworkSession& session);
    SessionDiscoveryTransport(const NetworkSession& session, std::string hostName);

    std::string Describe() const override;
    std::optional<RoomUri> ServerUri() const override;
    std::int32_t ConnectionCount() const override;
    std::int32_t WatcherCount() const override { return session_.WatcherCount(); }
    bool WatchersAllowed() const override { return session_.WatchersAllowed(); }

  private:
    const NetworkSession& session_;
    std::string hostName_;
};

}  // namespace felt
