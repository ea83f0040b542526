/*
 * Turns a SavedTable into one checksummed block of bytes and back, and finds the files such blocks
 * live in. Encode packs each part of the table into its own tagged section, then wraps them in a
 * header and a trailing checksum; Decode checks the wrapping from the outside in before it reads a
 * section. Each section writer has a reader that must take the same fields in the same order,
 * since the bytes carry no field names. Read adds the file access and error wording around Decode,
 * while the folder functions only work out paths.
 */
#include "session/TableFile.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include "platform/net/Crc32.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/prefs/PreferenceFile.h"

namespace felt {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'F', 'E', 'L', 'T', 'R', 'O', 'O', 'M'};
// Magic, version and length: 8 + 4 + 4 = 16 bytes. With the 4 of the checksum, no file under 20
// bytes can be whole.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + 4;
constexpr std::size_t kChecksumBytes = 4;
constexpr const char* kExtension = ".felt-room";

// A file written before watchers came has no Watchers section: its room takes them, the default.
enum class Section : std::uint32_t { Room = 1, Objects = 2, Seats = 3, History = 4, Watchers = 5 };

// Bounds on what a section may claim before anything is allocated for it.
constexpr std::size_t kMaxObjects = 4096;
constexpr std::size_t kMaxSeats = 64;
constexpr std::size_t kMaxHistory = 4096;
constexpr std::size_t kMaxCounts = 4096;

// The length goes before the bytes, so the body has to be finished first. That length is what lets
// Decode step over a tag it does not know.
void AddSection(Writer& out, Section tag, const Writer& body) {
    out.WritePackedUInt32(std::uint32_t(tag));
    out.WritePackedUInt32(std::uint32_t(body.Size()));
    out.WriteBytes(body.Data());
}

Writer RoomSection(const SavedRoom& room) {
    Writer w;
    w.WriteString(room.name);
    w.WritePackedInt32(room.playerLimit);
    w.WriteString(room.deckDefinitionId);
    // The flag keeps "no counts given" apart from a list of counts that is empty; ReadRoom
    // restores the same difference.
    w.WriteBool(room.cardCounts.has_value());
    if (room.cardCounts) {
        w.WritePackedUInt32(std::uint32_t(room.cardCounts->size()));
        for (std::int32_t count : *room.cardCounts) w.WritePackedInt32(count);
    }
    w.WritePackedUInt32(room.port);
    w.WriteInt64LE(room.savedAt);
    w.WriteString(room.roomCode);
    return w;
}

Writer ObjectsSection(const SavedTable& table) {
    Writer w;
    w.WritePackedUInt32(table.lastId);
    w.WritePackedUInt32(std::uint32_t(table.objects.size()));
    for (const SavedObject& object : table.objects) {
        w.WritePackedUInt32(object.netId);
        w.WriteString(object.templateName);
        w.WritePackedInt32(object.owner);
        // The state goes in as plain bytes with their length, so this format needs to know nothing
        // of what each kind of object stores.
        w.WritePackedUInt32(std::uint32_t(object.state.size()));
        w.WriteBytes(object.state);
    }
    return w;
}

Writer SeatsSection(const SavedTable& table) {
    Writer w;
    w.WritePackedUInt32(std::uint32_t(table.seats.size()));
    for (const NetworkSession::Seat& seat : table.seats) {
        w.WritePackedInt32(seat.connection);
        w.WriteString(seat.tokenDigest);
    }
    return w;
}

Writer HistorySection(const SavedTable& table) {
    Writer w;
    w.WritePackedUInt32(std::uint32_t(table.history.size()));
    for (const std::string& entry : table.history) w.WriteString(entry);
    return w;
}

Writer WatchersSection(const SavedRoom& room) {
    Writer w;
    w.WriteBool(room.watchersAllowed);
    return w;
}

// Reads a count and refuses it above `limit`, before a caller sizes a container by it. On failure
// `count` keeps its old value.
bool ReadCount(Reader& r, std::size_t limit, std::size_t& count) {
    std::uint32_t n = 0;
    if (!r.ReadPackedUInt32(n) || n > limit) return false;
    count = n;
    return true;
}

bool ReadRoom(Reader& r, SavedRoom& room) {
    bool hasCounts = false;
    std::uint32_t port = 0;
    if (!r.ReadString(room.name) || !r.ReadPackedInt32(room.playerLimit) || !r.ReadString(room.deckDefinitionId) ||
        !r.ReadBool(hasCounts))
        return false;
    if (hasCounts) {
        std::size_t n = 0;
        if (!ReadCount(r, kMaxCounts, n)) return false;
        room.cardCounts.emplace(n);
        for (std::int32_t& count : *room.cardCounts)
            if (!r.ReadPackedInt32(count)) return false;
    }
    // The port is checked while it is still 32 bits wide: narrowed first, 65536 would become 0 and
    // pass.
    if (!r.ReadPackedUInt32(port) || port > 65535 || !r.ReadInt64LE(room.savedAt) || !r.ReadString(room.roomCode))
        return false;
    room.port = std::uint16_t(port);
    // A room for 0 or for 17 players is refused although its bytes read well.
    return room.playerLimit >= 1 && room.playerLimit <= 16;
}

bool ReadObjects(Reader& r, SavedTable& table) {
    std::size_t n = 0;
    if (!r.ReadPackedUInt32(table.lastId) || !ReadCount(r, kMaxObjects, n)) return false;
    table.objects.resize(n);
    for (SavedObject& object : table.objects) {
        std::size_t length = 0;
        std::span<const std::uint8_t> state;
        // Remaining() is taken before the length itself is read, so this limit is slightly
        // generous; ReadBytes then makes the exact check against what is left.
        if (!r.ReadPackedUInt32(object.netId) || !r.ReadString(object.templateName) ||
            !r.ReadPackedInt32(object.owner) || !ReadCount(r, r.Remaining(), length) || !r.ReadBytes(length, state))
            return false;
        // `state` only views the input bytes, so the object takes its own copy and can outlive
        // them.
        object.state.assign(state.begin(), state.end());
    }
    return true;
}

bool ReadSeats(Reader& r, SavedTable& table) {
    std::size_t n = 0;
    if (!ReadCount(r, kMaxSeats, n)) return false;
    table.seats.resize(n);
    for (NetworkSession::Seat& seat : table.seats)
        if (!r.ReadPackedInt32(seat.connection) || !r.ReadString(seat.tokenDigest)) return false;
    return true;
}

bool ReadHistory(Reader& r, SavedTable& table) {
    std::size_t n = 0;
    if (!ReadCount(r, kMaxHistory, n)) return false;
    table.history.resize(n);
    for (std::string& entry : table.history)
        if (!r.ReadString(entry)) return false;
    return true;
}

// One section's body; true when it is whole (an unknown section is skipped).
bool ReadSection(std::uint32_t tag, std::span<const std::uint8_t> body, SavedTable& table, std::uint32_t& seen) {
    // A reader over this body alone: a wrong count inside one section cannot run on into the next.
    Reader r(body);
    bool ok = true;
    switch (Section(tag)) {
        case Section::Room: ok = ReadRoom(r, table.room); break;
        case Section::Objects: ok = ReadObjects(r, table); break;
        case Section::Seats: ok = ReadSeats(r, table); break;
        case Section::History: ok = ReadHistory(r, table); break;
        case Section::Watchers: ok = r.ReadBool(table.room.watchersAllowed); break;
        // Returns before `seen` is touched, so an unknown tag leaves no mark and the shift below
        // only meets tags 1 to 5.
        default: return true;
    }
    seen |= 1u << tag;
    // Bytes left over mean that writer and reader disagree about the section, which counts as
    // damage.
    return ok && r.AtEnd();
}

}  // namespace

// The sections are built first because their total length stands in the header. The checksum comes
// last and covers the header too, so a changed version or length is noticed as well.
std::vector<std::uint8_t> TableFile::Encode(const SavedTable& table) {
    Writer body;
    AddSection(body, Section::Room, RoomSection(table.room));
    AddSection(body, Section::Objects, ObjectsSection(table));
    AddSection(body, Section::Seats, SeatsSection(table));
    AddSection(body, Section::History, HistorySection(table));
    AddSection(body, Section::Watchers, WatchersSection(table.room));
    Writer out;
    out.WriteBytes(kMagic);
    out.WriteUInt32LE(kVersion);
    out.WriteUInt32LE(std::uint32_t(body.Size()));
    out.WriteBytes(body.Data());
    out.WriteUInt32LE(Crc32::Of(out.Data()));
    return out.Take();
}

// Checks magic, version, length and checksum in that order, then the sections, so that the error
// names the outermost thing wrong. `table` is assigned only at the very end and stays as it was on
// failure.
bool TableFile::Decode(std::span<const std::uint8_t> bytes, SavedTable& table, std::string& error) {
    Reader header(bytes);
    std::span<const std::uint8_t> magic;
    std::uint32_t version = 0, length = 0;
    if (!header.ReadBytes(kMagic.size(), magic) || !std::equal(magic.begin(), magic.end(), kMagic.begin())) {
        error = "not a saved table of Felt";
        return false;
    }
    if (!header.ReadUInt32LE(version) || !header.ReadUInt32LE(length)) {
        error = "cut short";
        return false;
    }
    // Compared before the length and the checksum, since another format may lay out the rest
    // differently and would otherwise be reported as damaged.
    if (version != kVersion) {
        error = "saved by another version of Felt (format " + std::to_string(version) + ", this one reads " +
                std::to_string(kVersion) + ")";
        return false;
    }
    // The first test keeps the unsigned subtraction in the second from wrapping on a short file.
    // With a length of 100 the file must have exactly 120 bytes: 119 is "cut short", 121 is
    // "longer than it says".
    if (bytes.size() < kHeaderBytes + kChecksumBytes || bytes.size() - kHeaderBytes - kChecksumBytes != length) {
        error = bytes.size() < kHeaderBytes + length + kChecksumBytes ? "cut short" : "longer than it says";
        return false;
    }
    Reader tail(bytes.subspan(kHeaderBytes + length));
    std::uint32_t checksum = 0;
    // The size check above leaves exactly four bytes here, so this read has what it needs.
    tail.ReadUInt32LE(checksum);
    if (checksum != Crc32::Of(bytes.first(kHeaderBytes + length))) {
        error = "damaged (its checksum does not match)";
        return false;
    }
    SavedTable read;
    Reader sections(bytes.subspan(kHeaderBytes, length));
    std::uint32_t seen = 0;
    while (!sections.AtEnd()) {
        std::uint32_t tag = 0, size = 0;
        std::span<const std::uint8_t> body;
        // A known section may come only once. The test for tags under 32 must come before the
        // shift, which is undefined from 32 up; unknown tags may repeat, as they never set a bit.
        if (!sections.ReadPackedUInt32(tag) || !sections.ReadPackedUInt32(size) || !sections.ReadBytes(size, body) ||
            (tag < 32 && (seen & (1u << tag)) != 0) || !ReadSection(tag, body, read, seen)) {
            error = "damaged (a section does not read)";
            return false;
        }
    }
    // Room, Objects, Seats and History: 2 + 4 + 8 + 16 = 30. A file with all five sections has 62
    // in `seen`, and 62 & 30 is 30; Watchers is left out because older files lack it.
    constexpr std::uint32_t kNeeded = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);
    if ((seen & kNeeded) != kNeeded) {
        error = "damaged (a section is missing)";
        return false;
    }
    table = std::move(read);
    return true;
}

bool TableFile::Read(const std::filesystem::path& file, SavedTable& table, std::string& error) {
    const PreferenceFile::ReadResult read = PreferenceFile::Read(file, kMaxBytes);
    if (read.outcome == PreferenceFile::ReadOutcome::Missing) {
        error = "cannot resume from " + file.string() + ": there is no such file";
        return false;
    }
    // Starts as the reason the file could not be read; when it was read, Decode puts its own
    // reason here instead.
    std::string why = read.reason;
    if (read.outcome == PreferenceFile::ReadOutcome::Read) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(read.text.data());
        if (Decode({data, read.text.size()}, table, why)) return true;
    }
    error = "cannot resume from " + file.string() + ": " + why;
    return false;
}

std::filesystem::path TableFile::DefaultFolder() {
    // Read once at start, before any thread exists.
    const char* state = std::getenv("XDG_STATE_HOME");  // NOLINT(concurrency-mt-unsafe)
    // An empty variable is not an absolute path either, so it falls through to HOME just as an
    // unset one does.
    if (state != nullptr && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "felt" / "rooms";
    const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
    if (home == nullptr || !std::filesystem::path(home).is_absolute()) return {};
    return std::filesystem::path(home) / ".local" / "state" / "felt" / "rooms";
}

// Port 7777 gives "port-7777.felt-room". Without a folder the result is empty, rather than a bare
// name that would land in the working directory.
std::filesystem::path TableFile::DefaultFile(std::uint16_t port) {
    const std::filesystem::path folder = DefaultFolder();
    if (folder.empty()) return {};
    return folder / ("port-" + std::to_string(port) + kExtension);
}

std::filesystem::path TableFile::Newest(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime{};
    // With the error code, a folder that cannot be opened gives an empty loop, and so an empty
    // path, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Only the last suffix counts: "port-7777.felt-room.tmp" has the extension ".tmp" and is
        // passed over.
        if (!entry.is_regular_file(ec) || entry.path().extension() != kExtension) continue;
        const auto time = entry.last_write_time(ec);
        // The first file is taken whatever its time, because the file clock's zero may lie later
        // than real file times. Of two files with equal times the one met first stays.
        if (!ec && (newest.empty() || time > newestTime)) {
            newest = entry.path();
            newestTime = time;
        }
    }
    return newest;
}

}  // namespace felt
