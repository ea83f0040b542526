// When the window steps its phone and whether it draws what was stepped. A frame is drawn only
// when its picture (the view's signature) differs from the one last drawn, or the window lost
// what it showed; frames are stepped at most at the display's rate. Once the picture has stood
// still for a while the phone rests: it is stepped only at a slow poll, which keeps the network
// served and finds a timer that fell due, or at once when an event (input, the window) arrives.
// Any change of the picture, however it came, ends the rest. Times are seconds on one clock.
#pragma once

#include <cstdint>
#include <optional>

namespace felt {

class FramePacer {
  public:
    struct Rates {
        double frameInterval = 1.0 / 60;  // the display's
        double restPoll = 1.0 / 20;       // between two steps at rest
        double restAfter = 0.5;           // of a still picture before the phone rests
    };

    explicit FramePacer(Rates rates) : rates_(rates) {}
    FramePacer() : FramePacer(Rates{}) {}

    // A frame was stepped at `now`; true when it has to be drawn.
    bool Stepped(double now, std::uint64_t signature, bool windowLost);
    bool Resting() const;
    // When the next frame is due if nothing happens before.
    double NextFrame() const;
    // The soonest the next frame may come when an event wakes the resting phone.
    double EarliestFrame() const { return lastStep_ + rates_.frameInterval; }

  private:
    Rates rates_;
    double lastStep_ = 0;
    double lastChange_ = 0;
    std::optional<std::uint64_t> drawn_;
};

}  // namespace felt
