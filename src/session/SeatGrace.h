// How long a player whose connection was lost keeps his seat and his cards for his phone to come
// back: the session's `NetLimits::seatGrace`, 90 s unless the command line or the preferences file
// says otherwise. The file keeps it in seconds under kPreferenceKey ("f seatGrace=30"); 0 lets a
// lost player leave at once, as a quitting one does.
#pragma once

#include <string_view>

namespace felt {

class StoredPreferences;

class SeatGrace {
public:
    static constexpr std::string_view kPreferenceKey = "seatGrace";
    // An hour: longer, a seat nobody comes back to would hold a room's place all evening.
    static constexpr float kLongest = 3600;

    // From 0 to kLongest seconds.
    static bool IsValid(float seconds);
    // The seat grace stored in the preferences, as a decimal or a whole number of seconds;
    // `fallback` when none is stored or what is stored is not one (the file is outside input).
    static float Recall(const StoredPreferences& preferences, float fallback);
};

}  // namespace felt
