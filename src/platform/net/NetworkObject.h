// Base of every replicated object. It carries the object's identity and the change bits of its
// synchronised fields, and turns the class's one Serialize routine into full-state writing,
// delta writing and reading, so that writer and reader cannot drift apart.
// A class may withhold fields from an observer (WithheldFields): the host then sends that
// connection blanks in their place, and remembers, per connection, which fields it holds only as
// blanks. A delta for an observer carries the changed fields it may see, the fields it may now see
// (their values) and the fields it may no longer see (their blanks), never a field it could not
// see before and still cannot: a change it may not see does not even set its bit.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
    // After a flush: no change is news any more, nor is anything sent ahead of the delta.
    void ClearDirty();

    // The fields the observer may not see at present; only the host's objects withhold any.
    virtual std::uint64_t WithheldFields(ConnectionId /*observer*/) const { return 0; }
    // WithheldFields of each observer at once, into `masks` (one per observer): a class whose
    // answer takes look-ups common to every observer makes them once.
    virtual void WithheldFieldsFor(std::span<const ConnectionId> observers, std::span<std::uint64_t> masks) const;

    // Every field in table order, without a mask; withheld fields as blanks.
    void WriteFull(Writer& writer, ConnectionId observer);
    // Every field in table order with nothing withheld, whoever may see what: the state a saved
    // table keeps, read back by ReadFull.
    void WriteWhole(Writer& writer);
    // The full state of a spawn on the observer's phone, which from now on holds its blanks.
    void WriteSpawn(Writer& writer, ConnectionId observer);
    // The change mask as a packed unsigned integer, then its fields in bit order (see above).
    // False when the mask is empty. `withheld`: WithheldFields(observer), when already known.
    bool WriteDelta(Writer& writer, ConnectionId observer);
    bool WriteDelta(Writer& writer, ConnectionId observer, std::uint64_t withheld);
    // Whether WriteDelta would have anything for the observer.
    bool HasDeltaFor(ConnectionId observer) const;
    bool HasDeltaFor(ConnectionId observer, std::uint64_t withheld) const;
    // A delta of only the fields that the observer holds as blanks and may now see; false (and
    // nothing written) when there are none.
    bool WriteReveal(Writer& writer, ConnectionId observer, std::uint64_t withheld);
    bool HasRevealFor(ConnectionId observer, std::uint64_t withheld) const;
    // The connection is gone: what it held no longer matters.
    void ForgetObserver(ConnectionId observer);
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
    void WriteMasked(Writer& writer, ConnectionId observer, std::uint64_t mask, std::uint64_t withheld);

    // An observer that holds some fields as blanks, or was sent some values ahead of this
    // flush's delta. An observer without a record holds every field.
    struct Observer {
        ConnectionId connection;
        std::uint64_t blanks = 0;
        std::uint64_t revealed = 0;  // sent by WriteReveal in this flush
    };
    const Observer* FindObserver(ConnectionId connection) const;
    void Remember(ConnectionId connection, std::uint64_t blanks, std::uint64_t revealed);
    std::uint64_t DeltaMask(ConnectionId observer, std::uint64_t withheld) const;

    NetworkIdentity identity_;
    std::vector<Observer> observers_;
    std::uint64_t dirtyMask_ = 0;
    std::uint64_t runningReactions_ = 0;
    bool started_ = false;
};

}  // namespace felt
