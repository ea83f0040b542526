#include "session/Reconnector.h"

#include <algorithm>

#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"

namespace felt {

bool Reconnector::TakeOver() {
    if (reconnecting_ && session_.LostForGood()) reconnecting_ = false;  // refused: no seat to take back
    if (reconnecting_) return true;
    if (session_.LostForGood()) return false;
    SceneManager* registry = scene_.Get<SceneManager>();
    // A watcher has no seat, but comes back to watch as he first came.
    const bool watcher = session_.WantsToWatch();
    if (registry == nullptr || (registry->LocalHand() == nullptr && !watcher) || session_.ServerHost().empty() ||
        session_.Limits().seatGrace <= 0)
        return false;
    reconnecting_ = true;
    elapsed_ = 0;
    sinceAttempt_ = RETRY_INTERVAL;  // the first attempt goes at the next frame
    TakeTableDown();
    return true;
}

// The host sends the whole table again with the seat; what this phone held is gone meanwhile.
void Reconnector::TakeTableDown() {
    scene_.GetWorld().DestroyAll();
    if (SceneManager* registry = scene_.Get<SceneManager>()) {
        registry->localHand = {};
        registry->SetAllCards({});
        registry->SetAllHands({});
    }
}

float Reconnector::SecondsLeft() const {
    return reconnecting_ ? std::max(0.0f, session_.Limits().seatGrace - elapsed_) : 0.0f;
}

void Reconnector::Step(const FrameTime& frame) {
    if (!reconnecting_) return;
    elapsed_ += frame.deltaTime;
    sinceAttempt_ += frame.deltaTime;
    const SceneManager* registry = scene_.Get<SceneManager>();
    const bool watchingAgain = session_.IsWatching() && scene_.GetWorld().Count() > 0;
    if ((registry != nullptr && registry->LocalHand() != nullptr) || watchingAgain) {
        reconnecting_ = false;  // back in the seat, or watching again
        return;
    }
    if (elapsed_ > session_.Limits().seatGrace) {
        reconnecting_ = false;
        session_.Stop();
        if (CustomNetworkManager* network = scene_.Get<CustomNetworkManager>()) network->EndOnGameOver();
        return;
    }
    // An attempt under way is let run: starting again would end it with a leave, which gives
    // the seat up. One that failed ended the session.
    if (session_.IsActive() || sinceAttempt_ < RETRY_INTERVAL) return;
    sinceAttempt_ = 0;
    session_.Rejoin();
}

}  // namespace felt
