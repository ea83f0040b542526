// Fuzz entry for the saved table, a file a person or a broken disk may have changed: the input
// is a whole file, or (not starting with the magic) the sections of one, wrapped with a right
// header and checksum so that every input reaches the sections. A file either is refused whole
// with a reason, or is a table that a fresh phone either refuses whole or takes as a sound table.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "app/PhoneScene.h"
#include "catalogue/DeckBuilder.h"
#include "commands/TableInvariants.h"
#include "platform/net/Crc32.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "session/TableFile.h"
#include "session/TableKeeper.h"

namespace felt::fuzz {
namespace {

std::vector<std::uint8_t> Wrapped(std::span<const std::uint8_t> sections) {
    Writer file;
    const char magic[] = "FELTROOM";
    file.WriteBytes({reinterpret_cast<const std::uint8_t*>(magic), 8});
    file.WriteUInt32LE(TableFile::kVersion);
    file.WriteUInt32LE(std::uint32_t(sections.size()));
    file.WriteBytes(sections);
    file.WriteUInt32LE(Crc32::Of(file.Data()));
    return file.Take();
}

void Try(std::span<const std::uint8_t> bytes) {
    SavedTable table;
    std::string error;
    if (!TableFile::Decode(bytes, table, error)) {
        Check(!error.empty(), "a refused file says why");
        return;
    }
    PhoneScene phone(PhoneOptions{{}, nullptr, 1});
    phone.Manager().deckBuilder = std::make_shared<DeckBuilder>(table.room.deckDefinitionId, table.room.cardCounts);
    TableKeeper& keeper = *phone.GetScene().Get<TableKeeper>();
    if (!keeper.Restore(table, error)) {
        Check(!error.empty() && phone.GetWorld().Count() == 0, "a refused table leaves nothing behind");
        return;
    }
    Check(TableInvariants::Check(phone.GetScene()).empty(), "a restored table is sound");
    // What it saves again reads back.
    SavedTable again;
    Check(TableFile::Decode(TableFile::Encode(keeper.Capture()), again, error), "a restored table saves again");
}

}  // namespace
}  // namespace felt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    if (size >= 8 && std::memcmp(data, "FELTROOM", 8) == 0) {
        felt::fuzz::Try(input);
    } else {
        felt::fuzz::Try(input);
        felt::fuzz::Try(felt::fuzz::Wrapped(input));
    }
    return 0;
}
