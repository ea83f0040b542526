/*
 * Opens a short-lived connection to one address, sends a room query once connected and keeps the
 * decoded answer or the reason for failing. Start begins a probe, and Step must then be called
 * regularly, since it advances the clock, handles the transport's events and applies the timeout.
 * A probe ends through Read, Fail or Cancel, each of which drops the transport. While the state is
 * Asking, the transport exists.
 */
#include "session/RoomProbe.h"

#include "platform/net/Reader.h"
#include "platform/net/SessionMessage.h"
#include "platform/net/Writer.h"

namespace felt {

RoomProbe::RoomProbe(NetLimits limits, std::int64_t handshake) : limits_(limits), handshake_(handshake) {}

void RoomProbe::Start(const std::string& host, std::uint16_t port) {
    Cancel();
    host_ = host;
    port_ = port;
    elapsed_ = 0;
    failure_ = Farewell::None;
    unknownHost_ = false;
    detail_.clear();
    state_ = State::Asking;
    // A transport of its own: the phone's session may be anything meanwhile, and the probe's
    // connection is gone the moment it ends.
    transport_ = std::make_unique<TcpTransport>(limits_);
    connection_ = transport_->Connect(host, port);
}

void RoomProbe::Cancel() {
    if (transport_) transport_->Shutdown();
    transport_.reset();
    connection_ = kNoConnection;
    // Only a running probe goes back to Idle; a finished one keeps its result and state.
    if (state_ == State::Asking) state_ = State::Idle;
}

void RoomProbe::Fail(Farewell why, std::string detail) {
    failure_ = why;
    detail_ = std::move(detail);
    Cancel();
    // Set after Cancel, which would otherwise turn the Asking state into Idle and hide the
    // failure.
    state_ = State::Failed;
}

void RoomProbe::Step(float deltaTime) {
    if (state_ != State::Asking) return;
    elapsed_ += deltaTime;
    transport_->AdvanceTime(deltaTime);
    for (TransportEvent& event : transport_->Poll()) {
        // An earlier event in this batch may have ended the probe and dropped the transport, which
        // the Connected case would still use.
        if (state_ != State::Asking) return;
        switch (event.kind) {
            case TransportEvent::Kind::Connected: {
                Writer query;
                // A kind byte, then a packed id: the same two fields Read takes off the front of
                // the answer.
                query.WriteByte(std::uint8_t(SessionMessage::RoomQuery));
                query.WritePackedUInt32(kNoNetId);
                transport_->Send(connection_, query.Data());
                transport_->Flush();
                break;
            }
            case TransportEvent::Kind::Message:
                Read(event.payload);
                break;
            case TransportEvent::Kind::Disconnected:
                // The reasons are matched by their exact text, so rewording them in the transport
                // would turn both cases into a plain Unreachable.
                unknownHost_ = event.reason == "unknown host";
                Fail(event.reason == "protocol version mismatch" ? Farewell::OtherVersion : Farewell::Unreachable,
                     event.reason);
                break;
            case TransportEvent::Kind::Refused:
                break;
        }
    }
    // Checked after the events, so an answer that arrives in the last step still counts.
    if (state_ == State::Asking && elapsed_ >= kTimeout)
        Fail(Farewell::Unreachable, "no answer in " + std::to_string(int(kTimeout)) + " s");
}

void RoomProbe::Read(const std::vector<std::uint8_t>& payload) {
    Reader reader(payload);
    std::uint8_t kind = 0;
    NetId netId = 0;
    if (!reader.ReadByte(kind) || !reader.ReadPackedUInt32(netId)) return Fail(Farewell::Lost, "malformed answer");
    // A room of this version says hello with heartbeats too; only the answer counts.
    if (kind != std::uint8_t(SessionMessage::RoomAnswer)) return;
    std::string error;
    DiscoveryResponse room;
    if (DiscoveryResponse::Decode(reader.Rest(), handshake_, room, error) != DiscoveryDatagram::Status::Accepted)
        return Fail(Farewell::Lost, "the room's answer is not understood" + (error.empty() ? "" : ": " + error));
    room.uri.host = host_;
    room.uri.port = port_;
    answer_ = std::move(room);
    Cancel();
    state_ = State::Answered;
}

}  // namespace felt
