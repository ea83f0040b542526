// One finger's record: what it first touched and what lies under it now, where, for how long and
// how far it has travelled. TouchManager makes one when a finger (or the mouse button) comes down
// and updates it on every later event of that finger; the gesture rules read it and may clear
// `active` to abandon the gesture. Touch records count in screen pixels, mouse records in world
// units (their deltas scaled by MOUSE_SPEED).
#pragma once

#include <cstdint>
#include <string>

#include "input/FingerTarget.h"
#include "platform/input/InputFrame.h"
#include "platform/math/Vec2.h"

namespace felt {

class FingerTracker {
  public:
    std::int32_t fingerId = 0;
    Vec2 startPosition{};
    Vec2 endPosition{};
    Vec2 deltaPosition{};
    std::string startTargetType;
    std::string endTargetType;
    std::uint32_t startTargetId = 0;
    std::uint32_t endTargetId = 0;
    float time = 0;
    float distance = 0;
    std::uint32_t ownerId = 0;
    bool active = false;

    // An idle record.
    FingerTracker() = default;
    // A record of a finger that came down on `target`; `active` is the caller's to set.
    static FingerTracker FromTouch(const Touch& touch, const FingerTarget& target, std::uint32_t ownerId);
    static FingerTracker FromMouse(const FingerTarget& target, std::uint32_t ownerId);

    void Update(const Touch& touch, const FingerTarget& target);
    void Update(const FingerTarget& target, float frameTime);

  private:
    FingerTracker(const FingerTarget& target, std::uint32_t owner);
    void SetEnd(const FingerTarget& target);
};

}  // namespace felt
