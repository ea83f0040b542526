/*
 * Carries length-prefixed frames both ways over one TCP socket and checks that the peer speaks the
 * same protocol before passing its messages on. Start queues a hello and begins reading; received
 * bytes gather in the inbox, TakeFrames cuts them into frames, and HandleFrame makes the first a
 * Connected event and later ones Message events. Send only appends to the outbox; Flush writes it,
 * and what the socket does not take moves to inFlight_ and goes out asynchronously. Pending
 * handlers hold a shared pointer to the connection and check open_ first, since Close may have
 * come before them.
 */
#include "platform/net/TcpConnection.h"

#include <algorithm>
#include <utility>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

namespace {
// After a burst, a large outbox is given back rather than kept for the whole game.
constexpr std::size_t kKeptSendBuffer = 64 * 1024;

// Least significant byte first, whatever the machine's own byte order: 300 becomes 44, 1, 0, 0,
// which LengthAt adds up again as 44 + 1 * 256.
void AppendLength(std::vector<std::uint8_t>& out, std::uint32_t length) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(length >> shift));
}

std::uint32_t LengthAt(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
}  // namespace

TcpConnection::TcpConnection(asio::ip::tcp::socket socket, ConnectionId id, const NetLimits& limits, Report report)
    : socket_(std::move(socket)), id_(id), limits_(limits), report_(std::move(report)) {}

std::string TcpConnection::RemoteAddress() const {
    asio::error_code ec;
    const auto endpoint = socket_.remote_endpoint(ec);
    return ec ? std::string{} : endpoint.address().to_string();
}

void TcpConnection::Start() {
    if (!open_) return;
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    // Flush writes directly and must not block the frame when the socket is full.
    asio::error_code ec;
    socket_.non_blocking(true, ec);
    if (ec) {
        Close("connection lost", false);
        return;
    }
    // Set before the Flush below, which does nothing on a connection that has not started, as one
    // still connecting has not.
    started_ = true;
    Writer hello;
    hello.WriteUInt32LE(limits_.protocolMagic);
    hello.WriteUInt32LE(limits_.protocolVersion);
    Send(hello.Data());
    Flush();
    Receive();
}

void TcpConnection::Send(const std::vector<std::uint8_t>& payload) {
    if (!open_) return;
    if (payload.size() > limits_.maxFrameBytes) {
        Close("frame too large to send", true);
        return;
    }
    // The header is counted with the payload, so the two appends below fit the reserved room and
    // cannot make the vector grow past the limit by itself.
    if (!MakeRoom(kHeaderBytes + payload.size())) {
        Close("peer does not keep up", false);
        return;
    }
    AppendLength(outbox_, std::uint32_t(payload.size()));
    outbox_.insert(outbox_.end(), payload.begin(), payload.end());
}

// Grows the outbox by hand, so that what it holds, slack included, stays within the limit.
bool TcpConnection::MakeRoom(std::size_t bytes) {
    const std::size_t needed = outbox_.size() + bytes;
    if (needed <= outbox_.capacity()) return true;
    const std::size_t limit = limits_.maxQueuedBytesPerPeer;
    // Compared by subtraction after checking the capacity, so the unsigned difference cannot wrap.
    // With a limit of 1000 and 600 in flight, the outbox may reach 400: holding 250 in a capacity
    // of 250 and asked for 50 more, it needs 300, would double to 500, and reserves 400.
    if (inFlight_.capacity() > limit || needed > limit - inFlight_.capacity()) return false;
    const std::size_t doubled = std::max(needed, 2 * outbox_.capacity());
    outbox_.reserve(std::min(doubled, limit - inFlight_.capacity()));
    return true;
}

void TcpConnection::Flush() {
    // While an asynchronous write is under way nothing else may be written, or later frames would
    // land in the middle of an earlier one. The write's handler flushes again once it is done.
    if (!open_ || !started_ || writing_ || outbox_.empty()) return;
    asio::error_code ec;
    const std::size_t written = socket_.write_some(asio::buffer(outbox_), ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) {
        WriteRest(0);
        return;
    }
    if (ec) {
        Close("connection lost", false);
        return;
    }
    if (written < outbox_.size()) return WriteRest(written);
    if (outbox_.capacity() > kKeptSendBuffer) {
        outbox_ = {};
    } else {
        outbox_.clear();
    }
}

// The socket is full: what it did not take goes out as it drains, and the next frames gather
// meanwhile in the outbox.
void TcpConnection::WriteRest(std::size_t written) {
    // The asynchronous write reads straight from inFlight_, so that vector must stay untouched
    // until the write has ended; new frames go to the emptied outbox.
    inFlight_ = std::exchange(outbox_, {});
    inFlightSent_ = written;
    writing_ = true;
    WriteMore();
}

// One piece at a time, so that what the peer has not taken yet is known at every poll.
void TcpConnection::WriteMore() {
    auto self = shared_from_this();
    socket_.async_write_some(asio::buffer(inFlight_.data() + inFlightSent_, inFlight_.size() - inFlightSent_),
                             [self](const asio::error_code& ec, std::size_t size) {
                                 if (!self->open_) {
                                     self->writing_ = false;
                                     return;
                                 }
                                 if (ec) {
                                     self->writing_ = false;
                                     self->Close("connection lost", false);
                                     return;
                                 }
                                 self->inFlightSent_ += size;
                                 // If Flush got 60000 of 100000 bytes out and two writes take
                                 // 30000 and 10000, the count goes 60000, 90000, 100000, and only
                                 // then is the buffer released.
                                 if (self->inFlightSent_ < self->inFlight_.size()) return self->WriteMore();
                                 self->writing_ = false;
                                 self->inFlight_ = {};
                                 self->inFlightSent_ = 0;
                                 self->Flush();
                             });
}

void TcpConnection::BeginPoll() {
    framesThisPoll_ = 0;
    bytesThisPoll_ = 0;
    if (!open_ || !started_) return;
    // Frames that the last poll's budget left in the inbox go first, before any newer bytes are
    // read.
    TakeFrames();
    Receive();
}

bool TcpConnection::BudgetSpent() const {
    return framesThisPoll_ >= limits_.maxFramesPerPoll || bytesThisPoll_ >= limits_.maxBytesPerPoll;
}

void TcpConnection::Receive() {
    // The byte budget is checked only between reads, so the last read may overshoot it. A read
    // starts only when no complete frame is left in the inbox, because leftover frames mean a
    // spent frame budget; TakeFrames therefore finds nothing to shift while a read is writing into
    // the inbox.
    if (!open_ || reading_ || BudgetSpent()) return;
    if (inbox_.size() < filled_ + kReadChunk) inbox_.resize(filled_ + kReadChunk);
    reading_ = true;
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(inbox_.data() + filled_, inbox_.size() - filled_),
                            [self](const asio::error_code& ec, std::size_t size) {
                                self->reading_ = false;
                                if (!self->open_) return;
                                if (ec) {
                                    self->Close(ec == asio::error::eof ? "closed by peer" : "connection lost", false);
                                    return;
                                }
                                self->filled_ += size;
                                self->bytesThisPoll_ += size;
                                self->TakeFrames();
                                self->Receive();
                            });
}

// Hands over the complete frames in the inbox, as many as the budget allows, and keeps the rest.
void TcpConnection::TakeFrames() {
    std::size_t at = 0;
    while (open_ && framesThisPoll_ < limits_.maxFramesPerPoll && filled_ - at >= kHeaderBytes) {
        const std::uint32_t length = LengthAt(inbox_.data() + at);
        // Checked as soon as the header is there, so an oversized frame is never gathered. A
        // length of 0 also ends the connection, so a payload needs at least one byte.
        if (length == 0 || length > limits_.maxFrameBytes) {
            Close("malformed frame", false);
            return;
        }
        if (filled_ - at - kHeaderBytes < length) break;
        ++framesThisPoll_;
        HandleFrame(inbox_.data() + at + kHeaderBytes, length);
        at += kHeaderBytes + length;
    }
    if (!open_ || at == 0) return;
    // With 14 bytes holding a frame of 4 + 3 and the first 7 bytes of one of 4 + 5, the first is
    // handed over and the remaining 7 move to the front. Copying forwards is right for this
    // overlap, as the destination lies before the source.
    std::copy(inbox_.begin() + std::ptrdiff_t(at), inbox_.begin() + std::ptrdiff_t(filled_), inbox_.begin());
    filled_ -= at;
}

void TcpConnection::HandleFrame(const std::uint8_t* data, std::size_t length) {
    if (helloReceived_) {
        report_(TransportEvent{TransportEvent::Kind::Message, id_, {data, data + length}, {}, false, {}});
        return;
    }
    // The first frame must be exactly the two numbers that Start sends; extra bytes fail as a
    // wrong number does.
    Reader reader(std::span<const std::uint8_t>(data, length));
    std::uint32_t magic = 0, version = 0;
    if (!reader.ReadUInt32LE(magic) || !reader.ReadUInt32LE(version) || magic != limits_.protocolMagic ||
        version != limits_.protocolVersion || !reader.AtEnd()) {
        Close("protocol version mismatch", false);
        return;
    }
    helloReceived_ = true;
    report_(TransportEvent{TransportEvent::Kind::Connected, id_, {}, {}, false, {}});
}

void TcpConnection::Close(const std::string& reason, bool requested) {
    if (!open_) return;
    // Cleared first, so a second Close returns at once and the end is reported once. Closing the
    // socket cancels pending operations, whose handlers still run later; frames not yet written
    // are dropped.
    open_ = false;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    report_(TransportEvent{TransportEvent::Kind::Disconnected, id_, {}, reason, requested, {}});
}

}  // namespace felt
