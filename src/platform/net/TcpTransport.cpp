/*
 * Runs the phone's TCP connections, accepted and outgoing, on one io context that is driven from
 * the caller's own thread. Poll does the regular work: it flushes, gives each connection a new
 * receive budget, accepts within limits, runs the ready handlers, closes peers that break the
 * limits and returns the events gathered since the last call. Handlers and closing connections
 * only append to the event list, and closed connections leave the map at the end of Poll, so loops
 * over the map may close peers as they go. Time comes from now_, which the limits are measured
 * against. While offline, Poll moves no traffic but still hands out events.
 */
#include "platform/net/TcpTransport.h"

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/net/AddressPace.h"
#include "platform/net/TcpConnection.h"
#include "platform/net/TrafficWindow.h"

namespace felt {

struct TcpTransport::Impl {
    struct Peer {
        std::shared_ptr<TcpConnection> connection;
        double openedAt = 0;
        double lastSent = 0;
        TrafficWindow sent;
    };

    Impl(const NetLimits& limits, const double& now)
        : limits(limits), now(now), work(asio::make_work_guard(io)), pace(limits.connectionAttemptsPerSecond) {}

    void Report(TransportEvent event) {
        // Only noted here, not erased: Close is called from loops over the connections, and
        // erasing at this point would invalidate their iterators.
        if (event.kind == TransportEvent::Kind::Disconnected) closed.push_back(event.connection);
        // Only messages are counted, each with its header, so a hello does not show in the total.
        if (event.kind == TransportEvent::Kind::Message) bytesReceived += event.payload.size() + kFrameHeaderBytes;
        events.push_back(std::move(event));
    }
    TcpConnection::Report Reporter() {
        return [this](TransportEvent event) { Report(std::move(event)); };
    }
    std::shared_ptr<TcpConnection> Adopt(asio::ip::tcp::socket socket) {
        const ConnectionId id = nextId++;
        auto connection = std::make_shared<TcpConnection>(std::move(socket), id, limits, Reporter());
        connections[id] = Peer{connection, now, now, {}};
        return connection;
    }
    // Accepts until this poll's share is taken, so that a storm of connections cannot stall a frame.
    void Accept() {
        // One accept is pending at a time. When this poll's share is used up no new one is
        // started, and further callers wait in the system's queue until Poll resets the counters
        // and calls this again.
        if (!acceptor || accepting || acceptedThisPoll >= limits.maxAcceptsPerPoll ||
            refusedThisPoll >= limits.maxRefusalsPerPoll)
            return;
        accepting = true;
        acceptor->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            accepting = false;
            if (ec) return;  // the acceptor was closed
            if (Paced(socket)) {
                ++acceptedThisPoll;
                Admit(std::move(socket));
            }
            Accept();
        });
    }
    // An address beyond its pace is closed at the door: nothing of it is read, and it is only
    // counted for the summary.
    bool Paced(asio::ip::tcp::socket& socket) {
        asio::error_code ec;
        const auto from = socket.remote_endpoint(ec);
        // A caller whose address can no longer be read is turned away as well and uses up the
        // refusal share.
        if (!ec && pace.Admit(from.address().to_string(), now)) return true;
        ++refusedThisPoll;
        socket.close(ec);
        return false;
    }
    void SummariseRefusals() {
        if (auto summary = pace.Summary(now))
            events.push_back({TransportEvent::Kind::Refused, kNoConnection, {}, std::move(*summary), false, {}});
    }
    void Admit(asio::ip::tcp::socket socket) {
        // Connections that sent their hello and those still waiting have separate limits, so
        // silent ones cannot use up the places of the others.
        if (Count(true) >= limits.maxConnections) {
            asio::error_code ec;
            const auto from = socket.remote_endpoint(ec);
            // The address is read before the socket closes, since a closed socket has no remote
            // endpoint to ask for. The same order holds for the oldest waiting connection below.
            NoteRefusal(ec ? std::string{} : from.address().to_string(), "too many connections");
            socket.close(ec);
            return;
        }
        // Silent connections must not keep a real phone out: the oldest one waiting makes room.
        if (Count(false) >= limits.maxPendingConnections)
            if (TcpConnection* oldest = OldestWaiting()) {
                NoteRefusal(oldest->RemoteAddress(), "too many connections waiting for their hello");
                oldest->Close("too many connections waiting", true);
            }
        Adopt(std::move(socket))->Start();
    }
    void NoteRefusal(std::string address, std::string why) {
        events.push_back({TransportEvent::Kind::Refused, kNoConnection, {}, std::move(why), false, std::move(address)});
    }
    // Open connections that have sent their hello (`agreed`) or not yet.
    std::size_t Count(bool agreed) const {
        std::size_t n = 0;
        for (const auto& [id, peer] : connections)
            n += peer.connection->Open() && peer.connection->HelloReceived() == agreed ? 1 : 0;
        return n;
    }
    TcpConnection* OldestWaiting() const {
        for (const auto& [id, peer] : connections)  // ids grow with time
            if (peer.connection->Open() && !peer.connection->HelloReceived()) return peer.connection.get();
        return nullptr;
    }
    void CloseLateHellos() {
        for (auto& [id, peer] : connections)
            if (peer.connection->Open() && !peer.connection->HelloReceived() && now - peer.openedAt > limits.helloTimeout)
                peer.connection->Close("no hello in time", false);
    }
    // A peer that lets what it is sent pile up does not read: it is lost, as one that went away.
    void CloseNonReaders() {
        for (auto& [id, peer] : connections) {
            if (!peer.connection->Open() || !peer.connection->HelloReceived()) continue;
            const std::size_t unsent = peer.connection->UnsentBytes();
            if (unsent <= limits.maxUnreadBytes) continue;  // within the allowance whatever was sent
            // What the peer may leave unread grows with what it was sent lately. If the window
            // spans 10 seconds and holds 400000 bytes, and 5 seconds' worth may be unread, 200000
            // are allowed; a quiet connection keeps at least maxUnreadBytes.
            const double recent = double(peer.sent.Sum(now)) * limits.maxUnreadSeconds / TrafficWindow::kSeconds;
            const double allowed = std::max(double(limits.maxUnreadBytes), recent);
            if (double(unsent) > allowed) peer.connection->Close("does not read what it is sent", false);
        }
    }
    void ForgetClosed() {
        for (ConnectionId id : closed) connections.erase(id);
        closed.clear();
    }
    TcpConnection* Find(ConnectionId id) const {
        const auto it = connections.find(id);
        return it == connections.end() ? nullptr : it->second.connection.get();
    }

    // Both refer to members of the owning transport, so a change of its clock is seen here at
    // once, and the transport's members must outlive this object.
    const NetLimits& limits;
    const double& now;
    // Declared before the acceptors and connections, so that it is destroyed after them: their
    // sockets belong to it.
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;  // keeps poll() working
    std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
    std::unique_ptr<asio::ip::tcp::acceptor> reserved;  // bound and listening, not accepting yet
    bool accepting = false;
    std::size_t acceptedThisPoll = 0;
    std::size_t refusedThisPoll = 0;
    AddressPace pace;
    std::map<ConnectionId, Peer> connections;
    std::vector<TransportEvent> events;
    std::vector<ConnectionId> closed;
    ConnectionId nextId = 1;  // 0 is the host's own player
    std::uint64_t bytesReceived = 0;
    // Must equal the header size that TcpConnection writes, or the traffic counts here drift from
    // its unsent bytes.
    static constexpr std::size_t kFrameHeaderBytes = 4;
};

TcpTransport::TcpTransport(NetLimits limits) : limits_(limits), impl_(std::make_unique<Impl>(limits_, now_)) {}

TcpTransport::~TcpTransport() {
    // Shutdown leaves a reserved port alone, so it is released separately.
    Shutdown();
    ReleaseReserved();
}

namespace {
std::unique_ptr<asio::ip::tcp::acceptor> Bind(asio::io_context& io, const std::string& address, std::uint16_t port,
                                              std::string& error) {
    asio::error_code ec;
    const auto ip = asio::ip::make_address(address, ec);
    if (ec) {
        error = "invalid address " + address;
        return nullptr;
    }
    auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(io);
    const asio::ip::tcp::endpoint endpoint(ip, port);
    acceptor->open(endpoint.protocol(), ec);
    // Each step runs only if the ones before it succeeded, so ec keeps the first error. Address
    // reuse has to be set before bind to have an effect on it; on port 0 the system picks a free
    // port, which ListeningPort or ReservedPort then tells.
    if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor->bind(endpoint, ec);
    if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = ec.message();
        return nullptr;
    }
    return acceptor;
}
}  // namespace

bool TcpTransport::Listen(const std::string& address, std::uint16_t port, std::string& error) {
    // Bound into a local first, so a failure leaves an acceptor already in use as it was.
    auto acceptor = Bind(impl_->io, address, port, error);
    if (!acceptor) return false;
    impl_->acceptor = std::move(acceptor);
    impl_->Accept();
    return true;
}

bool TcpTransport::Reserve(const std::string& address, std::uint16_t port, std::string& error) {
    // The old reservation goes first, so the same port can be reserved again; if binding then
    // fails, nothing is reserved.
    ReleaseReserved();
    impl_->reserved = Bind(impl_->io, address, port, error);
    return impl_->reserved != nullptr;
}

std::uint16_t TcpTransport::ReservedPort() const {
    asio::error_code ec;
    return impl_->reserved ? impl_->reserved->local_endpoint(ec).port() : 0;
}

bool TcpTransport::ListenOnReserved() {
    // Refuses when nothing is reserved or the transport already listens. Phones that connected
    // during the reservation have been waiting in the system's queue and are accepted from now on.
    if (!impl_->reserved || impl_->acceptor) return false;
    impl_->acceptor = std::move(impl_->reserved);
    impl_->Accept();
    return true;
}

void TcpTransport::ReleaseReserved() {
    asio::error_code ignored;
    if (impl_->reserved) impl_->reserved->close(ignored);
    impl_->reserved.reset();
}

std::uint16_t TcpTransport::ListeningPort() const {
    asio::error_code ec;
    return impl_->acceptor ? impl_->acceptor->local_endpoint(ec).port() : 0;
}

void TcpTransport::NumberConnectionsAbove(ConnectionId highest) {
    // Only ever raises the next id: with 3 next, a highest of 7 makes it 8, while a highest of 1
    // changes nothing. Lowering it could give out an id twice and break the order by age that
    // OldestWaiting relies on.
    if (highest >= impl_->nextId) impl_->nextId = highest + 1;
}

bool TcpTransport::IsListening() const { return impl_->acceptor != nullptr; }

// Returns the id at once, before anything is known about the host. Success or failure comes later
// as a Connected or Disconnected event from Poll, the offline case included.
ConnectionId TcpTransport::Connect(const std::string& host, std::uint16_t port) {
    auto connection = impl_->Adopt(asio::ip::tcp::socket(impl_->io));
    const ConnectionId id = connection->Id();
    if (offline_) {
        connection->Close("network unreachable", false);
        return id;
    }
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(impl_->io);
    resolver->async_resolve(
        host, std::to_string(port),
        [this, resolver, id](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
            // Looked up by id because the connection may have been closed and forgotten while the
            // name was being resolved. The captured resolver stays alive until this handler has
            // run.
            auto it = impl_->connections.find(id);
            if (it == impl_->connections.end()) return;
            if (ec) {
                it->second.connection->Close("unknown host", false);
                return;
            }
            auto target = it->second.connection;
            // Holds the connection itself, so its socket lasts until the connect attempt ends. If
            // it was closed meanwhile, Start does nothing.
            const auto started = [target](const asio::error_code& error) {
                if (error) {
                    target->Close("unable to connect", false);
                    return;
                }
                target->Start();
            };
            if (localAddress_.empty())
                return asio::async_connect(target->Socket(), results,
                                           [started](const asio::error_code& error, const asio::ip::tcp::endpoint&) {
                                               started(error);
                                           });
            // From a chosen address of this machine: the first address the name gives is tried.
            asio::error_code bound;
            const asio::ip::tcp::endpoint remote = *results.begin();
            const auto local = asio::ip::make_address(localAddress_, bound);
            if (!bound) target->Socket().open(remote.protocol(), bound);
            // Port 0 leaves the local port to the system; only the address is fixed.
            if (!bound) target->Socket().bind({local, 0}, bound);
            if (bound) return target->Close("unable to connect from " + localAddress_, false);
            target->Socket().async_connect(remote, started);
        });
    return id;
}

void TcpTransport::Send(ConnectionId connection, std::span<const std::uint8_t> payload) {
    const auto it = impl_->connections.find(connection);
    if (it == impl_->connections.end()) return;
    // Counted when queued, not when the socket takes it; CloseNonReaders weighs the unsent bytes
    // against this sum.
    it->second.sent.Add(payload.size() + Impl::kFrameHeaderBytes, now_);
    it->second.lastSent = now_;
    it->second.connection->Send({payload.begin(), payload.end()});
}

void TcpTransport::Flush() {
    if (offline_) return;
    for (auto& [id, peer] : impl_->connections) peer.connection->Flush();
}

void TcpTransport::Disconnect(ConnectionId connection) {
    if (TcpConnection* peer = impl_->Find(connection)) peer->Close("closed by this phone", true);
}

void TcpTransport::Shutdown() {
    // Closing cancels the pending operations, but their handlers still have to run. The maps are
    // emptied first, so a late name lookup finds no connection, and the events go last because
    // closing the connections has just added some.
    asio::error_code ignored;
    if (impl_->acceptor) impl_->acceptor->close(ignored);
    impl_->acceptor.reset();
    for (auto& [id, peer] : impl_->connections) peer.connection->Close("shut down", true);
    impl_->connections.clear();
    impl_->closed.clear();
    impl_->io.poll();  // let the cancelled handlers run while their objects still exist
    impl_->events.clear();
}

std::vector<TransportEvent> TcpTransport::Poll() {
    if (!offline_) {
        Flush();
        for (auto& [id, peer] : impl_->connections) peer.connection->BeginPoll();
        impl_->acceptedThisPoll = 0;
        impl_->refusedThisPoll = 0;
        impl_->Accept();
        impl_->io.poll();
        // These checks come after the handlers have run, so a hello that has just arrived or bytes
        // that have just drained still count in the peer's favour.
        impl_->CloseLateHellos();
        impl_->CloseNonReaders();
        impl_->SummariseRefusals();
    }
    // After this the ids of the Disconnected events returned below are unknown here: RemoteAddress
    // gives an empty text for them and Send does nothing.
    impl_->ForgetClosed();
    std::vector<TransportEvent> events;
    events.swap(impl_->events);
    return events;
}

bool TcpTransport::WaitForTraffic(double seconds) {
    if (seconds <= 0) return false;
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    if (offline_) {
        std::this_thread::sleep_for(timeout);
        return false;
    }
    // Runs at most one handler and returns early once it has; what it reports waits for the next
    // Poll. The work guard keeps this waiting for the whole timeout even when no operation is
    // pending.
    return impl_->io.run_one_for(timeout) > 0;
}

std::uint64_t TcpTransport::BytesReceived() const { return impl_->bytesReceived; }

std::size_t TcpTransport::ConnectionCount() const {
    std::size_t open = 0;
    // Closed connections stay in the map until the next Poll, so the map's size would count too
    // many. Outgoing ones still connecting are included.
    for (const auto& [id, peer] : impl_->connections) open += peer.connection->Open() ? 1 : 0;
    return open;
}

std::string TcpTransport::RemoteAddress(ConnectionId connection) const {
    const TcpConnection* peer = impl_->Find(connection);
    return peer ? peer->RemoteAddress() : std::string{};
}

double TcpTransport::SecondsSinceSent(ConnectionId connection) const {
    const auto it = impl_->connections.find(connection);
    // Before the first Send the time runs from when the connection was opened. An unknown id gives
    // infinity, which passes any test for a long silence, so callers need to know that the
    // connection exists.
    return it == impl_->connections.end() ? std::numeric_limits<double>::infinity() : now_ - it->second.lastSent;
}

std::size_t TcpTransport::QueuedBytes(ConnectionId connection) const {
    const TcpConnection* peer = impl_->Find(connection);
    // Memory reserved for sending, slack included; WaitingBytes gives the bytes that the socket
    // has yet to take.
    return peer ? peer->HeldBytes() : 0;
}

std::size_t TcpTransport::WaitingBytes(ConnectionId connection) const {
    const TcpConnection* peer = impl_->Find(connection);
    return peer ? peer->UnsentBytes() : 0;
}

}  // namespace felt
