/*
 * Delivers encoded broadcasts through the active network session or, without one, straight to the
 * local BroadcastReceiver. With neither, the broadcast is dropped.
 */
#include "commands/Broadcasts.h"

#include "commands/BroadcastReceiver.h"
#include "commands/CommandArguments.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/scene/Scene.h"

namespace felt {

void Broadcasts::SendEncoded(BroadcastCode code, const Writer& args) {
    NetworkSession* session = scene_.Get<NetworkSession>();
    if (session != nullptr && session->IsActive()) {
        session->SendBroadcast(through_, std::uint32_t(code), args);
        return;
    }
    if (BroadcastReceiver* receiver = scene_.Get<BroadcastReceiver>()) {
        // Reads back the bytes just written, so local delivery goes through the same decoding as
        // HandleBroadcast expects.
        Reader reader(args.Data());
        receiver->HandleBroadcast(code, reader);
    }
}

void Broadcasts::RpcPlayShuffleAnimation() { Send(BroadcastCode::RpcPlayShuffleAnimation, NoArguments{}); }

}  // namespace felt
