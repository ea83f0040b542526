#include "platform/input/FingerSlots.h"

#include <algorithm>

namespace felt {

FingerSlots::Slot* FingerSlots::Live(std::int64_t id) {
    for (Slot& slot : slots_)
        if (slot.id == id && !slot.end) return &slot;
    return nullptr;
}

int FingerSlots::LowestFreeNumber() const {
    for (int number = 0;; ++number) {
        const bool used =
            std::any_of(slots_.begin(), slots_.end(), [number](const Slot& s) { return s.number == number; });
        if (!used) return number;
    }
}

bool FingerSlots::Down(std::int64_t id, Vec2 position) {
    // A finger the source reports down twice (a lost lift) simply goes on from where it is.
    if (Live(id) != nullptr) return Move(id, position);
    Slot slot;
    slot.id = id;
    slot.number = LowestFreeNumber();
    slot.position = slot.reported = position;
    slot.began = true;
    slots_.push_back(slot);
    return true;
}

bool FingerSlots::Move(std::int64_t id, Vec2 position) {
    // Movement of a finger that is not down (it went down before the source started) is dropped.
    if (Slot* slot = Live(id)) {
        // A finger that came down in this frame begins where it touched; its movement is news
        // for the next frame.
        if (slot->began) return false;
        slot->position = position;
        slot->moved = true;
    }
    return true;
}

bool FingerSlots::Lift(std::int64_t id, Vec2 position, bool canceled) {
    Slot* slot = Live(id);
    if (slot == nullptr) return true;
    if (slot->began) return false;
    slot->position = position;
    slot->end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return true;
}

bool FingerSlots::CancelAll() {
    for (const Slot& slot : slots_)
        if (slot.began) return false;
    for (Slot& slot : slots_)
        if (!slot.end) slot.end = TouchPhase::Canceled;
    return true;
}

Touch FingerSlots::Report(Slot& slot, float deltaTime) {
    Touch touch;
    touch.fingerId = slot.number;
    touch.position = slot.position;
    if (slot.began) {
        touch.phase = TouchPhase::Began;
    } else {
        touch.deltaPosition = slot.position - slot.reported;
        touch.deltaTime = deltaTime;
        const bool moved = slot.moved && touch.deltaPosition != Vec2{};
        touch.phase = slot.end ? *slot.end : moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    slot.reported = slot.position;
    slot.began = slot.moved = false;
    return touch;
}

std::vector<Touch> FingerSlots::TakeTouches(float deltaTime) {
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.number < b.number; });
    std::vector<Touch> touches;
    touches.reserve(slots_.size());
    for (Slot& slot : slots_) touches.push_back(Report(slot, deltaTime));
    std::erase_if(slots_, [](const Slot& s) { return s.end.has_value(); });
    return touches;
}

}  // namespace felt
