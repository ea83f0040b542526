// A player that plays by itself: at random moments it draws, places, flips, gives or returns a
// card, through the same commands that a player's gestures send, history first; every so often it
// rolls dice instead. Headless phones
// use it to test a table alone and to load a room.
#pragma once

#include <cstdint>
#include <random>

#include "platform/scene/FrameTime.h"

namespace felt {

class Commands;
class Scene;

class TableBot {
public:
    TableBot(Scene& scene, std::uint32_t seed);

    // True when the bot moved in this frame.
    bool Step(const FrameTime& frame);
    // One move now; false when none of the moves was possible.
    bool Act();
    // Until the step in which the bot moves next.
    float SecondsToNextMove() const { return untilNextMove_; }

private:
    bool Draw(Commands& commands);
    bool Place(Commands& commands);
    bool Flip(Commands& commands);
    bool Give(Commands& commands);
    bool Return(Commands& commands);
    // Now and then, in place of a card move: the dice, of a kind of the bot's choosing.
    bool Roll(Commands& commands);
    float NextDelay();

    Scene& scene_;
    std::mt19937 random_;
    float untilNextMove_;
    int movesSinceRoll_ = 0;
};

}  // namespace felt
