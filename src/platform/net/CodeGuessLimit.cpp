/*
 * Holds a token bucket and a run of wrong codes per address. MayTry comes before a code is
 * weighed; Wrong or Right then reports the outcome.
 */
#include "platform/net/CodeGuessLimit.h"

#include <algorithm>

namespace felt {

CodeGuessLimit::Guesser& CodeGuessLimit::Find(const std::string& address, double now) {
    auto found = guessers_.find(address);
    if (found == guessers_.end()) {
        if (guessers_.size() >= kMaxAddresses) {
            const auto quietest = std::min_element(guessers_.begin(), guessers_.end(), [](const auto& a, const auto& b) {
                return a.second.lastSeen < b.second.lastSeen;
            });
            guessers_.erase(quietest);
        }
        found = guessers_.emplace(address, Guesser{TokenBucket(kTriesPerSecond, kBurst, now)}).first;
    }
    found->second.lastSeen = now;
    return found->second;
}

bool CodeGuessLimit::MayTry(const std::string& address, double now) {
    Guesser& guesser = Find(address, now);
    if (now < guesser.blockedUntil) return false;
    return guesser.tries.Take(now);
}

void CodeGuessLimit::Wrong(const std::string& address, double now) {
    Guesser& guesser = Find(address, now);
    // The tenth wrong code, given at 100, blocks until 160; the count restarts, so the next block
    // takes ten more.
    if (++guesser.wrongInARow < kWrongBeforeBlock) return;
    guesser.wrongInARow = 0;
    guesser.blockedUntil = now + kBlockSeconds;
}

// Ends the run of wrong codes but leaves a running block in place, and makes no entry for an
// unknown address.
void CodeGuessLimit::Right(const std::string& address) {
    if (const auto found = guessers_.find(address); found != guessers_.end()) found->second.wrongInARow = 0;
}

}  // namespace felt
