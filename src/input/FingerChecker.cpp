#include "input/FingerChecker.h"

#include "table/Constants.h"

namespace felt {

bool FingerChecker::IsShort(const FingerTracker& finger) { return finger.time < Constants::SHORT_TIME; }

bool FingerChecker::IsStatic(const FingerTracker& finger) { return finger.distance < Constants::STATIC_DISTANCE; }

}  // namespace felt
