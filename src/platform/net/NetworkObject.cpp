#include "platform/net/NetworkObject.h"

#include "platform/net/Reader.h"
#include "platform/net/SyncSerializer.h"
#include "platform/net/Writer.h"

namespace felt {

void NetworkObject::WriteFull(Writer& writer, ConnectionId observer) {
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteFull, ~std::uint64_t{0});
    Serialize(serializer, observer);
}

void NetworkObject::WriteDelta(Writer& writer, ConnectionId observer) {
    writer.WritePackedUInt64(dirtyMask_);
    SyncSerializer serializer(writer, SyncSerializer::Mode::WriteDelta, dirtyMask_);
    Serialize(serializer, observer);
}

bool NetworkObject::ReadFull(Reader& reader) { return Read(reader, false); }

bool NetworkObject::ReadDelta(Reader& reader) { return Read(reader, true); }

bool NetworkObject::Read(Reader& reader, bool delta) {
    std::uint64_t mask = ~std::uint64_t{0};
    if (delta && !reader.ReadPackedUInt64(mask)) return false;
    SyncSerializer serializer(reader, mask);
    Serialize(serializer, kNoConnection);
    if (!serializer.Ok()) return false;
    return !delta || (mask & ~serializer.VisitedBits()) == 0;
}

}  // namespace felt
