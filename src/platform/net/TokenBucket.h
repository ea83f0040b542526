// A budget that refills at a steady rate up to a burst: each use takes one token, and a use that
// finds none is refused. The time is passed in, in seconds.
#pragma once

namespace felt {

class TokenBucket {
public:
    TokenBucket(float perSecond, float burst, double now = 0);

    // True, taking a token, when one is left at `now`.
    bool Take(double now);

private:
    void Refill(double now);

    float perSecond_;
    float burst_;
    float tokens_;
    double last_;
};

}  // namespace felt
