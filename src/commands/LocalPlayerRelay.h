// Speaks for this phone's own player. When the player's hand first appears it becomes the
// registry's local hand, every phone is asked to collect its hands again and, on the host, the
// game is set up. In every frame in which the hand's name or colour is still empty it sends the
// player's choice. When the second of the two arrives, the phone's HandEvents has it announce
// the player in the history.
#pragma once

#include "platform/net/World.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class Hand;
class Scene;

class LocalPlayerRelay {
public:
    explicit LocalPlayerRelay(Scene& scene) : scene_(scene) {}

    void Step(const FrameTime& frame);

    // Sends the history's join entry through the player's own commands.
    void AnnounceJoin(Hand& hand);

private:
    Hand* FindLocalHand() const;
    void OnLocalHandStarted(Hand& hand);
    void SendMissingDetails(Hand& hand);

    Scene& scene_;
    NetId startedHand_ = kNoNetId;
};

}  // namespace felt
