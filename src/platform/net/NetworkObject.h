// Base of every replicated object. It carries the object's identity and the change bits of its
// synchronised fields, and turns the class's one Serialize routine into full-state writing,
// delta writing and reading, so that writer and reader cannot drift apart.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/net/NetworkIdentity.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class Reader;
class SyncSerializer;
class Writer;

class NetworkObject {
public:
    NetworkObject() = default;
    NetworkObject(const NetworkObject&) = delete;
    NetworkObject& operator=(const NetworkObject&) = delete;
    virtual ~NetworkObject() = default;

    const NetworkIdentity& Identity() const { return identity_; }
    void SetIdentity(const NetworkIdentity& identity) { identity_ = identity; }
    NetId GetNetId() const { return identity_.netId; }
    bool IsServer() const { return identity_.isServer; }
    bool IsClient() const { return identity_.isClient; }
    bool IsLocalPlayer() const { return identity_.isLocalPlayer; }

    std::uint64_t DirtyMask() const { return dirtyMask_; }
    void ClearDirty() { dirtyMask_ = 0; }

    // Every field in table order, without a mask.
    void WriteFull(Writer& writer, ConnectionId observer);
    // The change mask as a packed unsigned integer, then the changed fields in bit order.
    void WriteDelta(Writer& writer, ConnectionId observer);
    // Stores what was written by WriteFull or WriteDelta, running each changed field's reaction
    // right after storing it. False when the bytes are malformed.
    bool ReadFull(Reader& reader);
    bool ReadDelta(Reader& reader);

    // Called once, before the object's first step.
    virtual void OnStart() {}
    virtual void Step(const FrameTime&) {}
    bool Started() const { return started_; }
    void MarkStarted() { started_ = true; }

protected:
    // The class's fields in bit order; the observer lets a field be withheld from a connection.
    virtual void Serialize(SyncSerializer& serializer, ConnectionId observer) = 0;

private:
    template <typename T>
    friend class SyncVar;

    void MarkDirty(std::uint64_t bit) { dirtyMask_ |= bit; }
    bool ReactionRunning(std::uint64_t bit) const { return (runningReactions_ & bit) != 0; }
    void SetReactionRunning(std::uint64_t bit, bool running) {
        runningReactions_ = running ? (runningReactions_ | bit) : (runningReactions_ & ~bit);
    }
    bool Read(Reader& reader, bool delta);

    NetworkIdentity identity_;
    std::uint64_t dirtyMask_ = 0;
    std::uint64_t runningReactions_ = 0;
    bool started_ = false;
};

}  // namespace felt
