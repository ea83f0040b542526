// Actions to run after a delay, counted down with the frame time by whoever steps the timers
// (the loading cover that hides itself two seconds later). Due actions run in the order they
// fall due, those due together in the order they were set; an action may set or cancel timers,
// and one it sets runs in a later step at the earliest.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace felt {

class FrameTimers {
  public:
    using Id = std::uint32_t;

    Id After(float seconds, std::function<void()> action);
    // Does nothing for a timer that has run or was canceled.
    void Cancel(Id id);
    void Step(float deltaTime);
    std::size_t Pending() const { return timers_.size(); }

  private:
    struct Timer {
        Id id;
        float remaining;
        std::function<void()> action;
    };

    std::vector<Timer> timers_;
    Id next_ = 1;
};

}  // namespace felt
