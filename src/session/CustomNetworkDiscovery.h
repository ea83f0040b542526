// Room discovery on the local network, one per phone, serving both roles. A host advertises: a
// UDP listener on the discovery port answers every request that carries this program's handshake
// with a DiscoveryResponse describing the room, sent straight back to the requester. A searching
// phone broadcasts a DiscoveryRequest at once and then every interval, and hands every answer to
// the OnServerFound listeners with the host part of its address replaced by the sender's IP, so
// that what a host writes there does not matter. The socket work is polled in Step, on the frame
// thread, like the rest of the game. The same room answers every request of a search: listeners
// tell rooms apart by serverId (the play menu keeps one entry per id). A host answers each
// address a few times a second at most, and a bounded number of requests a second in all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/LogLimiter.h"
#include "platform/net/UdpEndpoint.h"
#include "platform/net/UdpEvent.h"
#include "platform/net/UdpSocket.h"
#include "platform/scene/FrameTime.h"
#include "session/DiscoveryAnswerLimit.h"
#include "session/DiscoveryRequest.h"
#include "session/DiscoveryResponse.h"
#include "session/DiscoverySettings.h"
#include "session/DiscoveryTransport.h"

namespace felt {

class CustomNetworkDiscovery {
  public:
    using ServerFoundListener = std::function<void(const DiscoveryResponse&)>;
    using LogSink = std::function<void(const std::string&)>;

    explicit CustomNetworkDiscovery(DiscoverySettings settings = {});
    CustomNetworkDiscovery(const CustomNetworkDiscovery&) = delete;
    CustomNetworkDiscovery& operator=(const CustomNetworkDiscovery&) = delete;

    // Read when advertising or searching starts, and the handshake on every datagram.
    DiscoverySettings settings;

    // The room announced while advertising; the new-game menu sets it first.
    std::string roomName;
    std::int32_t playerLimit = 0;
    std::string deckDefinitionId;
    std::optional<std::vector<std::int32_t>> cardCounts;
    // The transport whose address is announced; not owned. Without one, requests get no answer.
    const DiscoveryTransport* transport = nullptr;

    // Called with every answer a search receives, in arrival order.
    std::vector<ServerFoundListener> OnServerFound;
    // Where errors go; standard error when unset.
    LogSink log;

    // Drawn once at construction, at random; identifies this phone's room in every answer.
    std::int64_t ServerId() const { return serverId_; }

    // Opens the listener on the discovery port (closing an earlier one). False, with the reason
    // logged, when the port cannot be had: the game goes on without being visible.
    bool StartAdvertising();
    void StopAdvertising();
    bool IsAdvertising() const { return listener_.IsOpen(); }
    // The port the listener holds (useful when settings.port is 0); 0 when not advertising.
    std::uint16_t AdvertisingPort() const { return listener_.LocalPort(); }

    // Replaces any earlier search: a fresh socket on a free port, and a request at once. False,
    // with the reason logged, when no socket can be opened or the first request cannot be sent.
    bool StartSearching();
    void StopSearching();
    bool IsSearching() const { return searcher_.IsOpen(); }

    DiscoveryRequest GetRequest() const { return {}; }
    // The answer to a request from `endpoint`, from the state of this moment; none (logged)
    // when the transport cannot tell its server address.
    std::optional<DiscoveryResponse> ProcessRequest(const DiscoveryRequest& request,
                                                    const UdpEndpoint& endpoint) const;
    // The room as an answer would describe it now, encoded; empty when it cannot be told.
    std::vector<std::uint8_t> Describe() const;
    // Stamps the sender on the answer, puts its IP in the address, and calls every listener.
    void ProcessResponse(DiscoveryResponse response, const UdpEndpoint& endpoint);

    // Frame step (network receive phase): handles what both sockets received, then sends a
    // request when the interval is up.
    void Step(const FrameTime& frame);

  private:
    void HandleRequests();
    void HandleRequest(const UdpEvent& event);
    void HandleResponses();
    void HandleResponse(const UdpEvent& event);
    bool SendRequest();
    void Log(const std::string& line) const;
    void LogDropped(const std::string& kind, const UdpEndpoint& from, const std::string& line);

    std::int64_t serverId_;
    UdpSocket listener_;
    UdpSocket searcher_;
    float sinceRequest_ = 0;
    double now_ = 0;  // seconds of frames stepped
    DiscoveryAnswerLimit answers_;
    LogLimiter dropped_;
    std::uint64_t searchGeneration_ = 0;  // lets a listener start a new search mid-dispatch
};

}  // namespace felt
