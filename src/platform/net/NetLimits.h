// Every limit the transport and the session put on a peer, in one place. Bytes from a socket are
// untrusted: a peer that breaks one of these is slowed or disconnected, and the other phones go on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace felt {

struct NetLimits {
    // Largest frame payload accepted or sent, and largest batch of spawns once expanded. A full
    // 200-card table reaches a joining phone as a few deflated batches of spawns, and the largest
    // object state is a few hundred bytes.
    std::size_t maxFrameBytes = 64 * 1024;
    // Memory held for bytes queued towards one peer (frame headers and buffer slack included)
    // before it counts as stuck and is dropped.
    std::size_t maxQueuedBytesPerPeer = 8 * 1024 * 1024;
    // A peer that leaves more than this unread, or more than what it was sent in the last
    // `maxUnreadSeconds` if that is larger, does not read and is dropped as a lost one: a phone
    // that keeps up with a busy table never lags that far behind it.
    std::size_t maxUnreadBytes = 1024 * 1024;
    float maxUnreadSeconds = 10;

    // What one poll takes from one peer; the rest waits in the system's buffer, so a peer that
    // sends as fast as it can neither stalls a frame nor grows this phone's memory. A join of a
    // full table (about 220 frames) fits in one poll.
    std::size_t maxFramesPerPoll = 512;
    std::size_t maxBytesPerPoll = 1024 * 1024;

    // Connections a host holds at once that have agreed on the protocol, beyond which new ones
    // are closed at once; the room's player limit is checked by the session on top of this.
    std::size_t maxConnections = 64;
    // Connections that have not sent their hello yet, held apart from the others. When a new
    // one would pass this, the oldest waiting one is closed, so silent sockets cannot keep a
    // real phone out.
    std::size_t maxPendingConnections = 16;
    // Connections accepted per poll; the rest wait in the system's backlog for the next frame.
    std::size_t maxAcceptsPerPoll = 32;
    // Connection attempts one address may make in any second; beyond them a connection is closed
    // as it comes, before its hello is read. A phone joins once and comes back now and then.
    int connectionAttemptsPerSecond = 5;
    // Such attempts closed per poll, on top of those accepted: a storm from one address costs a
    // frame a bounded time, and the phones of other addresses behind it in the backlog still
    // come in within a frame or two.
    std::size_t maxRefusalsPerPoll = 256;
    // Seconds a connection may take to send its hello, and a connected phone to ask for its player.
    float helloTimeout = 3.0f;

    // Seconds without any frame from a peer after which it counts as lost. Both sides send a
    // heartbeat several times within that time, so only a frozen or vanished peer reaches it.
    float peerTimeout = 10.0f;
    float HeartbeatInterval() const { return peerTimeout / 4; }

    // Messages a player may send per second, and the burst it may send at once. A dragging phone
    // sends a hold every frame, for every finger, and its moves on top; this is several times that.
    float commandsPerSecond = 600.0f;
    float commandBurst = 600.0f;

    // The first frame on every connection names the protocol; a different one closes it.
    std::uint32_t protocolMagic = 0x544C4546;  // "FELT"
    std::uint32_t protocolVersion = 8;
    // Seconds a player whose connection was lost keeps his seat and his cards for his phone to
    // come back with the same device token; 0 lets him leave at once.
    float seatGrace = 90;
    // Phones that watch a room without a seat, on top of its players: they hold no hand and
    // play nothing, but each is sent the whole table as a player is.
    std::size_t maxWatchers = 16;
    // A device token is at most this long; a longer one is a malformed join.
    std::size_t maxTokenLength = 64;

    // Discovery datagrams taken from one UDP socket per poll, so that a flood cannot stall a
    // frame; the rest wait in the system's buffer for the next frame.
    static constexpr std::size_t kMaxDatagramsPerPoll = 64;
};

}  // namespace felt
