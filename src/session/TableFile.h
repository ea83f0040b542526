// The saved table on disk, a format of our own: the magic "FELTROOM", a version, the length of
// what follows, then sections (each a tag and a length before its bytes: room, objects, seats,
// history, watchers), and last the CRC-32 of everything before it. A file cut short, damaged, of another
// version or not ours at all is refused whole, with one line saying why; nothing of it is used.
// A section this version does not know is skipped, so a later one can add its own.
// The file is written as the preferences are (PreferenceFile: a temporary file in the same folder,
// flushed to the disk, renamed over the old one), readable by its owner only: it holds every
// hidden card.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "session/SavedTable.h"

namespace felt {

class TableFile {
  public:
    static constexpr std::uint32_t kVersion = 1;
    // Far above a full table (a few tens of kilobytes); anything larger is not ours.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    static std::vector<std::uint8_t> Encode(const SavedTable& table);
    // False with `error` (one line) when the bytes are not a whole saved table of this version.
    static bool Decode(std::span<const std::uint8_t> bytes, SavedTable& table, std::string& error);

    // False with `error` naming the file and the reason; a missing file says so too.
    static bool Read(const std::filesystem::path& file, SavedTable& table, std::string& error);

    // $XDG_STATE_HOME/felt/rooms, or ~/.local/state/felt/rooms when it is unset or not absolute;
    // empty when neither it nor $HOME says where.
    static std::filesystem::path DefaultFolder();
    // The file of a room hosted on `port` in that folder.
    static std::filesystem::path DefaultFile(std::uint16_t port);
    // The saved room most recently written in the folder, if any (empty otherwise).
    static std::filesystem::path Newest(const std::filesystem::path& folder);
};

}  // namespace felt
