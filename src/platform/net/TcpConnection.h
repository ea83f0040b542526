// One TCP peer: frames of a 4-byte little-endian length and a payload, a protocol hello first,
// a bounded read buffer and a bounded queue of outgoing bytes. It reports through its transport's
// event list and never outlives the io context that runs it.
#pragma once

#include <asio.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/NetLimits.h"
#include "platform/net/TransportEvent.h"

namespace felt {

class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    using Report = std::function<void(TransportEvent)>;

    TcpConnection(asio::ip::tcp::socket socket, ConnectionId id, const NetLimits& limits, Report report);

    // Sends the hello and starts reading.
    void Start();
    void Send(const std::vector<std::uint8_t>& payload);
    // Closes the socket and reports the end once, with `requested` telling who asked.
    void Close(const std::string& reason, bool requested);

    ConnectionId Id() const { return id_; }
    bool Open() const { return open_; }
    std::string RemoteAddress() const;
    asio::ip::tcp::socket& Socket() { return socket_; }

private:
    void ReadHeader();
    void ReadPayload(std::uint32_t length);
    void HandleFrame();
    void WriteNext();
    void Queue(std::vector<std::uint8_t> frame);

    asio::ip::tcp::socket socket_;
    ConnectionId id_;
    const NetLimits& limits_;
    Report report_;
    std::array<std::uint8_t, 4> header_{};
    std::vector<std::uint8_t> payload_;
    std::deque<std::vector<std::uint8_t>> outgoing_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool helloReceived_ = false;
    bool open_ = true;
};

}  // namespace felt
