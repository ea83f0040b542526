// What the networking layer tells an object about itself: its id, shared by every phone, and how
// this phone relates to it.
#pragma once

#include <cstdint>

namespace felt {

using NetId = std::uint32_t;
using ConnectionId = std::int32_t;

constexpr NetId kNoNetId = 0;                   // ids start at 1
constexpr ConnectionId kNoConnection = -1;
constexpr ConnectionId kHostConnection = 0;  // the host's own player

struct NetworkIdentity {
    NetId netId = kNoNetId;
    bool isServer = false;       // this phone hosts the session
    bool isClient = false;       // this phone plays (the host plays too)
    bool isLocalPlayer = false;  // the object is this phone's own player object
    ConnectionId owner = kNoConnection;  // the connection whose player object this is
};

}  // namespace felt
