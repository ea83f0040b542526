// The bytes handed to one peer over the last seconds, counted per whole second: what the peer
// would have read in that time had it kept up. The time is passed in, in seconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace felt {

class TrafficWindow {
public:
    static constexpr int kSeconds = 10;

    void Add(std::size_t bytes, double now);
    // The bytes added in the last kSeconds whole seconds, this one included.
    std::uint64_t Sum(double now) const;

private:
    struct Second {
        std::int64_t second = -1;
        std::uint64_t bytes = 0;
    };
    std::array<Second, kSeconds> seconds_{};
};

}  // namespace felt
