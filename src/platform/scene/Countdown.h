// A time left that a component counts down with each frame's duration: what "do this in two
// seconds" becomes without coroutines. It runs out exactly once.
#pragma once

namespace felt {

class Countdown {
  public:
    void Start(float seconds) {
        remaining_ = seconds;
        running_ = true;
    }
    void Stop() { running_ = false; }
    bool Running() const { return running_; }
    float Remaining() const { return running_ ? remaining_ : 0; }

    // Takes the frame's duration off; true in the one step in which it runs out (a start at 0
    // or less runs out in the next step).
    bool Step(float deltaTime) {
        if (!running_) return false;
        remaining_ -= deltaTime;
        if (remaining_ > 0) return false;
        running_ = false;
        return true;
    }

  private:
    float remaining_ = 0;
    bool running_ = false;
};

}  // namespace felt
