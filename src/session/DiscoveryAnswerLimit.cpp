/*
 * Grants or refuses each answer, checking the total before the address is entered, so a full
 * window adds no addresses.
 */
#include "session/DiscoveryAnswerLimit.h"

namespace felt {

bool DiscoveryAnswerLimit::Allow(const std::string& source, double now) {
    // A clock that went backwards also opens a fresh window.
    if (now - windowStart_ >= 1.0 || now < windowStart_) {
        windowStart_ = now;
        answered_ = 0;
        bySource_.clear();
    }
    if (answered_ >= perSecond_) return false;
    int& fromSource = bySource_[source];
    if (fromSource >= perSource_) return false;
    ++fromSource;
    ++answered_;
    return true;
}

}  // namespace felt
