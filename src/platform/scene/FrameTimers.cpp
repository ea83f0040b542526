#include "platform/scene/FrameTimers.h"

#include <algorithm>

namespace felt {

FrameTimers::Id FrameTimers::After(float seconds, std::function<void()> action) {
    const Id id = next_++;
    timers_.push_back({id, seconds, std::move(action)});
    return id;
}

void FrameTimers::Cancel(Id id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void FrameTimers::Step(float deltaTime) {
    // Only the timers set before this step count down in it.
    const Id newest = next_;
    std::vector<std::pair<float, Id>> due;
    for (Timer& t : timers_) {
        if (t.id >= newest) continue;
        t.remaining -= deltaTime;
        if (t.remaining <= 0) due.emplace_back(t.remaining, t.id);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [remaining, id] : due) {
        // An earlier action of this step may have canceled this one.
        const auto it = std::find_if(timers_.begin(), timers_.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) continue;
        const auto action = std::move(it->action);
        timers_.erase(it);
        if (action) action();
    }
}

}  // namespace felt
