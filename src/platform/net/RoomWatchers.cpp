/*
 * Keeps the set of watching connections and whether watching is allowed, and passes both on with
 * the player limit. A change to either clears told_, and Tell sets it again. Read must take the
 * fields in the order Tell writes them.
 */
#include "platform/net/RoomWatchers.h"

#include <algorithm>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

void RoomWatchers::Add(ConnectionId connection) {
    phones_.insert(connection);
    told_ = false;
}

void RoomWatchers::Remove(ConnectionId connection) {
    if (phones_.erase(connection) != 0) told_ = false;
}

void RoomWatchers::Clear() {
    phones_.clear();
    told_ = false;
}

void RoomWatchers::SetAllowed(bool allowed) {
    if (allowed == allowed_) return;
    allowed_ = allowed;
    told_ = false;
}

void RoomWatchers::Tell(Writer& message, int playerLimit) {
    message.WritePackedUInt32(std::uint32_t(phones_.size()));
    message.WriteBool(allowed_);
    // Without the floor, -1 would go out as 4294967295.
    message.WritePackedUInt32(std::uint32_t(std::max(playerLimit, 0)));
    told_ = true;
}

bool RoomWatchers::Read(Reader& reader, Told& told) {
    constexpr std::uint32_t kMost = 1000;
    std::uint32_t watchers = 0, limit = 0;
    bool allowed = false;
    if (!reader.ReadPackedUInt32(watchers) || !reader.ReadBool(allowed) || !reader.ReadPackedUInt32(limit)) return false;
    // Capped while still unsigned, so a huge count cannot turn negative as an int: 5000 becomes
    // 1000.
    told = {int(std::min(watchers, kMost)), allowed, int(std::min(limit, kMost))};
    return true;
}

}  // namespace felt
