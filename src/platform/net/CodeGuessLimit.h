// Slows a caller that guesses a room's code: each address may have its code weighed only a few
// times a second, and an address that has given many wrong codes in a row is turned away for a
// while without its code being weighed at all. A right code clears its address's count. The
// addresses held are bounded, the longest quiet forgotten first. Time is passed in, in seconds.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/net/TokenBucket.h"

namespace felt {

class CodeGuessLimit {
public:
    static constexpr float kTriesPerSecond = 2;
    static constexpr float kBurst = 3;
    static constexpr int kWrongBeforeBlock = 10;
    static constexpr double kBlockSeconds = 60;
    static constexpr std::size_t kMaxAddresses = 1024;

    // Whether a code from `address` may be weighed now; a refused try counts as a try.
    bool MayTry(const std::string& address, double now);
    void Wrong(const std::string& address, double now);
    void Right(const std::string& address);

private:
    struct Guesser {
        TokenBucket tries;
        int wrongInARow = 0;
        double blockedUntil = 0;
        double lastSeen = 0;
    };
    Guesser& Find(const std::string& address, double now);

    std::map<std::string, Guesser> guessers_;
};

}  // namespace felt
