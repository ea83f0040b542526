/*
 * Gives each hand a connection mark at a fixed interval, and only on the host. Renew can also be
 * called directly, which leaves the interval's count untouched.
 */
#include "session/ConnectionMarks.h"

#include <cmath>

#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "table/ConnectionMark.h"
#include "table/Hand.h"

namespace felt {

void ConnectionMarks::Step(const FrameTime& frame) {
    sinceRenewal_ += frame.deltaTime;
    // The count starts at the full interval, so the first step renews at once. A long frame brings
    // one renewal, not several.
    if (sinceRenewal_ < RENEW_INTERVAL) return;
    sinceRenewal_ = 0;
    Renew();
}

void ConnectionMarks::Renew() {
    if (!session_.IsHost()) return;
    for (Hand* hand : scene_.GetWorld().All<Hand>()) {
        if (session_.IsAway(hand->Identity().owner)) {
            hand->connectionMark.Set(std::uint32_t(ConnectionMark::Kind::Reconnecting));
            continue;
        }
        // Not timed yet (a phone that just joined): the hand's figure stands.
        const std::optional<double> roundTrip = session_.RoundTrip(hand->Identity().owner);
        // Seconds become whole milliseconds, rounded: 0.0426 gives 43.
        const auto milliseconds =
            roundTrip ? std::uint32_t(std::lround(*roundTrip * 1000)) : hand->roundTripMs.Get();
        hand->roundTripMs.Set(milliseconds);
        hand->connectionMark.Set(std::uint32_t(ConnectionMark::ForRoundTrip(milliseconds)));
    }
}

}  // namespace felt
