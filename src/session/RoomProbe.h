// Asks a room reached by address what it is, before joining it: a TCP connection to the host,
// a room query, and the host's answer, which is the same description discovery answers with
// (version, players and limit, deck). The joining phone then checks it as it checks a room it
// found, and joins on a connection of its own. Resolving the name, connecting and the answer are
// bounded together (kTimeout); a probe can be cancelled at any time. Polled on the frame thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Farewell.h"
#include "platform/net/NetLimits.h"
#include "platform/net/TcpTransport.h"
#include "session/DiscoveryResponse.h"

namespace felt {

class RoomProbe {
public:
    static constexpr float kTimeout = 5;
    enum class State { Idle, Asking, Answered, Failed };

    RoomProbe(NetLimits limits, std::int64_t handshake);

    void Start(const std::string& host, std::uint16_t port);
    void Cancel();
    void Step(float deltaTime);

    State GetState() const { return state_; }
    // Answered: the room, its address that of the probe (host and port as asked).
    const DiscoveryResponse& Answer() const { return answer_; }
    // Failed: why (Unreachable, OtherVersion, Lost for a broken answer), and whether the name
    // did not resolve.
    Farewell Failure() const { return failure_; }
    bool UnknownHost() const { return unknownHost_; }
    // Failed: the transport's own words, for a log line.
    const std::string& Detail() const { return detail_; }

private:
    void Fail(Farewell why, std::string detail);
    void Read(const std::vector<std::uint8_t>& payload);

    NetLimits limits_;
    std::int64_t handshake_;
    std::unique_ptr<TcpTransport> transport_;
    ConnectionId connection_ = kNoConnection;
    std::string host_;
    std::uint16_t port_ = 0;
    float elapsed_ = 0;
    State state_ = State::Idle;
    DiscoveryResponse answer_;
    Farewell failure_ = Farewell::None;
    bool unknownHost_ = false;
    std::string detail_;
};

}  // namespace felt
