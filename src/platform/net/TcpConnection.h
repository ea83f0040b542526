// One TCP peer: frames of a 4-byte little-endian length and a payload, a protocol hello first.
// Receiving takes at most a budget of frames and bytes per poll and leaves the rest in the
// system's buffer, so a fast sender is slowed by TCP itself instead of growing this phone's
// memory. Sending gathers the frames of a frame step into one buffer and writes it at once when
// flushed; only what the socket cannot take now waits for an asynchronous write. The memory held
// for sending is bounded. It reports through its transport's event list and never outlives the
// io context that runs it.
#pragma once

#include <asio.hpp>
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

    // Queues the hello and starts reading; the socket is connected.
    void Start();
    // Queues one frame; it goes out at the next Flush.
    void Send(const std::vector<std::uint8_t>& payload);
    // Writes what is queued, as far as the socket takes it now; the rest follows asynchronously.
    void Flush();
    // A new poll: a fresh receive budget, frames already buffered first.
    void BeginPoll();
    // Closes the socket and reports the end once, with `requested` telling who asked.
    void Close(const std::string& reason, bool requested);

    ConnectionId Id() const { return id_; }
    bool Open() const { return open_; }
    bool HelloReceived() const { return helloReceived_; }
    // Memory held for outgoing bytes, whatever has been handed to the socket not counted.
    std::size_t HeldBytes() const { return outbox_.capacity() + inFlight_.capacity(); }
    // Bytes queued, headers included, that the socket has not taken yet.
    std::size_t UnsentBytes() const { return outbox_.size() + inFlight_.size() - inFlightSent_; }
    std::string RemoteAddress() const;
    asio::ip::tcp::socket& Socket() { return socket_; }

private:
    static constexpr std::size_t kReadChunk = 16 * 1024;
    static constexpr std::size_t kHeaderBytes = 4;

    void Receive();
    void TakeFrames();
    bool BudgetSpent() const;
    void HandleFrame(const std::uint8_t* data, std::size_t length);
    bool MakeRoom(std::size_t bytes);
    void WriteRest(std::size_t written);
    void WriteMore();

    asio::ip::tcp::socket socket_;
    ConnectionId id_;
    const NetLimits& limits_;
    Report report_;
    std::vector<std::uint8_t> inbox_;  // received bytes not yet taken as frames
    std::size_t filled_ = 0;
    std::size_t framesThisPoll_ = 0;
    std::size_t bytesThisPoll_ = 0;
    std::vector<std::uint8_t> outbox_;    // frames queued since the last flush
    std::vector<std::uint8_t> inFlight_;  // what an asynchronous write is sending
    std::size_t inFlightSent_ = 0;        // of which the socket has taken this much
    bool started_ = false;
    bool reading_ = false;
    bool writing_ = false;
    bool helloReceived_ = false;
    bool open_ = true;
};

}  // namespace felt
