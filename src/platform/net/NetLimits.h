// Every limit the transport puts on a peer, in one place. Bytes from a socket are untrusted: a
// peer that breaks one of these is disconnected, and the other phones go on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace felt {

struct NetLimits {
    // Largest frame payload accepted or sent. A full 200-card table is spawned one object per
    // frame, and the largest object state is a few hundred bytes.
    std::size_t maxFrameBytes = 64 * 1024;
    // Bytes queued towards one peer before it counts as stuck and is dropped.
    std::size_t maxQueuedBytesPerPeer = 8 * 1024 * 1024;
    // Connections a host holds at once, beyond which new ones are closed at once; the room's
    // player limit is checked by the session on top of this.
    std::size_t maxConnections = 64;
    // The first frame on every connection names the protocol; a different one closes it.
    std::uint32_t protocolMagic = 0x544C4546;  // "FELT"
    std::uint32_t protocolVersion = 1;

    // Discovery datagrams taken from one UDP socket per poll, so that a flood cannot stall a
    // frame; the rest wait in the system's buffer for the next frame.
    static constexpr std::size_t kMaxDatagramsPerPoll = 64;
};

}  // namespace felt
