// The fingers that are down on one screen, between a source's events and the frame's touches.
// A source names its fingers with ids of its own (SDL's are arbitrary 64-bit numbers); here each
// finger gets the lowest number not in use when it comes down, 0, 1, 2 ..., and keeps it until it
// lifts, so that the gesture rules can ask for fingers 0 and 1. Every finger that is down is
// reported once per frame with one phase, its pixel movement since its previous report and the
// time since then.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/InputFrame.h"

namespace felt {

class FingerSlots {
  public:
    // Each returns false, changing nothing, when the event belongs to the next frame: a finger
    // that came down during this frame is reported down once, where it touched, before it may
    // move or lift.
    bool Down(std::int64_t id, Vec2 position);
    bool Move(std::int64_t id, Vec2 position);
    bool Lift(std::int64_t id, Vec2 position, bool canceled);
    // Cancels every finger that is down, where it is.
    bool CancelAll();

    // This frame's touches in the order of their finger numbers; lifted fingers free their number.
    std::vector<Touch> TakeTouches(float deltaTime);
    bool Empty() const { return slots_.empty(); }

  private:
    struct Slot {
        std::int64_t id = 0;
        int number = 0;
        Vec2 position;
        Vec2 reported;  // where the previous frame saw it
        bool began = false;
        bool moved = false;
        std::optional<TouchPhase> end;  // Ended or Canceled during this frame
    };

    // The finger of this id that has not lifted, or null.
    Slot* Live(std::int64_t id);
    int LowestFreeNumber() const;
    static Touch Report(Slot& slot, float deltaTime);

    std::vector<Slot> slots_;
};

}  // namespace felt
