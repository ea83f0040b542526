/*
 * Creates finger records and advances them. Both factories go through the private constructor,
 * which sets start and end alike; both updates replace the end fields through SetEnd and leave the
 * start fields alone. Time and distance add up over the updates.
 */
#include "input/FingerTracker.h"

#include "table/Constants.h"

namespace felt {

FingerTracker::FingerTracker(const FingerTarget& target, std::uint32_t owner)
    : startPosition(target.point),
      endPosition(target.point),
      startTargetType(target.kind),
      endTargetType(target.kind),
      startTargetId(target.id),
      endTargetId(target.id),
      ownerId(owner) {}

FingerTracker FingerTracker::FromTouch(const Touch& touch, const FingerTarget& target, std::uint32_t ownerId) {
    FingerTracker record(target, ownerId);
    record.fingerId = touch.fingerId;
    record.deltaPosition = touch.deltaPosition;
    return record;
}

// fingerId stays 0, the number by which TouchManager recognises the mouse's record.
FingerTracker FingerTracker::FromMouse(const FingerTarget& target, std::uint32_t ownerId) {
    return FingerTracker(target, ownerId);
}

void FingerTracker::SetEnd(const FingerTarget& target) {
    endPosition = target.point;
    endTargetType = target.kind;
    endTargetId = target.id;
}

void FingerTracker::Update(const Touch& touch, const FingerTarget& target) {
    SetEnd(target);
    deltaPosition = touch.deltaPosition;
    time += touch.deltaTime;
    distance += touch.deltaPosition.Magnitude();
}

void FingerTracker::Update(const FingerTarget& target, float frameTime) {
    // Must precede SetEnd, as endPosition still holds the previous point. Moving from x 2 to x 5
    // adds 3 to distance, the factor being divided out again.
    deltaPosition = (target.point - endPosition) * Constants::MOUSE_SPEED;
    SetEnd(target);
    time += frameTime;
    distance += deltaPosition.Magnitude() / Constants::MOUSE_SPEED;
}

}  // namespace felt
