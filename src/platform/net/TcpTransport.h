// The TCP transport of one phone: a listener on the host, outgoing connections on a client, all
// polled on the frame thread (no threads of its own). Results collect between polls and are handed
// over by Poll in the order they happened. Connections that have not sent their hello are held
// apart from the others, in a bounded number, and closed when their hello is late; the clock
// for that is the time passed in with AdvanceTime.
// The network under the phone can be taken away and given back (SetOffline), as a phone that
// walks out of Wi-Fi range: the demonstration table and the checks lose a connection for real.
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
    // Binds and listens without accepting yet, beside whatever else the transport does: a phone
    // about to take a room over holds its port while still a client. A shutdown leaves it be.
    bool Reserve(const std::string& address, std::uint16_t port, std::string& error);
    std::uint16_t ReservedPort() const;  // 0 when nothing is reserved
    // The reserved listener becomes the transport's and accepts; false when there is none.
    bool ListenOnReserved();
    void ReleaseReserved();
    bool IsListening() const;
    // Starts connecting; the connection reports Connected once both sides agreed on the
    // protocol, or Disconnected when that fails.
    ConnectionId Connect(const std::string& host, std::uint16_t port);
    // The address of this machine outgoing connections start from; empty: the system's choice.
    // One machine then stands for several phones, each with an address of its own (127.0.0.2 ...).
    void SetLocalAddress(std::string address) { localAddress_ = std::move(address); }
    // Connections made from now on get ids above `highest`: a host that resumed a room still
    // names the seats of its earlier run by their old connections.
    void NumberConnectionsAbove(ConnectionId highest);

    // Queues a frame; frames queued towards one peer go out together at the next Flush or Poll.
    void Send(ConnectionId connection, std::span<const std::uint8_t> payload);
    // Writes what is queued to every peer, at once as far as the sockets take it.
    void Flush();
    // Closes one connection; its Disconnected event carries requested = true.
    void Disconnect(ConnectionId connection);
    // Stops listening and closes every connection, without reporting them.
    void Shutdown();

    // Runs the socket work that is ready and hands over what happened since the last poll.
    std::vector<TransportEvent> Poll();
    // Blocks until some socket work has run (bytes arrived, a write ended, a peer came) or
    // `seconds` have passed; true in the first case. What happened waits for the next Poll.
    bool WaitForTraffic(double seconds);
    void AdvanceTime(float seconds) { now_ += seconds; }
    // While offline nothing is read, written or accepted: the sockets stay open, what the system
    // holds for them waits, and a connection started meanwhile fails at once as unreachable.
    // Peers find out only through their own heartbeats, as on a network that went away.
    void SetOffline(bool offline) { offline_ = offline; }
    bool IsOffline() const { return offline_; }

    std::size_t ConnectionCount() const;
    // Frame bytes received since the transport was made, headers included (the protocol hello is not counted).
    std::uint64_t BytesReceived() const;
    std::string RemoteAddress(ConnectionId connection) const;
    // Seconds since a frame was last queued towards that peer (since it connected, when none
    // was); infinity for an unknown connection.
    double SecondsSinceSent(ConnectionId connection) const;
    // Memory held for what is queued towards that peer; 0 for an unknown connection.
    std::size_t QueuedBytes(ConnectionId connection) const;
    // Bytes queued towards that peer that its socket has not taken yet; 0 for an unknown connection.
    std::size_t WaitingBytes(ConnectionId connection) const;
    const NetLimits& Limits() const { return limits_; }

private:
    struct Impl;
    NetLimits limits_;
    double now_ = 0;
    bool offline_ = false;
    std::string localAddress_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace felt
