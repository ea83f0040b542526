/*
 * Turns a room's announcement into a datagram and back. Encode and DecodeFields must name the same
 * fields in the same order, since nothing in the bytes tells one field from another. Decode checks
 * the handshake first, then fills a fresh object field by field, stopping at the first that fails
 * with a text saying which. The watchers at the end are the exception: they may be absent without
 * making the answer malformed.
 */
#include "session/DiscoveryResponse.h"

#include <cstdint>

namespace felt {

namespace {

// Names the field that did not decode and where it started.
bool Fail(std::string& error, const char* field, const Reader& reader) {
    error = std::string("bad ") + field + " at byte " + std::to_string(reader.Position());
    return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DiscoveryResponse::Encode(std::int64_t handshake) const {
    Writer writer;
    DiscoveryDatagram::WriteHandshake(writer, handshake);
    // Collects the result of each text. After a failure the later texts are skipped while the
    // numbers are still written, which does not matter because the whole buffer is then dropped.
    bool ok = writer.WriteString(uri.ToString());
    writer.WritePackedInt64(serverId);
    ok = ok && writer.WriteString(name);
    writer.WritePackedInt32(nbrOfPlayers);
    writer.WritePackedInt32(maxNbrOfPlayers);
    ok = ok && writer.WriteString(version) && writer.WriteString(deckDefinitionId);
    if (!ok || (cardCounts && cardCounts->size() > std::size_t(INT32_MAX))) return {};
    if (!cardCounts) {
        // Keeps "no composition" apart from an empty one, which is written as a count of 0. Counts
        // {4, 0, 2} are written as 3, 4, 0, 2.
        writer.WritePackedInt32(-1);
    } else {
        writer.WritePackedInt32(std::int32_t(cardCounts->size()));
        for (std::int32_t count : *cardCounts) writer.WritePackedInt32(count);
    }
    writer.WritePackedInt32(nbrOfWatchers);
    writer.WriteBool(watchersAllowed);
    return writer.Take();
}

DiscoveryDatagram::Status DiscoveryResponse::Decode(std::span<const std::uint8_t> datagram,
                                                    std::int64_t handshake, DiscoveryResponse& out,
                                                    std::string& error) {
    Reader reader(datagram);
    const DiscoveryDatagram::Status status = DiscoveryDatagram::ReadHandshake(reader, handshake, error);
    if (status != DiscoveryDatagram::Status::Accepted) return status;
    // Fields are read into a local object, so a datagram that fails halfway leaves the caller's
    // `out` as it was.
    DiscoveryResponse decoded;
    if (!decoded.DecodeFields(reader, error)) return DiscoveryDatagram::Status::Malformed;
    out = std::move(decoded);
    return status;
}

// A text that reads well but is no room address also fails, with the text itself in the error.
bool DiscoveryResponse::DecodeFields(Reader& reader, std::string& error) {
    std::string uriText;
    if (!reader.ReadString(uriText)) return Fail(error, "uri", reader);
    std::optional<RoomUri> parsed = RoomUri::Parse(uriText);
    if (!parsed) {
        error = "unparsable uri \"" + uriText + "\"";
        return false;
    }
    uri = std::move(*parsed);
    if (!reader.ReadPackedInt64(serverId)) return Fail(error, "serverId", reader);
    if (!reader.ReadString(name)) return Fail(error, "name", reader);
    if (!reader.ReadPackedInt32(nbrOfPlayers)) return Fail(error, "nbrOfPlayers", reader);
    if (!reader.ReadPackedInt32(maxNbrOfPlayers)) return Fail(error, "maxNbrOfPlayers", reader);
    if (!reader.ReadString(version)) return Fail(error, "version", reader);
    if (!reader.ReadString(deckDefinitionId)) return Fail(error, "deckDefinitionId", reader);
    if (!DecodeCardCounts(reader, error)) return false;
    DecodeWatchers(reader);
    return true;
}

// Bytes after cardCounts that do not read as the watchers are ignored, as they always were.
void DiscoveryResponse::DecodeWatchers(Reader& reader) {
    // Read into locals and stored together: if the count is negative or the flag is missing, both
    // members keep their defaults.
    std::int32_t watchers = 0;
    bool allowed = false;
    if (!reader.ReadPackedInt32(watchers) || watchers < 0 || !reader.ReadBool(allowed)) return;
    nbrOfWatchers = watchers;
    watchersAllowed = allowed;
}

bool DiscoveryResponse::DecodeCardCounts(Reader& reader, std::string& error) {
    std::int32_t count = 0;
    if (!reader.ReadPackedInt32(count)) return Fail(error, "cardCounts count", reader);
    // Any negative count is taken as none, not just the -1 that Encode writes.
    if (count < 0) {
        cardCounts.reset();
        return true;
    }
    // Every element takes at least one byte, so a longer count cannot be honest.
    if (std::size_t(count) > reader.Remaining()) {
        // A count of 5 with 3 bytes left stops here, before memory is set aside for it, so a few
        // bytes cannot demand a huge array.
        error = "cardCounts count " + std::to_string(count) + " exceeds the " +
                std::to_string(reader.Remaining()) + " bytes left";
        return false;
    }
    std::vector<std::int32_t> counts(std::size_t(count), 0);
    for (std::int32_t& element : counts)
        if (!reader.ReadPackedInt32(element)) return Fail(error, "cardCounts element", reader);
    cardCounts = std::move(counts);
    return true;
}

}  // namespace felt
