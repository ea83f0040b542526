// Sends a broadcast from the host to every phone, its own included, through the Commands object
// of one player. The host's own view runs it inside the sending call, seeing the table as the
// other phones will when their copy arrives; a phone without a session runs it at once too.
#pragma once

#include "commands/CommandCode.h"
#include <utility>

#include "platform/net/ArgumentWriter.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/Writer.h"

namespace felt {

class Scene;

class Broadcasts {
public:
    Broadcasts(Scene& scene, NetId through) : scene_(scene), through_(through) {}

    // Encodes the arguments through their one definition (CommandArguments) and sends them.
    template <typename Arguments>
    void Send(BroadcastCode code, Arguments arguments) {
        Writer args;
        if (ArgumentWriter::Encode(std::move(arguments), args)) SendEncoded(code, args);
    }
    void RpcPlayShuffleAnimation();

private:
    void SendEncoded(BroadcastCode code, const Writer& args);

    Scene& scene_;
    NetId through_;
};

}  // namespace felt
