// The TCP transport of one phone: a listener on the host, outgoing connections on a client, all
// polled on the frame thread (no threads of its own). Results collect between polls and are handed
// over by Poll in the order they happened.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/NetLimits.h"
#include "platform/net/TransportEvent.h"

namespace felt {

class TcpTransport {
public:
    explicit TcpTransport(NetLimits limits = {});
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;
    ~TcpTransport();

    // Starts listening; port 0 takes a free port (see ListeningPort). False with `error` set
    // when the address cannot be bound.
    bool Listen(const std::string& address, std::uint16_t port, std::string& error);
    std::uint16_t ListeningPort() const;
    bool IsListening() const;
    // Starts connecting; the connection reports Connected once both sides agreed on the
    // protocol, or Disconnected when that fails.
    ConnectionId Connect(const std::string& host, std::uint16_t port);

    void Send(ConnectionId connection, std::span<const std::uint8_t> payload);
    // Closes one connection; its Disconnected event carries requested = true.
    void Disconnect(ConnectionId connection);
    // Stops listening and closes every connection, without reporting them.
    void Shutdown();

    // Runs the socket work that is ready and hands over what happened since the last poll.
    std::vector<TransportEvent> Poll();

    std::size_t ConnectionCount() const;
    // Frame bytes received since the transport was made, headers included (the protocol hello is not counted).
    std::uint64_t BytesReceived() const;
    std::string RemoteAddress(ConnectionId connection) const;
    const NetLimits& Limits() const { return limits_; }

private:
    struct Impl;
    NetLimits limits_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace felt
