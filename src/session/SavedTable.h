// What a host keeps of its room on disk so that a restarted host can open it again: the room as
// it was announced (name, limit, deck, port, whether it takes watchers), every networked object with its whole state (no
// field withheld: the file stays with the host), the seats of the phones with the digests of
// their device tokens, and the host's history. TableFile writes and reads it; TableKeeper takes
// it from a running room and puts it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkSession.h"

namespace felt {

struct SavedRoom {
    std::string name;
    std::int32_t playerLimit = 16;
    std::string deckDefinitionId;
    std::optional<std::vector<std::int32_t>> cardCounts;  // none: the deck's default counts
    std::uint16_t port = 0;
    std::int64_t savedAt = 0;  // seconds since 1970, for "saved ... ago"
    std::string roomCode;      // the code a phone gives to join; empty: none (the file is the owner's only)
    bool watchersAllowed = true;  // whether phones may join to watch; they come back as watchers themselves
};

struct SavedObject {
    NetId netId = kNoNetId;
    std::string templateName;
    ConnectionId owner = kNoConnection;  // the connection whose player object it is
    std::vector<std::uint8_t> state;      // NetworkObject::WriteWhole
};

struct SavedTable {
    SavedRoom room;
    std::vector<SavedObject> objects;  // in id order
    NetId lastId = kNoNetId;           // ids are never given twice, in a resumed room neither
    std::vector<NetworkSession::Seat> seats;
    std::vector<std::string> history;  // the host's, oldest first

    // The players seated, the host among them: one hand each.
    std::size_t PlayerCount() const;
};

}  // namespace felt
