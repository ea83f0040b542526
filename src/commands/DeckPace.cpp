#include "commands/DeckPace.h"

#include <algorithm>
#include <limits>

namespace felt {

bool DeckPace::Admit(NetId player, double now) {
    Recent fresh;
    fresh.fill(-std::numeric_limits<double>::infinity());
    Recent& recent = last_.try_emplace(player, fresh).first->second;
    // The oldest of the last admitted ones must be a second old, so that no second holds more.
    if (now - recent.front() < 1.0) return false;
    std::rotate(recent.begin(), recent.begin() + 1, recent.end());
    recent.back() = now;
    return true;
}

}  // namespace felt
