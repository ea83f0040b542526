// How a player's link to the host looks to everyone at the table: good; slow, when a heartbeat's
// round trip (or the wait for an answer still due) passes SLOW_ROUND_TRIP_MS; or reconnecting,
// when his connection is gone and his seat is kept for him. The host judges, and each hand
// carries its player's mark and round trip to every phone.
#pragma once

#include <cstdint>
#include <string_view>

namespace felt {

class ConnectionMark {
public:
    enum class Kind : std::uint32_t { Good = 0, Slow = 1, Reconnecting = 2 };

    // A round trip above this is slow: moves then lag behind the finger for everyone to see.
    static constexpr std::uint32_t SLOW_ROUND_TRIP_MS = 250;

    static Kind ForRoundTrip(std::uint32_t milliseconds) {
        return milliseconds > SLOW_ROUND_TRIP_MS ? Kind::Slow : Kind::Good;
    }
    // A value from the host; one this phone does not know reads as slow rather than good.
    static Kind FromValue(std::uint32_t value) {
        return value <= std::uint32_t(Kind::Reconnecting) ? Kind(value) : Kind::Slow;
    }
    // The kind as logs and the headless printout write it.
    static std::string_view Name(Kind kind) {
        switch (kind) {
            case Kind::Good:
                return "good";
            case Kind::Slow:
                return "slow";
            case Kind::Reconnecting:
                return "reconnecting";
        }
        return "slow";
    }
};

}  // namespace felt
