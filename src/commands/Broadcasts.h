// Sends a broadcast from the host to every phone, its own included, through the Commands object
// of one player. The host's own view gets it at its next network poll, after the other phones'
// copies are on their way; a phone without a session runs it at once.
#pragma once

#include "commands/CommandCode.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Scene;
class Writer;

class Broadcasts {
public:
    Broadcasts(Scene& scene, NetId through) : scene_(scene), through_(through) {}

    void Send(BroadcastCode code, const Writer& args);
    void RpcPlayShuffleAnimation();

private:
    Scene& scene_;
    NetId through_;
};

}  // namespace felt
