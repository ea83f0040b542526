#include "platform/net/TcpTransport.h"

#include <asio.hpp>

#include "platform/net/TcpConnection.h"

namespace felt {

struct TcpTransport::Impl {
    explicit Impl(const NetLimits& limits) : limits(limits), work(asio::make_work_guard(io)) {}

    void Report(TransportEvent event) {
        if (event.kind == TransportEvent::Kind::Disconnected) closed.push_back(event.connection);
        if (event.kind == TransportEvent::Kind::Message) bytesReceived += event.payload.size() + kFrameHeaderBytes;
        events.push_back(std::move(event));
    }
    TcpConnection::Report Reporter() {
        return [this](TransportEvent event) { Report(std::move(event)); };
    }
    std::shared_ptr<TcpConnection> Adopt(asio::ip::tcp::socket socket) {
        const ConnectionId id = nextId++;
        auto connection = std::make_shared<TcpConnection>(std::move(socket), id, limits, Reporter());
        connections[id] = connection;
        return connection;
    }
    void Accept() {
        acceptor->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            if (ec) return;  // the acceptor was closed
            if (connections.size() >= limits.maxConnections) {
                asio::error_code ignored;
                socket.close(ignored);
            } else {
                Adopt(std::move(socket))->Start();
            }
            Accept();
        });
    }
    void ForgetClosed() {
        for (ConnectionId id : closed) connections.erase(id);
        closed.clear();
    }

    const NetLimits& limits;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;  // keeps poll() working
    std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
    std::map<ConnectionId, std::shared_ptr<TcpConnection>> connections;
    std::vector<TransportEvent> events;
    std::vector<ConnectionId> closed;
    ConnectionId nextId = 1;  // 0 is the host's own player
    std::uint64_t bytesReceived = 0;
    static constexpr std::size_t kFrameHeaderBytes = 4;
};

TcpTransport::TcpTransport(NetLimits limits) : limits_(limits), impl_(std::make_unique<Impl>(limits_)) {}

TcpTransport::~TcpTransport() { Shutdown(); }

bool TcpTransport::Listen(const std::string& address, std::uint16_t port, std::string& error) {
    asio::error_code ec;
    const auto ip = asio::ip::make_address(address, ec);
    if (ec) {
        error = "invalid address " + address;
        return false;
    }
    auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(impl_->io);
    const asio::ip::tcp::endpoint endpoint(ip, port);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor->bind(endpoint, ec);
    if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    impl_->acceptor = std::move(acceptor);
    impl_->Accept();
    return true;
}

std::uint16_t TcpTransport::ListeningPort() const {
    asio::error_code ec;
    return impl_->acceptor ? impl_->acceptor->local_endpoint(ec).port() : 0;
}

bool TcpTransport::IsListening() const { return impl_->acceptor != nullptr; }

ConnectionId TcpTransport::Connect(const std::string& host, std::uint16_t port) {
    auto connection = impl_->Adopt(asio::ip::tcp::socket(impl_->io));
    const ConnectionId id = connection->Id();
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(impl_->io);
    resolver->async_resolve(
        host, std::to_string(port),
        [this, resolver, id](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
            auto it = impl_->connections.find(id);
            if (it == impl_->connections.end()) return;
            if (ec) {
                it->second->Close("unknown host", false);
                return;
            }
            auto target = it->second;
            asio::async_connect(target->Socket(), results,
                                [target](const asio::error_code& error, const asio::ip::tcp::endpoint&) {
                                    if (error) {
                                        target->Close("unable to connect", false);
                                        return;
                                    }
                                    target->Start();
                                });
        });
    return id;
}

void TcpTransport::Send(ConnectionId connection, std::span<const std::uint8_t> payload) {
    const auto it = impl_->connections.find(connection);
    if (it != impl_->connections.end()) it->second->Send({payload.begin(), payload.end()});
}

void TcpTransport::Disconnect(ConnectionId connection) {
    const auto it = impl_->connections.find(connection);
    if (it != impl_->connections.end()) it->second->Close("closed by this phone", true);
}

void TcpTransport::Shutdown() {
    asio::error_code ignored;
    if (impl_->acceptor) impl_->acceptor->close(ignored);
    impl_->acceptor.reset();
    for (auto& [id, connection] : impl_->connections) connection->Close("shut down", true);
    impl_->connections.clear();
    impl_->closed.clear();
    impl_->io.poll();  // let the cancelled handlers run while their objects still exist
    impl_->events.clear();
}

std::vector<TransportEvent> TcpTransport::Poll() {
    impl_->io.poll();
    impl_->ForgetClosed();
    std::vector<TransportEvent> events;
    events.swap(impl_->events);
    return events;
}

std::uint64_t TcpTransport::BytesReceived() const { return impl_->bytesReceived; }

std::size_t TcpTransport::ConnectionCount() const {
    std::size_t open = 0;
    for (const auto& [id, connection] : impl_->connections) open += connection->Open() ? 1 : 0;
    return open;
}

std::string TcpTransport::RemoteAddress(ConnectionId connection) const {
    const auto it = impl_->connections.find(connection);
    return it == impl_->connections.end() ? std::string{} : it->second->RemoteAddress();
}

}  // namespace felt
