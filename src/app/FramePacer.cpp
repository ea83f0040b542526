#include "app/FramePacer.h"

namespace felt {

bool FramePacer::Stepped(double now, std::uint64_t signature, bool windowLost) {
    lastStep_ = now;
    if (drawn_ != signature) {
        drawn_ = signature;
        lastChange_ = now;
        return true;
    }
    // Drawn again, but nothing moved: the rest goes on.
    return windowLost;
}

bool FramePacer::Resting() const { return drawn_.has_value() && lastStep_ - lastChange_ >= rates_.restAfter; }

double FramePacer::NextFrame() const { return lastStep_ + (Resting() ? rates_.restPoll : rates_.frameInterval); }

}  // namespace felt
