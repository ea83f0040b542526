#include "platform/net/TcpConnection.h"

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

TcpConnection::TcpConnection(asio::ip::tcp::socket socket, ConnectionId id, const NetLimits& limits, Report report)
    : socket_(std::move(socket)), id_(id), limits_(limits), report_(std::move(report)) {}

std::string TcpConnection::RemoteAddress() const {
    asio::error_code ec;
    const auto endpoint = socket_.remote_endpoint(ec);
    return ec ? std::string{} : endpoint.address().to_string();
}

void TcpConnection::Start() {
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    Writer hello;
    hello.WriteUInt32LE(limits_.protocolMagic);
    hello.WriteUInt32LE(limits_.protocolVersion);
    Send(hello.Data());
    ReadHeader();
}

void TcpConnection::Send(const std::vector<std::uint8_t>& payload) {
    if (!open_) return;
    if (payload.size() > limits_.maxFrameBytes) {
        Close("frame too large to send", true);
        return;
    }
    Writer frame;
    frame.WriteUInt32LE(std::uint32_t(payload.size()));
    frame.WriteBytes(payload);
    Queue(frame.Take());
}

void TcpConnection::Queue(std::vector<std::uint8_t> frame) {
    if (queuedBytes_ + frame.size() > limits_.maxQueuedBytesPerPeer) {
        Close("peer does not keep up", false);
        return;
    }
    queuedBytes_ += frame.size();
    outgoing_.push_back(std::move(frame));
    if (!writing_) WriteNext();
}

void TcpConnection::WriteNext() {
    if (!open_ || outgoing_.empty()) {
        writing_ = false;
        return;
    }
    writing_ = true;
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(outgoing_.front()), [self](const asio::error_code& ec, std::size_t) {
        if (ec) {
            self->Close("connection lost", false);
            return;
        }
        self->queuedBytes_ -= self->outgoing_.front().size();
        self->outgoing_.pop_front();
        self->WriteNext();
    });
}

void TcpConnection::ReadHeader() {
    auto self = shared_from_this();
    asio::async_read(socket_, asio::buffer(header_), [self](const asio::error_code& ec, std::size_t) {
        if (ec) {
            self->Close(ec == asio::error::eof ? "closed by peer" : "connection lost", false);
            return;
        }
        const std::uint32_t length = std::uint32_t(self->header_[0]) | std::uint32_t(self->header_[1]) << 8 |
                                     std::uint32_t(self->header_[2]) << 16 | std::uint32_t(self->header_[3]) << 24;
        if (length == 0 || length > self->limits_.maxFrameBytes) {
            self->Close("malformed frame", false);
            return;
        }
        self->ReadPayload(length);
    });
}

void TcpConnection::ReadPayload(std::uint32_t length) {
    payload_.resize(length);
    auto self = shared_from_this();
    asio::async_read(socket_, asio::buffer(payload_), [self](const asio::error_code& ec, std::size_t) {
        if (ec) {
            self->Close("connection lost", false);
            return;
        }
        self->HandleFrame();
        if (self->open_) self->ReadHeader();
    });
}

void TcpConnection::HandleFrame() {
    if (helloReceived_) {
        report_(TransportEvent{TransportEvent::Kind::Message, id_, std::move(payload_), {}, false});
        payload_ = {};
        return;
    }
    Reader reader(payload_);
    std::uint32_t magic = 0, version = 0;
    if (!reader.ReadUInt32LE(magic) || !reader.ReadUInt32LE(version) || magic != limits_.protocolMagic ||
        version != limits_.protocolVersion || !reader.AtEnd()) {
        Close("protocol version mismatch", false);
        return;
    }
    helloReceived_ = true;
    report_(TransportEvent{TransportEvent::Kind::Connected, id_, {}, {}, false});
}

void TcpConnection::Close(const std::string& reason, bool requested) {
    if (!open_) return;
    open_ = false;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    report_(TransportEvent{TransportEvent::Kind::Disconnected, id_, {}, reason, requested});
}

}  // namespace felt
