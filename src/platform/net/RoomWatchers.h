// The phones that watch a hosted room without a seat, and what every phone of the room is told of
// them: how many watch, whether the room takes watchers and how many players it seats, in one
// session message (SessionMessage::Watchers) told again whenever one of these changes. A phone
// reads the same message back into what it was told.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Reader;
class Writer;

class RoomWatchers {
  public:
    struct Told {
        int watchers = 0;
        bool allowed = false;
        int playerLimit = 0;
    };

    bool Has(ConnectionId connection) const { return phones_.count(connection) != 0; }
    std::size_t Count() const { return phones_.size(); }
    std::vector<ConnectionId> Connections() const { return {phones_.begin(), phones_.end()}; }
    void Add(ConnectionId connection);
    void Remove(ConnectionId connection);
    void Clear();

    bool Allowed() const { return allowed_; }
    void SetAllowed(bool allowed);

    // The phones are to be told again: a watcher came or went, or a player joined who knows nothing.
    void Retell() { told_ = false; }
    bool Due() const { return !told_; }
    // The message, after the session's header; from now on the phones are told.
    void Tell(Writer& message, int playerLimit);
    // False when the bytes are not such a message; counts beyond reason are cut to a thousand.
    static bool Read(Reader& reader, Told& told);

  private:
    std::set<ConnectionId> phones_;
    bool allowed_ = true;
    bool told_ = false;
};

}  // namespace felt
