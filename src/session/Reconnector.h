// On a phone whose connection to the host was lost in a game: instead of ending on the
// disconnected screen at once, the phone tries to join the same room again every few seconds,
// with its device token, while the host keeps its seat (the seat grace). The table is taken down
// meanwhile and comes back whole with the seat; the history stays. It asks for its old seat
// only (NetworkSession::Rejoin): a host that does not hold it, such as a new room opened on the
// same address, refuses the phone, which then stops trying. When refused, or when the grace is
// over without a seat, the phone ends as a lost connection does. A watcher's phone comes back the
// same way, to watch again.
#pragma once

#include "platform/scene/FrameTime.h"

namespace felt {

class NetworkSession;
class Scene;

class Reconnector {
public:
    static constexpr float RETRY_INTERVAL = 2;

    Reconnector(Scene& scene, NetworkSession& session) : scene_(scene), session_(session) {}

    // The connection was lost: true when the phone tries again (then it also was an attempt of
    // its own that failed), false when there is nothing to come back to.
    bool TakeOver();
    void Step(const FrameTime& frame);
    // The player left the game (the quit popup): there is no seat to go back to any more.
    void GiveUp() { reconnecting_ = false; }
    bool IsReconnecting() const { return reconnecting_; }
    // Seconds until the phone gives the seat up, while it tries; 0 otherwise.
    float SecondsLeft() const;

private:
    void TakeTableDown();

    Scene& scene_;
    NetworkSession& session_;
    bool reconnecting_ = false;
    float elapsed_ = 0;
    float sinceAttempt_ = 0;
};

}  // namespace felt
