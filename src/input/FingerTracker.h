// One finger's record: what it first touched and what lies under it now, where, for how long and
// how far it has travelled. TouchManager makes one when a finger (or the mouse button) comes down
// and updates it on every later event of that finger; the gesture rules read it and may clear
// `active` to abandon the gesture. Touch records count in screen pixels, mouse records in world
// units (their deltas scaled by MOUSE_SPEED). Each record carries the travel under which its
// pointer counts as still. A finger jitters by a few pixels on any real screen: a touch is still
// while it strays less than a slop of about 8 dp (measured with the screen's density) from where
// it came down, as on any phone, since jitter adds up along the path without taking the finger
// anywhere. The mouse keeps its path length under STATIC_DISTANCE for its clicks; a pan of either
// begins once the pointer has strayed beyond the slop.
#pragma once

#include <cstdint>
#include <string>

#include "input/FingerTarget.h"
#include "platform/input/InputFrame.h"
#include "platform/math/Vec2.h"
#include "table/Constants.h"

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
    // Where the pointer came down and where it is now, in screen pixels.
    Vec2 startScreenPosition{};
    Vec2 screenPosition{};
    bool isTouch = false;
    // The farthest the pointer has strayed from where it came down so far, and the slop on this
    // screen, in screen pixels.
    float stray = 0;
    float slop = 0;

    // A touch's slop, in dp.
    static constexpr float kTouchSlopDp = 8;

    // An idle record.
    FingerTracker() = default;
    // A record of a finger that came down on `target`; `active` is the caller's to set.
    // `slopPixels`: the slop on this screen.
    static FingerTracker FromTouch(const Touch& touch, const FingerTarget& target, std::uint32_t ownerId,
                                   float slopPixels);
    static FingerTracker FromMouse(const FingerTarget& target, std::uint32_t ownerId, Vec2 screen, float slopPixels);

    void Update(const Touch& touch, const FingerTarget& target);
    void Update(const FingerTarget& target, float frameTime, Vec2 screen);
    // An event over nothing that can be touched: it still counts as time down and as travel (a
    // drag that strays off the board is no tap), but the record keeps what lay under it last.
    void Stray(const Touch& touch);
    void Stray(float frameTime);

  private:
    FingerTracker(const FingerTarget& target, std::uint32_t owner, Vec2 screen);
    void SetEnd(const FingerTarget& target);
    void Travel(const Touch& touch);
    void StrayTo(Vec2 screen);
};

}  // namespace felt
