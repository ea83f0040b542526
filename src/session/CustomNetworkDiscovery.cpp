/*
 * Answers room requests on one UDP socket and searches for rooms on another, both polled by Step.
 * A request is decoded, held against the answer limit, turned into a description of the room by
 * ProcessRequest and sent back to its sender; an answer is decoded and passed through
 * ProcessResponse to the listeners. The clock that Step adds up from frame times drives the answer
 * limit and the thinning of repeated log lines. Each start or stop of a search changes the search
 * generation, by which a batch of answers being handed out notices that its search is over.
 */
#include "session/CustomNetworkDiscovery.h"

#include <functional>
#include <iostream>
#include <random>

#include "table/Constants.h"

namespace felt {

namespace {

std::int64_t DrawServerId() {
    std::random_device device;
    const std::uint64_t high = device(), low = device();
    // Two 32-bit draws fill the upper and lower halves: a high of 1 and a low of 2 give
    // 4294967298.
    return std::int64_t((high << 32) ^ low);
}

}  // namespace

// The parameter hides the member of the same name and has been moved from by the time answers_ is
// built, so the limits are read through this->settings; that member has to stay declared before
// answers_.
CustomNetworkDiscovery::CustomNetworkDiscovery(DiscoverySettings settings)
    : settings(std::move(settings)),
      serverId_(DrawServerId()),
      answers_(this->settings.answersPerSource, this->settings.answersPerSecond) {}

void CustomNetworkDiscovery::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

// A sender that repeats a broken datagram gets one line every few seconds, with a count.
void CustomNetworkDiscovery::LogDropped(const std::string& kind, const UdpEndpoint& from, const std::string& line) {
    const std::uint64_t peer = std::hash<std::string>{}(from.ToString());
    if (auto admitted = dropped_.Admit(kind, peer, now_, line)) Log(*admitted);
}

bool CustomNetworkDiscovery::StartAdvertising() {
    // The settings may have changed since construction, so the limit is rebuilt from them, which
    // also forgets the answers counted so far.
    answers_ = DiscoveryAnswerLimit(settings.answersPerSource, settings.answersPerSecond);
    std::string error;
    if (listener_.Open({settings.listenAddress, settings.port}, true, error)) return true;
    Log("Network discovery cannot advertise on UDP port " + std::to_string(settings.port) + ": " + error);
    return false;
}

void CustomNetworkDiscovery::StopAdvertising() {
    listener_.Close();
}

bool CustomNetworkDiscovery::StartSearching() {
    ++searchGeneration_;
    sinceRequest_ = 0;
    std::string error;
    if (!searcher_.Open({settings.listenAddress, 0}, false, error)) {
        Log("Network discovery cannot search: " + error);
        return false;
    }
    // A failed first request returns false but does not close the searcher here, so Step sends
    // again after the interval until StopSearching is called.
    return SendRequest();
}

void CustomNetworkDiscovery::StopSearching() {
    ++searchGeneration_;
    searcher_.Close();
}

bool CustomNetworkDiscovery::SendRequest() {
    std::string error;
    const std::vector<std::uint8_t> datagram = GetRequest().Encode(settings.handshake);
    if (searcher_.SendTo({settings.broadcastAddress, settings.port}, datagram, error)) return true;
    Log("Network discovery request not sent: " + error);
    return false;
}

std::optional<DiscoveryResponse> CustomNetworkDiscovery::ProcessRequest(const DiscoveryRequest&,
                                                                        const UdpEndpoint&) const {
    // The answer depends on neither the request nor its sender, which lets Describe call this with
    // an empty endpoint.
    const std::optional<RoomUri> address = transport ? transport->ServerUri() : std::nullopt;
    if (!address) {
        Log("Transport " + (transport ? transport->Describe() : std::string("none")) +
            " does not support network discovery");
        return {};
    }
    DiscoveryResponse response;
    response.serverId = serverId_;
    response.uri = *address;
    response.name = roomName;
    response.nbrOfPlayers = transport->ConnectionCount();
    response.maxNbrOfPlayers = playerLimit;
    response.version = std::string(Constants::APP_VERSION);
    response.deckDefinitionId = deckDefinitionId;
    response.cardCounts = cardCounts;
    response.nbrOfWatchers = transport->WatcherCount();
    response.watchersAllowed = transport->WatchersAllowed();
    return response;
}

std::vector<std::uint8_t> CustomNetworkDiscovery::Describe() const {
    const std::optional<DiscoveryResponse> response = ProcessRequest(GetRequest(), {});
    if (!response) return {};
    return response->Encode(settings.handshake).value_or(std::vector<std::uint8_t>{});
}

void CustomNetworkDiscovery::ProcessResponse(DiscoveryResponse response, const UdpEndpoint& endpoint) {
    response.EndPoint = endpoint;
    response.uri = response.uri.WithHost(endpoint.address);
    // A copy: a listener may add or remove listeners.
    const std::vector<ServerFoundListener> listeners = OnServerFound;
    for (const ServerFoundListener& listener : listeners)
        if (listener) listener(response);
}

void CustomNetworkDiscovery::Step(const FrameTime& frame) {
    now_ += frame.deltaTime;
    HandleRequests();
    HandleResponses();
    // Checked after the answers are handled, since a listener may have stopped the search.
    if (!IsSearching()) return;
    sinceRequest_ += frame.deltaTime;
    if (sinceRequest_ < settings.requestInterval) return;
    // Starting from zero instead of subtracting the interval means a long frame causes one
    // request: at an interval of 2 seconds, a frame of 7 sends one, not three.
    sinceRequest_ = 0;
    SendRequest();
}

void CustomNetworkDiscovery::HandleRequests() {
    for (const UdpEvent& event : listener_.Poll()) {
        if (event.kind == UdpEvent::Kind::Error) {
            Log("Network discovery listener: " + event.error);
            continue;
        }
        HandleRequest(event);
    }
}

void CustomNetworkDiscovery::HandleRequest(const UdpEvent& event) {
    DiscoveryRequest request;
    std::string error;
    switch (DiscoveryRequest::Decode(event.bytes, settings.handshake, request, error)) {
        // Datagrams with another handshake are passed over without a log line.
        case DiscoveryDatagram::Status::ForeignHandshake:
            return;
        case DiscoveryDatagram::Status::Malformed:
            LogDropped("request", event.from, "Network discovery dropped a request from " + event.from.ToString() + ": " + error);
            return;
        case DiscoveryDatagram::Status::Accepted:
            break;
    }
    // Counted only after decoding, so malformed and foreign datagrams use up nothing of the
    // allowance. The key is the address without the port, so several sockets on one address share
    // it.
    if (!answers_.Allow(event.from.address, now_)) return;
    const std::optional<DiscoveryResponse> response = ProcessRequest(request, event.from);
    if (!response) return;
    const std::optional<std::vector<std::uint8_t>> datagram = response->Encode(settings.handshake);
    if (!datagram) {
        Log("Network discovery cannot announce the room: a text is too long");
        return;
    }
    if (!listener_.SendTo(event.from, *datagram, error)) Log("Network discovery answer not sent: " + error);
}

void CustomNetworkDiscovery::HandleResponses() {
    const std::uint64_t generation = searchGeneration_;
    for (const UdpEvent& event : searcher_.Poll()) {
        // If a listener starts a new search on the second of five answers, the remaining three are
        // dropped.
        if (generation != searchGeneration_) return;  // answers to a search that was replaced
        if (event.kind == UdpEvent::Kind::Error) {
            Log("Network discovery search: " + event.error);
            continue;
        }
        HandleResponse(event);
    }
}

void CustomNetworkDiscovery::HandleResponse(const UdpEvent& event) {
    DiscoveryResponse response;
    std::string error;
    switch (DiscoveryResponse::Decode(event.bytes, settings.handshake, response, error)) {
        case DiscoveryDatagram::Status::ForeignHandshake:
            return;
        case DiscoveryDatagram::Status::Malformed:
            LogDropped("answer", event.from, "Network discovery dropped an answer from " + event.from.ToString() + ": " + error);
            return;
        case DiscoveryDatagram::Status::Accepted:
            break;
    }
    ProcessResponse(std::move(response), event.from);
}

}  // namespace felt
