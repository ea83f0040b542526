// This phone's view of the last roll of dice at the table: who rolled, the kind of dice and the
// faces the host drew. A roll tumbles for TUMBLE_TIME after it arrives, then shows its faces until
// the next roll or until the player taps it away. Time is passed in by the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class DiceTray {
  public:
    static constexpr float TUMBLE_TIME = 0.8f;

    struct Roll {
        NetId playerId = 0;
        int sides = 6;
        std::vector<int> faces;
        int Total() const;
    };

    void Show(Roll roll);
    void Dismiss() { shown_ = false; }
    void Step(float deltaTime) { age_ += deltaTime; }

    bool Shown() const { return shown_ && last_.has_value(); }
    bool Tumbling() const { return Shown() && age_ < TUMBLE_TIME; }
    float Age() const { return age_; }
    const std::optional<Roll>& Last() const { return last_; }
    // How many rolls this phone has seen: a view tells a new roll from the one it shows.
    int RollsSeen() const { return rollsSeen_; }

  private:
    std::optional<Roll> last_;
    float age_ = 0;
    bool shown_ = false;
    int rollsSeen_ = 0;
};

}  // namespace felt
