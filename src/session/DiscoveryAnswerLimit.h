// How often a host answers room requests: a few answers a second to any one address and a
// bounded number a second in all. An answer is much larger than a request, so without this a
// request with a forged source would turn the host into an amplifier towards that address, and a
// crowd of requests would take its frames. Counted in windows of one second of passed-in time;
// it remembers at most as many addresses as it may answer in a window.
#pragma once

#include <map>
#include <string>

namespace felt {

class DiscoveryAnswerLimit {
public:
    DiscoveryAnswerLimit(int perSource, int perSecond) : perSource_(perSource), perSecond_(perSecond) {}

    // True, counting it, when a request from `source` at `now` (seconds) may be answered.
    bool Allow(const std::string& source, double now);

private:
    int perSource_;
    int perSecond_;
    double windowStart_ = 0;
    int answered_ = 0;
    std::map<std::string, int> bySource_;
};

}  // namespace felt
