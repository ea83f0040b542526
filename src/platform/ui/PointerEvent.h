// What a control learns of a pointer (a finger or the mouse): where it is now and where it went
// down, in the units of the canvas it was pressed on, how far it moved since its last event, and
// for the wheel the notches turned (positive away from the player).
#pragma once

#include "platform/math/Vec2.h"

namespace felt {

struct PointerEvent {
    int pointerId = 0;  // the finger number, or EventSystem::kMousePointer
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    float wheel = 0;
};

}  // namespace felt
