// Keeps what peers send from flooding the log: a line of one kind about one peer is written at
// most once per interval, and the lines held back in between are counted and reported with the
// next one that is written. A peer that repeats a refused message every frame then costs one
// line every few seconds. The number of (kind, peer) pairs remembered is bounded, so a flood of
// forged sources cannot grow it; beyond the bound they share one entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace felt {

class LogLimiter {
public:
    static constexpr double kDefaultInterval = 5;
    static constexpr std::size_t kMaxEntries = 256;

    explicit LogLimiter(double interval = kDefaultInterval) : interval_(interval) {}

    // The line to write at time `now` (seconds), with the count of the lines of that kind and
    // peer held back since the last one; none when this one is held back.
    std::optional<std::string> Admit(const std::string& kind, std::uint64_t peer, double now,
                                     const std::string& line);

private:
    struct Entry {
        double lastWritten = 0;
        std::uint64_t heldBack = 0;
    };
    using Key = std::pair<std::string, std::uint64_t>;

    Entry& EntryFor(Key key, double now, bool& fresh);
    void ForgetQuietEntries(double now);

    double interval_;
    std::map<Key, Entry> entries_;
};

}  // namespace felt
