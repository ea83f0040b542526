// A one-line account of a table as this phone sees it, for watching a room from outside: the
// players, the cards in each pile, their total against the composition, and whether the table
// keeps its rules. Headless hosts print it on request; load and chaos runs read it to tell that
// no card was lost.
#pragma once

#include <string>

namespace felt {

class Scene;

class TableCensus {
public:
    // "Census: players 3, deck 40, board 10, hands 4 (1 3 0), total 54 of 54, table sound", or
    // "..., table broken: " and the first broken rule with the number of others.
    static std::string Line(Scene& scene);
};

}  // namespace felt
