/*
 * Moves a position by at most UI_SPEED times the frame's time and judges by distance whether it is
 * still under way; nothing is stored here, so position and target are passed in on each call.
 */
#include "menus/MenuMotion.h"

#include "table/Constants.h"

namespace felt {

bool MenuMotion::IsAway(Vec3 position, Vec3 target) { return Vec3::Distance(position, target) > kMovingDistance; }

bool MenuMotion::IsAt(Vec3 position, Vec3 place) { return Vec3::Distance(position, place) <= kSamePlace; }

Vec3 MenuMotion::Advance(Vec3 position, Vec3 target, float deltaTime) {
    return Vec3::MoveTowards(position, target, Constants::UI_SPEED * deltaTime);
}

Vec3 MenuMotion::Step(Vec3 position, Vec3 target, float deltaTime) {
    return IsAway(position, target) ? Advance(position, target, deltaTime) : target;
}

}  // namespace felt
