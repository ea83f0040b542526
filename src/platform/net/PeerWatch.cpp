/*
 * Keeps a record for each connection of its arrival, last sign of life, sending rate and
 * heartbeats, and judges it from that. Add must come first: for an unknown connection Heard,
 * Pinged and Answered do nothing, and Weigh says Drop. Pinged and Answered keep the wait that
 * FindOverdue and RoundTrip read.
 */
#include "platform/net/PeerWatch.h"

namespace felt {

void PeerWatch::Add(ConnectionId connection, double now) {
    // Adding a known connection again restarts its clocks and buckets. The flood allowance gets a
    // quarter of the message rate: 10 a second for 40 commands.
    peers_.insert_or_assign(connection, Peer{now, now, TokenBucket(limits_.commandsPerSecond, limits_.commandBurst, now),
                                             TokenBucket(limits_.commandsPerSecond / 4, limits_.commandBurst, now),
                                             std::nullopt, 0, std::nullopt});
}

std::vector<ConnectionId> PeerWatch::Connections() const {
    std::vector<ConnectionId> connections;
    for (const auto& [connection, peer] : peers_) connections.push_back(connection);
    return connections;
}

void PeerWatch::Heard(ConnectionId connection, double now) {
    if (const auto it = peers_.find(connection); it != peers_.end()) it->second.lastHeard = now;
}

PeerWatch::Verdict PeerWatch::Weigh(ConnectionId connection, double now) {
    const auto it = peers_.find(connection);
    if (it == peers_.end()) return Verdict::Drop;
    if (it->second.messages.Take(now)) return Verdict::Take;
    // Only messages beyond the rate draw on the allowance, so a flood means that both buckets
    // refused.
    return it->second.floodAllowance.Take(now) ? Verdict::Drop : Verdict::Flood;
}

std::vector<PeerWatch::Overdue> PeerWatch::FindOverdue(double now, const std::function<bool(ConnectionId)>& isPlayer) const {
    std::vector<Overdue> overdue;
    for (const auto& [connection, peer] : peers_) {
        // The chain gives a peer at most one reason, silence first.
        if (now - peer.lastHeard > limits_.peerTimeout)
            overdue.push_back({connection, "silent for " + std::to_string(int(limits_.peerTimeout)) + " s"});
        // Whatever else it sends, a phone that does not answer has not read the heartbeat.
        else if (peer.unanswered && now - peer.pingedAt > limits_.peerTimeout)
            overdue.push_back({connection, "did not answer a heartbeat for " + std::to_string(int(limits_.peerTimeout)) + " s"});
        else if (now - peer.connectedAt > limits_.helloTimeout && !isPlayer(connection))
            overdue.push_back({connection, "did not ask for a player in time"});
    }
    return overdue;
}

bool PeerWatch::HeartbeatDue(double now) {
    if (now - lastHeartbeat_ < limits_.HeartbeatInterval()) return false;
    lastHeartbeat_ = now;
    return true;
}

void PeerWatch::Pinged(ConnectionId connection, std::uint32_t stamp, double now) {
    const auto it = peers_.find(connection);
    // Restarting pingedAt at each heartbeat would keep the wait short, and the timeout in
    // FindOverdue might never pass.
    if (it == peers_.end() || it->second.unanswered) return;
    it->second.unanswered = stamp;
    it->second.pingedAt = now;
}

void PeerWatch::Answered(ConnectionId connection, std::uint32_t stamp, double now) {
    const auto it = peers_.find(connection);
    // An empty optional equals no stamp, so a repeated answer ends here too.
    if (it == peers_.end() || it->second.unanswered != stamp) return;
    it->second.roundTrip = now - it->second.pingedAt;
    it->second.unanswered.reset();
}

std::optional<double> PeerWatch::RoundTrip(ConnectionId connection, double now) const {
    const auto it = peers_.find(connection);
    if (it == peers_.end()) return std::nullopt;
    const Peer& peer = it->second;
    if (!peer.unanswered) return peer.roundTrip;
    const double waiting = now - peer.pingedAt;
    // With 0.08 s measured, a wait of 0.05 s still gives 0.08; a wait of 3 s gives 3.
    return peer.roundTrip && *peer.roundTrip >= waiting ? peer.roundTrip : std::optional<double>(waiting);
}

}  // namespace felt
