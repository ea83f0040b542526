// On the host: writes on every hand how its player's connection fares, from the round trip the
// session times with its heartbeats, so that every phone's player board shows it. The marks are
// renewed a few times a second rather than every frame: a round trip changes at the heartbeat's
// pace, and a phone that stops answering is seen slow within a fraction of a second all the same.
// A hand whose player is away, keeping his seat, is marked reconnecting.
#pragma once

#include "platform/scene/FrameTime.h"

namespace felt {

class NetworkSession;
class Scene;

class ConnectionMarks {
public:
    static constexpr float RENEW_INTERVAL = 0.25f;

    ConnectionMarks(Scene& scene, NetworkSession& session) : scene_(scene), session_(session) {}

    void Step(const FrameTime& frame);
    // Renews every hand's mark at once.
    void Renew();

private:
    Scene& scene_;
    NetworkSession& session_;
    float sinceRenewal_ = RENEW_INTERVAL;
};

}  // namespace felt
