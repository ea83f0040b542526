// Fuzz entry for the state a host sends: the input's first byte picks an object of the client's
// table and whether the rest is its full state or a delta; the client reads it and steps its table
// for a few frames. A hostile host must not crash a phone, hang it or make it touch freed memory.
// A full state that reads must write again and read back to the same bytes.
#include <cstdint>
#include <vector>

#include "FuzzTable.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt::fuzz {
namespace {

FuzzTable& Table() {
    static FuzzTable table;
    return table;
}

void CheckFullStateRoundTrip(NetworkObject& object) {
    Writer once;
    object.WriteFull(once, 1);
    Reader reader(once.Data());
    Check(object.ReadFull(reader) && reader.AtEnd(), "a full state written reads back whole");
    Writer twice;
    object.WriteFull(twice, 1);
    Check(twice.Data() == once.Data(), "a full state read back writes the same bytes");
}

}  // namespace
}  // namespace felt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace felt;
    if (size == 0) return 0;
    fuzz::FuzzTable& table = fuzz::Table();
    const std::vector<NetId> ids = table.Ids();
    NetworkObject& object = table.CopyOf(ids[(data[0] >> 1) % ids.size()]);
    const bool full = (data[0] & 1) != 0;
    Reader reader(std::span<const std::uint8_t>(data + 1, size - 1));
    const bool read = full ? object.ReadFull(reader) : object.ReadDelta(reader);
    if (read && full) fuzz::CheckFullStateRoundTrip(object);
    table.StepClient(3);
    return 0;
}
