// One IPv4 UDP socket of a phone, polled on the frame thread like the TCP transport (no threads of
// its own). Broadcast is enabled on every socket, so a datagram may go to a broadcast address.
// Received datagrams collect between polls and are handed over by Poll in arrival order; a poll
// takes at most kMaxDatagramsPerPoll of them, so a flood cannot stall a frame. Sends are
// immediate and never block: a datagram the system cannot take now is refused, not queued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/NetLimits.h"
#include "platform/net/UdpEndpoint.h"
#include "platform/net/UdpEvent.h"

namespace felt {

class UdpSocket {
  public:
    static constexpr std::size_t kMaxDatagramsPerPoll = NetLimits::kMaxDatagramsPerPoll;

    UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    // Binds `local` (port 0 takes a free port, see LocalPort), closing any earlier binding first.
    // `shared` lets other sockets bind the same port, so that several listeners on one machine
    // all hear a broadcast. Multicast loop-back is off. False with `error` set when it cannot.
    bool Open(const UdpEndpoint& local, bool shared, std::string& error);
    // Closes the socket; what it received and nobody polled is dropped.
    void Close();
    bool IsOpen() const;
    std::uint16_t LocalPort() const;

    // False with `error` set when `to` is not an IPv4 address or the system refuses the datagram.
    bool SendTo(const UdpEndpoint& to, std::span<const std::uint8_t> bytes, std::string& error);

    // Runs the socket work that is ready and hands over what arrived since the last poll.
    std::vector<UdpEvent> Poll();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace felt
