/*
 * Keeps byte counts in a ring of one-second slots: Add restarts a slot when another second lands
 * on it, and Sum skips slots outside the window.
 */
#include "platform/net/TrafficWindow.h"

#include <cmath>

namespace felt {

namespace {
std::int64_t SecondOf(double now) { return std::int64_t(std::floor(now)); }
}  // namespace

void TrafficWindow::Add(std::size_t bytes, double now) {
    const std::int64_t second = SecondOf(now);
    // Adding kSeconds keeps the index in range for negative times: second -3 gives -3, then 7.
    Second& slot = seconds_[std::size_t(((second % kSeconds) + kSeconds) % kSeconds)];
    if (slot.second != second) slot = Second{second, 0};
    slot.bytes += bytes;
}

std::uint64_t TrafficWindow::Sum(double now) const {
    const std::int64_t second = SecondOf(now);
    std::uint64_t sum = 0;
    for (const Second& slot : seconds_)
        if (slot.second > second - kSeconds && slot.second <= second) sum += slot.bytes;
    return sum;
}

}  // namespace felt
