// The time of one frame, handed to every step: game code never reads a clock itself.
#pragma once

namespace felt {

struct FrameTime {
    float deltaTime = 0;        // seconds since the previous frame
    float smoothDeltaTime = 0;  // deltaTime smoothed over recent frames
    double time = 0;            // seconds since the scene started
};

}  // namespace felt
