// The network name of this machine, as other devices on the network may know it.
#pragma once

#include <string>

namespace felt {

// Empty when the system cannot tell.
std::string LocalHostName();
// The IPv4 address of this machine on its network: that of the first interface that is up and
// not the loopback one; empty when there is none.
std::string LocalNetworkAddress();

}  // namespace felt
