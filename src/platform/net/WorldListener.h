// Told by a World when objects appear and disappear, so that a host session can spawn and
// destroy them on the other phones.
#pragma once

#include "platform/net/NetworkIdentity.h"

namespace felt {

class NetworkObject;

class WorldListener {
public:
    virtual ~WorldListener() = default;
    virtual void OnSpawned(NetworkObject& object) = 0;
    virtual void OnDestroyed(NetId netId) = 0;
};

}  // namespace felt
