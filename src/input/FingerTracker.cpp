/*
 * Builds one pointer's record and folds each later event into it. Both factories pass through the
 * private constructor, which sets the start and end sides alike; the updates then change only the
 * end side, so the start stays as the reference to measure from. SetEnd, Travel and StrayTo hold
 * the steps those updates share.
 */
#include "input/FingerTracker.h"

#include <algorithm>

#include "table/Constants.h"

namespace felt {

FingerTracker::FingerTracker(const FingerTarget& target, std::uint32_t owner, Vec2 screen)
    : startPosition(target.point),
      endPosition(target.point),
      startTargetType(target.kind),
      endTargetType(target.kind),
      startTargetId(target.id),
      endTargetId(target.id),
      ownerId(owner),
      startScreenPosition(screen),
      screenPosition(screen) {}

FingerTracker FingerTracker::FromTouch(const Touch& touch, const FingerTarget& target, std::uint32_t ownerId,
                                       float slopPixels) {
    FingerTracker record(target, ownerId, touch.position);
    record.fingerId = touch.fingerId;
    record.deltaPosition = touch.deltaPosition;
    record.isTouch = true;
    record.slop = slopPixels;
    return record;
}

FingerTracker FingerTracker::FromMouse(const FingerTarget& target, std::uint32_t ownerId, Vec2 screen,
                                       float slopPixels) {
    FingerTracker record(target, ownerId, screen);
    record.slop = slopPixels;
    return record;
}

// Coming back does not lower it: 10 pixels out and back leaves stray at 10.
void FingerTracker::StrayTo(Vec2 screen) { stray = std::max(stray, (screen - startScreenPosition).Magnitude()); }

void FingerTracker::SetEnd(const FingerTarget& target) {
    endPosition = target.point;
    endTargetType = target.kind;
    endTargetId = target.id;
}

void FingerTracker::Travel(const Touch& touch) {
    time += touch.deltaTime;
    distance += touch.deltaPosition.Magnitude();
    StrayTo(touch.position);
}

void FingerTracker::Update(const Touch& touch, const FingerTarget& target) {
    SetEnd(target);
    screenPosition = touch.position;
    deltaPosition = touch.deltaPosition;
    Travel(touch);
}

void FingerTracker::Stray(const Touch& touch) { Travel(touch); }

// Adds no travel. endPosition stays, so the next mouse Update counts the whole gap as one step.
void FingerTracker::Stray(float frameTime) { time += frameTime; }

void FingerTracker::Update(const FingerTarget& target, float frameTime, Vec2 screen) {
    // Must come before SetEnd overwrites endPosition, or the delta would be zero.
    deltaPosition = (target.point - endPosition) * Constants::MOUSE_SPEED;
    SetEnd(target);
    screenPosition = screen;
    StrayTo(screen);
    time += frameTime;
    // Takes the scale out again: a step of 0.5 world units adds 0.5 to distance.
    distance += deltaPosition.Magnitude() / Constants::MOUSE_SPEED;
}

}  // namespace felt
