// The kinds of message a session exchanges, each a TCP frame that starts with its kind byte and
// the network id of the object it concerns.
#pragma once

#include <cstdint>

namespace felt {

enum class SessionMessage : std::uint8_t {
    AddPlayer = 1,  // client to host, no id: make my player object, or give me back mine; my device
                    // token, whether I come back (then my old seat only, or none), the room code,
                    // whether I only watch; from a watcher that does not watch: a free seat for me
    Spawn = 2,      // id, template name, whether it is the receiver's own player, full state
    State = 3,      // id, change mask and changed fields
    Destroy = 4,    // id
    Command = 5,    // client to host: id of the sender's player object, command number, arguments
    Broadcast = 6,  // host to all: id, broadcast number, arguments
    Heartbeat = 7,  // either way, no id: still here (sent every few seconds); from the host, its number
    HeartbeatAnswer = 9,  // client to host, no id: the number of the host's heartbeat, at once
    Leave = 10,     // client to host, no id: my player leaves (a quit, not a lost connection)
    Goodbye = 11,   // host to client, no id: closing, and no seat is kept: do not come back; why
                    // (a Farewell byte), and for a full room its players and limit
    RoomQuery = 12,   // client to host, no id, instead of joining: describe the room
    RoomAnswer = 13,  // host to client, no id: the room's description; then the host closes
    Bulk = 14,        // either way between the host and one of its players, no id: bytes that are no part of
                      // the table (an own deck's pictures), for the game to read
    HandOverTable = 15,   // host to the phone it hands the room to, no id: whether it is the last
                          // piece, then a piece of the encoded table
    HandOverAnswer = 16,  // that phone to the host, no id: the port it listens on for the room, 0: it
                          // cannot; then whether it serves the room now
    MoveTo = 17,          // host to client, no id: the room moves to this address and port; then the host goes
    Watchers = 18,        // host to client, no id: the phones watching, whether the room takes watchers,
                          // and its player limit, sent whenever one of them changes
    Spawns = 8,     // host to a joining phone, no id: spawn messages, each after its length, deflated
};

}  // namespace felt
