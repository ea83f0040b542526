// A one-line account of a table as this phone sees it, for watching a room from outside: the
// players with how their connections fare, the phones that watch, the cards in each pile, their total against the composition, and whether the table
// keeps its rules. Headless hosts print it on request; load and chaos runs read it to tell that
// no card was lost.
#pragma once

#include <string>

namespace felt {

class Hand;
class Scene;

class TableCensus {
public:
    // "Census: players 3 (Host good 0 ms, Ann good 12 ms, Bob reconnecting), watchers 2, deck 40, board 10,
    // hands 4 (1 3 0), scores (12 0 3), total 54 of 54, table sound", or "..., table broken: " and the first
    // broken rule with the number of others.
    static std::string Line(Scene& scene);
    // "Ann slow 420 ms": a player's name and connection, as the host measures it.
    static std::string Link(const Hand& hand);
};

}  // namespace felt
