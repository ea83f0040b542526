// Why a client's session ended, as the player is told. The host names its reason in the goodbye
// it sends before closing a connection on purpose (the first group, whose values travel); the
// client works out the others from how its connection ended.
#pragma once

#include <cstdint>

namespace felt {

enum class Farewell : std::uint8_t {
    RoomClosed = 0,     // the host closed the room
    RoomFull = 1,       // no seat is free: the players and the limit follow
    WrongCode = 2,      // the room code given does not open this room
    TooManyTries = 3,   // this address gave wrong codes too fast or too often
    NoSeat = 4,         // a phone came back for a seat this room does not hold for it
    Dropped = 5,        // the host dropped this phone for cause (floods, nonsense)
    NoWatchers = 6,     // the phone asked to watch a room that takes no watchers
    WatchersFull = 7,   // as many phones watch as the room takes: the watchers and their bound follow
    // Worked out by the client, never sent.
    None = 100,         // the session has not ended
    Lost = 101,         // the connection went silent or broke
    Unreachable = 102,  // no connection could be made to the address
    OtherVersion = 103, // the host speaks another version of the program
};

// A value read from a goodbye, or Dropped for one this program does not know.
inline Farewell FarewellFromWire(std::uint8_t value) {
    return value <= std::uint8_t(Farewell::WatchersFull) ? Farewell(value) : Farewell::Dropped;
}

}  // namespace felt
