// The secret by which the host knows a phone again after its connection was lost: 128 random
// bits from the system's source, as 32 hexadecimal digits. It goes to the host with each join
// and nowhere else; whoever holds it can take the phone's seat back, so it is never logged.
// A phone keeps it in its preferences, so that a phone started again rejoins its seat.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class StoredPreferences;

class DeviceToken {
public:
    static constexpr std::string_view kPreferenceKey = "deviceToken";

    static std::string Make();
    // Exactly 32 hexadecimal digits, as `Make` gives them.
    static bool IsWellFormed(std::string_view token);
    // The token stored in the preferences; when none is stored, or what is stored is not a token
    // (the file is outside input), a new one, which is stored in its place.
    static std::string Recall(StoredPreferences& preferences);
};

}  // namespace felt
