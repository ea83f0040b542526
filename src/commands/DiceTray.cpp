/*
 * Adds up a roll's faces and takes in a new roll, restarting its tumble.
 */
#include "commands/DiceTray.h"

#include <numeric>

namespace felt {

int DiceTray::Roll::Total() const { return std::accumulate(faces.begin(), faces.end(), 0); }

void DiceTray::Show(Roll roll) {
    last_ = std::move(roll);
    age_ = 0;
    shown_ = true;
    ++rollsSeen_;
}

}  // namespace felt
