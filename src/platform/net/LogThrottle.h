// Keeps a repeated log line from flooding the log: lines of one key (a kind of event and who
// caused it) pass at most once per interval, and the next one that passes tells how many were
// held back meanwhile. The time is passed in, in seconds; the number of keys it remembers is
// bounded, so a stream of new senders cannot grow it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace felt {

class LogThrottle {
public:
    explicit LogThrottle(double interval = 5.0, std::size_t maxKeys = 256);

    // The line to write now for one more `line` under `key`, or none when it is held back.
    std::optional<std::string> Pass(const std::string& key, const std::string& line, double now);

private:
    struct Entry {
        double lastPassed = 0;
        int heldBack = 0;
    };
    Entry* EntryFor(const std::string& key, double now);

    double interval_;
    std::size_t maxKeys_;
    std::map<std::string, Entry> entries_;
};

}  // namespace felt
