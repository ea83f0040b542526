/*
 * Turns one object's Serialize routine into full states, per-observer deltas and reads. Writing a
 * spawn records which fields that observer got as blanks. Later deltas compare this record with
 * what is withheld now, so a change of sight is sent even when no value changed. Within a flush,
 * reveals go before the delta, and ClearDirty comes after the deltas of all observers, because
 * they share one dirty mask.
 */
#include "platform/net/NetworkObject.h"

#include <algorithm>

#include "platform/net/Reader.h"
#include "platform/net/SyncSerializer.h"
#include "platform/net/Writer.h"

namespace felt {

void NetworkObject::ClearDirty() {
    dirtyMask_ = 0;
    for (Observer& observer : observers_) observer.revealed = 0;
    // Records with blanks outlive the flush, since the next delta needs them to notice a field
    // coming into sight.
    std::erase_if(observers_, [](const Observer& o) { return o.blanks == 0; });
}

void NetworkObject::WithheldFieldsFor(std::span<const ConnectionId> observers, std::span<std::uint64_t> masks) const {
    for (std::size_t i = 0; i < observers.size() && i < masks.size(); ++i) masks[i] = WithheldFields(observers[i]);
}

void NetworkObject::WriteFull(Writer& writer, ConnectionId observer) {
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteFull, ~std::uint64_t{0}, WithheldFields(observer));
    Serialize(serializer, observer);
}

// Leaves the observer records alone, so saving a table does not disturb later deltas.
void NetworkObject::WriteWhole(Writer& writer) {
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteFull, ~std::uint64_t{0}, 0);
    Serialize(serializer, kNoConnection);
}

void NetworkObject::WriteSpawn(Writer& writer, ConnectionId observer) {
    const std::uint64_t withheld = WithheldFields(observer);
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteFull, ~std::uint64_t{0}, withheld);
    Serialize(serializer, observer);
    Remember(observer, withheld, 0);
}

// With dirty 0110, withheld 0010, blanks 0001 and nothing revealed, the first part gives 0100 and
// the second 0011. The mask 0111 then carries bit 0 as a value, bit 1 as a blank and bit 2 as a
// change.
std::uint64_t NetworkObject::DeltaMask(ConnectionId observer, std::uint64_t withheld) const {
    const Observer* known = FindObserver(observer);
    const std::uint64_t blanks = known ? known->blanks : 0;
    const std::uint64_t revealed = known ? known->revealed : 0;
    // Changes it may see, and every field whose sight it gained or lost; what went out ahead of
    // this delta in the same flush is not sent twice.
    return (dirtyMask_ & ~withheld & ~revealed) | (blanks ^ withheld);
}

bool NetworkObject::HasDeltaFor(ConnectionId observer) const { return HasDeltaFor(observer, WithheldFields(observer)); }

bool NetworkObject::HasDeltaFor(ConnectionId observer, std::uint64_t withheld) const {
    return DeltaMask(observer, withheld) != 0;
}

bool NetworkObject::WriteDelta(Writer& writer, ConnectionId observer) {
    return WriteDelta(writer, observer, WithheldFields(observer));
}

bool NetworkObject::WriteDelta(Writer& writer, ConnectionId observer, std::uint64_t withheld) {
    // Must be worked out before Remember replaces the record it compares against.
    const std::uint64_t mask = DeltaMask(observer, withheld);
    Remember(observer, withheld, 0);
    // An empty mask is still written, so a caller that gets false has bytes to discard.
    WriteMasked(writer, observer, mask, withheld);
    return mask != 0;
}

bool NetworkObject::WriteReveal(Writer& writer, ConnectionId observer, std::uint64_t withheld) {
    const Observer* known = FindObserver(observer);
    if (known == nullptr || known->blanks == 0) return false;
    const std::uint64_t revealed = known->blanks & ~withheld;
    if (revealed == 0) return false;
    // Only blanks still withheld stay on record. Fields newly withheld are left out, so the
    // following delta still finds them and sends their blanks. `known` points into observers_,
    // which this call changes, so it must not be used afterwards.
    Remember(observer, known->blanks & withheld, known->revealed | revealed);
    WriteMasked(writer, observer, revealed, withheld);
    return true;
}

bool NetworkObject::HasRevealFor(ConnectionId observer, std::uint64_t withheld) const {
    const Observer* known = FindObserver(observer);
    return known != nullptr && (known->blanks & ~withheld) != 0;
}

void NetworkObject::WriteMasked(Writer& writer, ConnectionId observer, std::uint64_t mask, std::uint64_t withheld) {
    writer.WritePackedUInt64(mask);
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteDelta, mask, withheld);
    Serialize(serializer, observer);
}

const NetworkObject::Observer* NetworkObject::FindObserver(ConnectionId connection) const {
    const auto it = std::find_if(observers_.begin(), observers_.end(),
                                 [connection](const Observer& o) { return o.connection == connection; });
    return it == observers_.end() ? nullptr : &*it;
}

void NetworkObject::Remember(ConnectionId connection, std::uint64_t blanks, std::uint64_t revealed) {
    ForgetObserver(connection);
    // Most objects withhold nothing from most observers: those need no record at all.
    if (blanks != 0 || revealed != 0) observers_.push_back({connection, blanks, revealed});
}

void NetworkObject::ForgetObserver(ConnectionId observer) {
    std::erase_if(observers_, [observer](const Observer& o) { return o.connection == observer; });
}

bool NetworkObject::ReadFull(Reader& reader) { return Read(reader, false); }

bool NetworkObject::ReadDelta(Reader& reader) { return Read(reader, true); }

// Fields are stored as they are read, so a failure can leave the object partly updated.
bool NetworkObject::Read(Reader& reader, bool delta) {
    std::uint64_t mask = ~std::uint64_t{0};
    if (delta && !reader.ReadPackedUInt64(mask)) return false;
    SyncSerializer serializer(reader, mask);
    Serialize(serializer, kNoConnection);
    if (!serializer.Ok()) return false;
    // A delta bit that no field of the class visited means malformed bytes. A full read sets all
    // 64 bits, so this check would not fit it.
    return !delta || (mask & ~serializer.VisitedBits()) == 0;
}

}  // namespace felt
