// The dice a table can roll: 1 to 6 at once, of one kind (d4, d6, d8, d10, d12, d20). The host
// draws every face from the table's random source; a phone only asks for a roll, so no phone can
// choose what it rolls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace felt {

class TableRandom;

class Dice {
  public:
    static constexpr int kMinDice = 1;
    static constexpr int kMaxDice = 6;
    static constexpr std::array<int, 6> kSides{6, 4, 8, 10, 12, 20};

    static bool IsRoll(int count, int sides);
    // `count` faces, each uniform in 1..sides.
    static std::vector<int> Roll(TableRandom& random, int count, int sides);
};

}  // namespace felt
