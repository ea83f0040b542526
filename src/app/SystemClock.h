// The program's wall clock, which game code is handed rather than reads: seconds since 1970, for
// what a person reads as a date or an age ("saved 5 min ago").
#pragma once

#include <chrono>
#include <cstdint>

namespace felt {

inline std::int64_t SecondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace felt
