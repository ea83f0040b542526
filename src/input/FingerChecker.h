// The yes/no questions that the gesture rules ask about a finger record. Those that need only the
// record are static.
#pragma once

#include "input/FingerTracker.h"

namespace felt {

class FingerChecker {
public:
    // The touch has lasted less than SHORT_TIME.
    static bool IsShort(const FingerTracker& finger);
    // The finger has travelled less than STATIC_DISTANCE.
    static bool IsStatic(const FingerTracker& finger);
};

}  // namespace felt
