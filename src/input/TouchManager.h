// Owns the two finger records of this phone. The records are replaced by fresh ones whenever a
// finger comes down; everything else only reads them (and may clear `active`).
#pragma once

#include "input/FingerTracker.h"

namespace felt {

class TouchManager {
public:
    FingerTracker finger1;
    FingerTracker finger2;

    // Number of active records, 0 to 2.
    int GetFingerCount() const { return int(finger1.active) + int(finger2.active); }
};

}  // namespace felt
