#include "session/SeatGrace.h"

#include <cmath>
#include <limits>

#include "ui/StoredPreferences.h"

namespace felt {

bool SeatGrace::IsValid(float seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongest; }

float SeatGrace::Recall(const StoredPreferences& preferences, float fallback) {
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    float stored = preferences.GetFloat(kPreferenceKey, kNone);
    // A person writing the file by hand may well write "i seatGrace=30".
    if (std::isnan(stored)) stored = float(preferences.GetInt(kPreferenceKey, -1));
    return IsValid(stored) ? stored : fallback;
}

}  // namespace felt
