// A room's announcement, the answer a host sends to each request: where to connect, the room's
// name, how many players it holds and accepts, the host's program version and the deck
// composition it plays with, which is all a joining phone needs. The datagram is the handshake,
// then uri (the text of the address), serverId (packed signed 64-bit), name, nbrOfPlayers and
// maxNbrOfPlayers (packed signed 32-bit), version, deckDefinitionId, and cardCounts (a packed
// signed 32-bit count, -1 for none, then each count packed), then nbrOfWatchers (packed signed
// 32-bit) and whether the room takes watchers (a byte). Decoding trusts nothing: the count of
// cardCounts is checked against the bytes left before the array is made, and bytes after the
// last field are ignored. An answer without the watchers after cardCounts (or with bytes there
// that do not read as them) comes from a host that knows no watchers: none watch, none are taken.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/UdpEndpoint.h"
#include "session/DiscoveryDatagram.h"
#include "session/RoomUri.h"

namespace felt {

class DiscoveryResponse {
  public:
    UdpEndpoint EndPoint;  // where the datagram came from: filled on receipt, never sent
    RoomUri uri;
    std::int64_t serverId = 0;
    std::string name;
    std::int32_t nbrOfPlayers = 0;
    std::int32_t maxNbrOfPlayers = 0;
    std::string version;
    std::string deckDefinitionId;
    std::optional<std::vector<std::int32_t>> cardCounts;
    std::int32_t nbrOfWatchers = 0;
    bool watchersAllowed = false;

    // None when a text is longer than a string can carry.
    std::optional<std::vector<std::uint8_t>> Encode(std::int64_t handshake) const;
    // `out` changes only when the result is Accepted; `error` says why when it is Malformed.
    static DiscoveryDatagram::Status Decode(std::span<const std::uint8_t> datagram, std::int64_t handshake,
                                            DiscoveryResponse& out, std::string& error);

    bool operator==(const DiscoveryResponse&) const = default;

  private:
    bool DecodeFields(Reader& reader, std::string& error);
    bool DecodeCardCounts(Reader& reader, std::string& error);
    void DecodeWatchers(Reader& reader);
};

}  // namespace felt
