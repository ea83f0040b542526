/*
 * Wraps one asio UDP socket whose receives complete only while Poll or Close runs the io context.
 * One receive is pending at a time, because all of them share `buffer` and `sender`; its handler
 * copies the datagram into `events` and starts the next. Poll starts receiving again when the
 * chain has stopped, then hands over the events. Sending bypasses all this and happens directly in
 * the call.
 */
#include "platform/net/UdpSocket.h"

#include <array>
#include <asio.hpp>

namespace felt {

namespace {
// The largest payload an IPv4 datagram can carry.
constexpr std::size_t kMaxDatagramBytes = 65507;

UdpEndpoint ToEndpoint(const asio::ip::udp::endpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}
}  // namespace

struct UdpSocket::Impl {
    Impl() : work(asio::make_work_guard(io)), socket(io) {}

    void Receive() {
        receiving = true;
        socket.async_receive_from(
            asio::buffer(buffer), sender, [this](const asio::error_code& ec, std::size_t size) {
                receiving = false;
                // The second test catches a receive that had already succeeded when Close was
                // called: its handler runs without an error, but the socket is gone.
                if (ec == asio::error::operation_aborted || !socket.is_open()) return;
                if (ec) {
                    // Not re-armed here: a lasting error would otherwise spin inside one poll.
                    events.push_back({UdpEvent::Kind::Error, {}, {}, ec.message()});
                    return;
                }
                events.push_back(
                    {UdpEvent::Kind::Datagram,
                     ToEndpoint(sender),
                     std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + std::ptrdiff_t(size)),
                     {}});
                // At the limit the chain stops, which bounds the work of one poll. Later datagrams
                // wait in the system's buffer until the next Poll.
                if (events.size() < kMaxDatagramsPerPoll) Receive();
            });
    }

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;  // keeps poll() working
    asio::ip::udp::socket socket;
    asio::ip::udp::endpoint sender;
    std::array<std::uint8_t, kMaxDatagramBytes> buffer{};
    std::vector<UdpEvent> events;
    bool receiving = false;
};

UdpSocket::UdpSocket() : impl_(std::make_unique<Impl>()) {}

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Open(const UdpEndpoint& local, bool shared, std::string& error) {
    // Lets an open socket be opened again on another address; events not yet polled are discarded.
    Close();
    asio::error_code ec;
    const auto ip = asio::ip::make_address_v4(local.address, ec);
    if (ec) {
        error = "invalid IPv4 address " + local.address;
        return false;
    }
    const asio::ip::udp::endpoint endpoint(ip, local.port);
    asio::ip::udp::socket& socket = impl_->socket;
    socket.open(endpoint.protocol(), ec);
    // The options come before the bind, since address reuse matters at that moment. Without the
    // broadcast option the system refuses to send to a broadcast address.
    if (!ec) socket.set_option(asio::socket_base::broadcast(true), ec);
    if (!ec) socket.set_option(asio::ip::multicast::enable_loopback(false), ec);
    if (!ec) socket.set_option(asio::socket_base::reuse_address(shared), ec);
    // Makes SendTo return an error instead of blocking when the system's send buffer is full.
    if (!ec) socket.non_blocking(true, ec);
    if (!ec) socket.bind(endpoint, ec);
    if (ec) {
        error = "cannot open UDP " + local.ToString() + ": " + ec.message();
        Close();
        return false;
    }
    impl_->Receive();
    return true;
}

void UdpSocket::Close() {
    asio::error_code ignored;
    if (impl_->socket.is_open()) impl_->socket.close(ignored);
    impl_->io.poll();  // let the cancelled receive run while the buffer still exists
    impl_->events.clear();
    impl_->receiving = false;
}

bool UdpSocket::IsOpen() const {
    return impl_->socket.is_open();
}

std::uint16_t UdpSocket::LocalPort() const {
    asio::error_code ec;
    const auto endpoint = impl_->socket.local_endpoint(ec);
    // The port actually bound, also when Open was given port 0; 0 while the socket is closed.
    return ec ? 0 : endpoint.port();
}

bool UdpSocket::SendTo(const UdpEndpoint& to, std::span<const std::uint8_t> bytes, std::string& error) {
    if (!IsOpen()) {
        error = "UDP socket is closed";
        return false;
    }
    asio::error_code ec;
    const auto ip = asio::ip::make_address_v4(to.address, ec);
    if (ec) {
        error = "invalid IPv4 address " + to.address;
        return false;
    }
    impl_->socket.send_to(asio::buffer(bytes.data(), bytes.size()), asio::ip::udp::endpoint(ip, to.port), 0,
                          ec);
    if (ec) {
        error = "cannot send to " + to.ToString() + ": " + ec.message();
        return false;
    }
    return true;
}

std::vector<UdpEvent> UdpSocket::Poll() {
    // Needed after an error or a full poll, both of which leave no receive pending.
    if (IsOpen() && !impl_->receiving) impl_->Receive();
    impl_->io.poll();
    std::vector<UdpEvent> events;
    events.swap(impl_->events);
    return events;
}

}  // namespace felt
