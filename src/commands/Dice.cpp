/*
 * Checks a requested roll and draws its faces; Roll does no checking of its own.
 */
#include "commands/Dice.h"

#include <algorithm>

#include "commands/TableRandom.h"

namespace felt {

bool Dice::IsRoll(int count, int sides) {
    return count >= kMinDice && count <= kMaxDice && std::find(kSides.begin(), kSides.end(), sides) != kSides.end();
}

std::vector<int> Dice::Roll(TableRandom& random, int count, int sides) {
    std::vector<int> faces;
    // Range leaves out its upper end, so sides + 1 lets a d6 show 6.
    for (int i = 0; i < count; ++i) faces.push_back(random.Range(1, sides + 1));
    return faces;
}

}  // namespace felt
