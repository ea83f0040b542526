// What a session knows of the health of each peer that agreed on the protocol (on a client: the
// host): when it came, when it was last heard from, how fast it sends, and how long it takes to
// answer a heartbeat. It judges; the session acts on the judgement (drops a phone, loses the host,
// logs). The time is passed in, in seconds.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetLimits.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/TokenBucket.h"

namespace felt {

class PeerWatch {
public:
    // What becomes of one message: handled, dropped as beyond the sender's rate, or the last
    // straw of a flood.
    enum class Verdict { Take, Drop, Flood };
    struct Overdue {
        ConnectionId connection;
        std::string why;
    };

    explicit PeerWatch(const NetLimits& limits) : limits_(limits) {}

    void Add(ConnectionId connection, double now);
    void Remove(ConnectionId connection) { peers_.erase(connection); }
    void Clear() { peers_.clear(); }
    bool Knows(ConnectionId connection) const { return peers_.count(connection) != 0; }
    std::vector<ConnectionId> Connections() const;

    // Something came from the peer.
    void Heard(ConnectionId connection, double now);
    // A message of the peer, weighed against its rate: a phone may go beyond it for a while and
    // only has the excess dropped; one that keeps on is flooding.
    Verdict Weigh(ConnectionId connection, double now);
    // Peers silent for the peer timeout, those that left a heartbeat unanswered for as long, and
    // those that did not become players (`isPlayer`) in time.
    std::vector<Overdue> FindOverdue(double now, const std::function<bool(ConnectionId)>& isPlayer) const;
    // True once per heartbeat interval.
    bool HeartbeatDue(double now);

    // A heartbeat numbered `stamp` left for the peer. Only the first one still unanswered is
    // timed, so that a peer that stops answering shows an ever longer wait.
    void Pinged(ConnectionId connection, std::uint32_t stamp, double now);
    // The peer answered the heartbeat numbered `stamp`.
    void Answered(ConnectionId connection, std::uint32_t stamp, double now);
    // Seconds from a heartbeat to its answer: the last one measured, or the wait for the answer
    // still due when that is longer. None before the first answer or wait.
    std::optional<double> RoundTrip(ConnectionId connection, double now) const;

private:
    struct Peer {
        double connectedAt;
        double lastHeard;
        TokenBucket messages;
        TokenBucket floodAllowance;  // messages beyond the rate this peer may still send
        std::optional<std::uint32_t> unanswered;  // the heartbeat being timed
        double pingedAt = 0;
        std::optional<double> roundTrip;
    };

    const NetLimits& limits_;
    std::map<ConnectionId, Peer> peers_;
    double lastHeartbeat_ = 0;
};

}  // namespace felt
