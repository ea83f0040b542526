#include "platform/net/NetworkSession.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/net/Compression.h"
#include "platform/net/SessionMessage.h"

namespace felt {

namespace {
Writer Header(SessionMessage kind, NetId netId) {
    Writer writer;
    writer.WriteByte(std::uint8_t(kind));
    writer.WritePackedUInt32(netId);
    return writer;
}
}  // namespace

NetworkSession::NetworkSession(World& world, std::string playerTemplate, NetLimits limits)
    : world_(world), playerTemplate_(std::move(playerTemplate)), limits_(limits), transport_(limits) {}

NetworkSession::~NetworkSession() { Stop(); }

void NetworkSession::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

bool NetworkSession::StartHost(const std::string& address, std::uint16_t port, int connectionLimit, std::string& error) {
    Stop();
    if (!transport_.Listen(address, port, error)) return false;
    role_ = Role::Host;
    connectionLimit_ = connectionLimit;
    world_.SetListener(this);
    AddPlayer(kHostConnection);
    return true;
}

void NetworkSession::LogLimited(const std::string& kind, std::uint64_t peer, const std::string& line) {
    if (const std::optional<std::string> passed = logLimiter_.Admit(kind, peer, now_, line)) Log(*passed);
}

void NetworkSession::AdvanceTime(float deltaTime) {
    sinceLastSend_ += deltaTime;
    now_ += deltaTime;
    transport_.AdvanceTime(deltaTime);
}

void NetworkSession::StartClient(const std::string& host, std::uint16_t port) {
    Stop();
    role_ = Role::Client;
    server_ = transport_.Connect(host, port);
}

void NetworkSession::Stop() {
    if (role_ == Role::None) return;
    world_.SetListener(nullptr);
    transport_.Shutdown();
    role_ = Role::None;
    ready_.clear();
    peers_.Clear();
    pending_.clear();
    server_ = kNoConnection;
}

int NetworkSession::ConnectionCount() const {
    if (role_ != Role::Host) return 0;
    std::size_t joining = 0;
    for (ConnectionId connection : peers_.Connections())
        joining += std::find(ready_.begin(), ready_.end(), connection) == ready_.end() ? 1 : 0;
    return std::min(int(ready_.size() + joining), std::max(connectionLimit_, int(ready_.size())));
}

void NetworkSession::OnSpawned(NetworkObject& object) { pending_.push_back({SessionMessage::Spawn, object.GetNetId(), {}}); }

void NetworkSession::OnDestroyed(NetId netId) { pending_.push_back({SessionMessage::Destroy, netId, {}}); }

void NetworkSession::AddPlayer(ConnectionId connection) {
    if (std::find(ready_.begin(), ready_.end(), connection) != ready_.end()) return;  // one player each
    if (int(ready_.size()) >= connectionLimit_) {
        Log("Room full: closing connection " + std::to_string(connection));
        peers_.Remove(connection);
        transport_.Disconnect(connection);
        return;
    }
    // The newcomer first gets everything that exists, then its own player like everyone else.
    // Objects whose spawn is still pending reach it with the next flush, as they reach the others.
    if (connection != kHostConnection) SendWorldTo(connection);
    ready_.push_back(connection);
    NetworkIdentity identity;
    identity.isServer = identity.isClient = true;
    identity.isLocalPlayer = connection == kHostConnection;
    identity.owner = connection;
    NetworkObject* player = world_.Spawn(playerTemplate_, identity);
    if (player && onPlayerAdded) onPlayerAdded(connection, player->GetNetId());
}

void NetworkSession::SendWorldTo(ConnectionId connection) {
    // The spawns' text (names, picture paths, owner kinds) repeats from card to card, so deflated
    // batches are a fraction of the messages one by one, framing included.
    Writer batch;
    for (NetId id : world_.Ids()) {
        NetworkObject* object = world_.FindObject(id);
        if (object == nullptr || SpawnPending(id)) continue;
        const std::vector<std::uint8_t> spawn = SpawnMessage(*object, connection);
        if (batch.Data().size() + spawn.size() + 5 > limits_.maxFrameBytes) {
            SendSpawnBatch(connection, batch);
            batch = Writer();
        }
        batch.WritePackedUInt32(std::uint32_t(spawn.size()));
        batch.WriteBytes(spawn);
    }
    SendSpawnBatch(connection, batch);
}

void NetworkSession::SendSpawnBatch(ConnectionId connection, const Writer& batch) {
    if (batch.Data().empty()) return;
    Writer message = Header(SessionMessage::Spawns, kNoNetId);
    message.WriteBytes(Compression::Compress(batch.Data()));
    transport_.Send(connection, message.Data());
}

bool NetworkSession::SpawnPending(NetId netId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [netId](const Pending& p) { return p.kind == SessionMessage::Spawn && p.netId == netId; });
}

void NetworkSession::PlayerLeft(ConnectionId connection) {
    const auto it = std::find(ready_.begin(), ready_.end(), connection);
    if (it == ready_.end()) return;  // never got as far as a player
    ready_.erase(it);
    std::vector<NetId> owned;
    for (NetId id : world_.Ids())
        if (NetworkObject* object = world_.FindObject(id); object && object->Identity().owner == connection)
            owned.push_back(id);
    if (onPlayerLeft)
        for (NetId id : owned) onPlayerLeft(connection, id);
    for (NetId id : owned) world_.Destroy(id);
}

std::vector<std::uint8_t> NetworkSession::SpawnMessage(NetworkObject& object, ConnectionId observer) const {
    Writer writer = Header(SessionMessage::Spawn, object.GetNetId());
    writer.WriteString(world_.TemplateOf(object.GetNetId()));
    writer.WriteBool(object.Identity().owner == observer);
    object.WriteFull(writer, observer);
    return writer.Take();
}

void NetworkSession::SendToReady(const std::vector<std::uint8_t>& message) {
    for (ConnectionId connection : ready_)
        if (connection != kHostConnection) transport_.Send(connection, message);
}

void NetworkSession::SendCommand(NetId player, std::uint32_t command, const Writer& args) {
    if (role_ == Role::Host) {
        Reader reader(args.Data());
        RunCommand(kHostConnection, player, command, reader);
        return;
    }
    if (role_ != Role::Client) return;
    Writer writer = Header(SessionMessage::Command, player);
    writer.WritePackedUInt32(command);
    writer.WriteBytes(args.Data());
    transport_.Send(server_, writer.Data());
    // A player's command goes out at once rather than at the end of the frame: the host may still
    // take it in its current frame. Commands are few; the host's state still leaves per frame.
    transport_.Flush();
}

void NetworkSession::SendBroadcast(NetId target, std::uint32_t broadcast, const Writer& args) {
    if (role_ != Role::Host) return;
    Writer writer = Header(SessionMessage::Broadcast, target);
    writer.WritePackedUInt32(broadcast);
    writer.WriteBytes(args.Data());
    pending_.push_back({SessionMessage::Broadcast, target, writer.Take()});
    // The other phones handle it before this frame's state changes reach them, so the host's own
    // view handles it now, before the rest of the command body changes the table: every phone
    // then sees the same table (a card drawn face down stays unnamed in every history).
    Reader reader(args.Data());
    RunBroadcast(target, broadcast, reader);
}

void NetworkSession::RunCommand(ConnectionId sender, NetId player, std::uint32_t command, Reader& args) {
    NetworkObject* object = world_.FindObject(player);
    // A command is taken only through the sender's own player object.
    if (object == nullptr || object->Identity().owner != sender) {
        Log("Refused command " + std::to_string(command) + " from connection " + std::to_string(sender) +
            " through object " + std::to_string(player));
        return;
    }
    if (onCommand) onCommand(sender, *object, command, args);
}

void NetworkSession::RunBroadcast(NetId target, std::uint32_t broadcast, Reader& args) {
    NetworkObject* object = world_.FindObject(target);
    if (object != nullptr && onBroadcast) onBroadcast(*object, broadcast, args);
}

bool NetworkSession::WaitForTraffic(double seconds) {
    if (role_ != Role::None) return transport_.WaitForTraffic(seconds);
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

void NetworkSession::Poll() {
    if (role_ == Role::None) return;
    for (TransportEvent& event : transport_.Poll()) {
        HandleEvent(event);
        if (role_ == Role::None) return;  // a lost connection ended the session
    }
    CheckSilence();
}

void NetworkSession::Connected(ConnectionId connection) {
    peers_.Add(connection, now_);
    if (role_ == Role::Client) transport_.Send(server_, Header(SessionMessage::AddPlayer, kNoNetId).Data());
}

// A host that is frozen or gone, or a phone that stopped answering, is found out here: the host
// sends a heartbeat several times within the timeout, and so does every phone.
void NetworkSession::CheckSilence() {
    const auto isPlayer = [this](ConnectionId connection) {
        return role_ == Role::Client || std::find(ready_.begin(), ready_.end(), connection) != ready_.end();
    };
    for (const PeerWatch::Overdue& late : peers_.FindOverdue(now_, isPlayer)) {
        if (role_ == Role::Client) return Lose("the host is " + late.why);
        Drop(late.connection, late.why);
    }
}

// Host: ends one phone's connection and lets its player leave.
void NetworkSession::Drop(ConnectionId connection, const std::string& why) {
    Log("Connection " + std::to_string(connection) + " " + why + ": disconnected");
    peers_.Remove(connection);
    transport_.Disconnect(connection);
    PlayerLeft(connection);
}

// Client: the connection to the host ended without this phone asking for it.
void NetworkSession::Lose(const std::string& why) {
    Log("Connection to the host lost: " + why);
    Stop();
    if (onConnectionLost) onConnectionLost();
}

void NetworkSession::HandleEvent(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    switch (event.kind) {
        case Kind::Connected:
            return Connected(event.connection);
        case Kind::Refused:
            return LogLimited("refused " + event.reason, std::hash<std::string>{}(event.address),
                              "Refused a connection from " + event.address + ": " + event.reason);
        case Kind::Disconnected:
            peers_.Remove(event.connection);
            if (role_ == Role::Host) {
                PlayerLeft(event.connection);
            } else if (!event.requested) {
                Lose(event.reason);
            }
            return;
        case Kind::Message:
            return HandleMessage(event);
    }
}

void NetworkSession::HandleMessage(TransportEvent& event) {
    if (!peers_.Knows(event.connection)) return;  // already dropped in this poll
    peers_.Heard(event.connection, now_);
    Reader reader(event.payload);
    if (role_ == Role::Client) return ClientHandleMessage(reader);
    switch (peers_.Weigh(event.connection, now_)) {
        case PeerWatch::Verdict::Take:
            return HostHandleMessage(event.connection, reader);
        case PeerWatch::Verdict::Drop:
            return LogLimited("rate", std::uint64_t(event.connection),
                              "Connection " + std::to_string(event.connection) + " sends too fast: messages dropped");
        case PeerWatch::Verdict::Flood:
            return Drop(event.connection, "floods the host with messages");
    }
}

void NetworkSession::Malformed(ConnectionId from, const std::string& what) {
    if (role_ == Role::Client) return Lose("malformed " + what);
    Drop(from, "sent a malformed " + what);
}

void NetworkSession::HostHandleMessage(ConnectionId from, Reader& reader) {
    std::uint8_t kind = 0;
    NetId netId = 0;
    if (!reader.ReadByte(kind) || !reader.ReadPackedUInt32(netId)) return Malformed(from, "message");
    if (kind == std::uint8_t(SessionMessage::Heartbeat)) return;
    if (kind == std::uint8_t(SessionMessage::HeartbeatAnswer)) return HeartbeatAnswered(from, reader);
    if (kind == std::uint8_t(SessionMessage::AddPlayer)) return AddPlayer(from);
    std::uint32_t command = 0;
    if (kind != std::uint8_t(SessionMessage::Command) || !reader.ReadPackedUInt32(command))
        return Malformed(from, "command");
    RunCommand(from, netId, command, reader);
}

void NetworkSession::ClientHandleMessage(Reader& reader) {
    std::uint8_t kind = 0;
    NetId netId = 0;
    if (!reader.ReadByte(kind)) return Malformed(server_, "message");
    if (kind == std::uint8_t(SessionMessage::Spawn)) return ClientSpawn(reader);
    if (!reader.ReadPackedUInt32(netId)) return Malformed(server_, "message");
    if (kind == std::uint8_t(SessionMessage::Spawns)) return ClientSpawns(reader);
    if (kind == std::uint8_t(SessionMessage::Heartbeat)) return AnswerHeartbeat(reader);
    if (kind == std::uint8_t(SessionMessage::Destroy)) return world_.Destroy(netId);
    if (kind == std::uint8_t(SessionMessage::State)) {
        NetworkObject* object = world_.FindObject(netId);
        if (object != nullptr && !object->ReadDelta(reader)) Malformed(server_, "state");
        return;
    }
    std::uint32_t broadcast = 0;
    if (kind != std::uint8_t(SessionMessage::Broadcast) || !reader.ReadPackedUInt32(broadcast))
        return Malformed(server_, "broadcast");
    RunBroadcast(netId, broadcast, reader);
}

void NetworkSession::ClientSpawn(Reader& reader) {
    NetId netId = 0;
    std::string templateName;
    bool own = false;
    if (!reader.ReadPackedUInt32(netId) || !reader.ReadString(templateName) || !reader.ReadBool(own))
        return Malformed(server_, "spawn");
    NetworkIdentity identity;
    identity.isClient = true;
    identity.isLocalPlayer = own;
    identity.owner = own ? server_ : kNoConnection;
    NetworkObject* object = world_.SpawnWithId(templateName, netId, identity);
    if (object == nullptr || !object->ReadFull(reader)) Malformed(server_, "spawn of " + templateName);
}

void NetworkSession::ClientSpawns(Reader& reader) {
    std::span<const std::uint8_t> compressed;
    std::vector<std::uint8_t> batch;
    if (!reader.ReadBytes(reader.Remaining(), compressed) ||
        !Compression::Expand(compressed, limits_.maxFrameBytes, batch))
        return Malformed(server_, "batch of spawns");
    Reader spawns(batch);
    while (!spawns.AtEnd()) {
        std::uint32_t length = 0;
        std::span<const std::uint8_t> bytes;
        std::uint8_t kind = 0;
        if (!spawns.ReadPackedUInt32(length) || !spawns.ReadBytes(length, bytes)) return Malformed(server_, "batch of spawns");
        Reader spawn(bytes);
        // Only spawns travel in a batch.
        if (!spawn.ReadByte(kind) || kind != std::uint8_t(SessionMessage::Spawn)) return Malformed(server_, "batch of spawns");
        ClientSpawn(spawn);
        if (role_ == Role::None) return;  // a malformed spawn ended the session
    }
}

void NetworkSession::Flush() {
    if (role_ == Role::None) return;
    SendHeartbeats();
    if (role_ == Role::Host) FlushHost();
    transport_.Flush();
}

void NetworkSession::SendHeartbeats() {
    if (!peers_.HeartbeatDue(now_)) return;
    Writer heartbeat = Header(SessionMessage::Heartbeat, kNoNetId);
    // The host numbers its heartbeats; each phone sends the number back, which times the round trip.
    if (role_ == Role::Host) heartbeat.WritePackedUInt32(++heartbeatNumber_);
    for (ConnectionId connection : peers_.Connections()) {
        transport_.Send(connection, heartbeat.Data());
        if (role_ == Role::Host) peers_.Pinged(connection, heartbeatNumber_, now_);
    }
}

void NetworkSession::AnswerHeartbeat(Reader& reader) {
    std::uint32_t number = 0;
    if (!reader.ReadPackedUInt32(number)) return Malformed(server_, "heartbeat");
    Writer answer = Header(SessionMessage::HeartbeatAnswer, kNoNetId);
    answer.WritePackedUInt32(number);
    transport_.Send(server_, answer.Data());
}

void NetworkSession::HeartbeatAnswered(ConnectionId from, Reader& reader) {
    std::uint32_t number = 0;
    if (!reader.ReadPackedUInt32(number)) return Malformed(from, "heartbeat answer");
    peers_.Answered(from, number, now_);
}

std::optional<double> NetworkSession::RoundTrip(ConnectionId connection) const {
    if (role_ != Role::Host) return std::nullopt;
    if (connection == kHostConnection) return 0.0;
    return peers_.RoundTrip(connection, now_);
}

void NetworkSession::FlushHost() {
    if (sendInterval_ > 0 && sinceLastSend_ < sendInterval_ && pending_.empty()) return;
    std::vector<Pending> pending;
    pending.swap(pending_);
    std::vector<NetId> fresh;
    for (Pending& p : pending) {
        if (p.kind == SessionMessage::Broadcast) {
            SendToReady(p.bytes);
        } else if (p.kind == SessionMessage::Destroy) {
            SendToReady(Header(SessionMessage::Destroy, p.netId).Data());
        } else if (NetworkObject* object = world_.FindObject(p.netId)) {
            for (ConnectionId connection : ready_)
                if (connection != kHostConnection) transport_.Send(connection, SpawnMessage(*object, connection));
            fresh.push_back(p.netId);
        }
    }
    for (NetId id : fresh)
        if (NetworkObject* object = world_.FindObject(id)) object->ClearDirty();
    if (sendInterval_ > 0 && sinceLastSend_ < sendInterval_) return;
    sinceLastSend_ = 0;
    for (NetId id : world_.Ids()) {
        NetworkObject* object = world_.FindObject(id);
        if (object == nullptr || object->DirtyMask() == 0) continue;
        for (ConnectionId connection : ready_) {
            if (connection == kHostConnection) continue;
            Writer writer = Header(SessionMessage::State, id);
            object->WriteDelta(writer, connection);
            transport_.Send(connection, writer.Data());
        }
        object->ClearDirty();
    }
}

}  // namespace felt
