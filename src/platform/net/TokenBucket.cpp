/*
 * Tokens are topped up lazily, from the time elapsed since the last call.
 */
#include "platform/net/TokenBucket.h"

#include <algorithm>

namespace felt {

TokenBucket::TokenBucket(float perSecond, float burst, double now)
    : perSecond_(perSecond), burst_(burst), tokens_(burst), last_(now) {}

void TokenBucket::Refill(double now) {
    // At 2 per second, 0.5 s adds one token; an earlier `now` adds none.
    if (now > last_) tokens_ = std::min(burst_, tokens_ + float(now - last_) * perSecond_);
    last_ = std::max(last_, now);
}

bool TokenBucket::Take(double now) {
    Refill(now);
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

}  // namespace felt
