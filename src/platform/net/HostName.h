// The network name of this machine, as other devices on the network may know it.
#pragma once

#include <string>

namespace felt {

// Empty when the system cannot tell.
std::string LocalHostName();

}  // namespace felt
