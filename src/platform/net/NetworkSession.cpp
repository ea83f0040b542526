#include "platform/net/NetworkSession.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/net/Compression.h"
#include "platform/net/SessionMessage.h"
#include "platform/resources/Sha256.h"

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

bool NetworkSession::ResumeHost(const std::string& address, std::uint16_t port, int connectionLimit,
                                const std::vector<Seat>& seats, std::string& error) {
    Stop();
    if (!transport_.Listen(address, port, error)) return false;
    HoldSeats(connectionLimit, seats);
    return true;
}

bool NetworkSession::TakeOverHost(int connectionLimit, const std::vector<Seat>& seats, std::string& error) {
    // No leave for the old host: it is gone, and its phones come here.
    peers_.Remove(server_);
    Stop();
    if (!transport_.ListenOnReserved()) {
        error = "no listener was reserved";
        return false;
    }
    HoldSeats(connectionLimit, seats);
    return true;
}

void NetworkSession::HoldSeats(int connectionLimit, const std::vector<Seat>& seats) {
    role_ = Role::Host;
    connectionLimit_ = connectionLimit;
    world_.SetListener(this);
    ready_.push_back(kHostConnection);
    tokens_[kHostConnection] = {};
    ConnectionId highest = kHostConnection;
    for (const Seat& seat : seats) {
        if (seat.connection <= kHostConnection) continue;
        away_[seat.connection] = Away{seat.tokenDigest, now_};
        highest = std::max(highest, seat.connection);
    }
    // New phones must not be taken for the seats of the earlier run.
    transport_.NumberConnectionsAbove(highest);
}

void NetworkSession::SendHandOver(ConnectionId connection, std::span<const std::uint8_t> table) {
    if (role_ != Role::Host) return;
    // Every frame stays within the limit the receiving transport holds frames to.
    const std::size_t piece = limits_.maxFrameBytes - 16;
    for (std::size_t at = 0; at < table.size() || at == 0; at += piece) {
        const std::size_t size = std::min(piece, table.size() - at);
        Writer message = Header(SessionMessage::HandOverTable, kNoNetId);
        message.WriteBool(at + size >= table.size());
        message.WriteBytes(table.subspan(at, size));
        transport_.Send(connection, message.Data());
        if (size == 0) break;
    }
    transport_.Flush();
}

void NetworkSession::AnswerHandOver(std::uint16_t port, bool serving) {
    if (role_ != Role::Client) return;
    Writer message = Header(SessionMessage::HandOverAnswer, kNoNetId);
    message.WritePackedUInt32(port);
    message.WriteBool(serving);
    transport_.Send(server_, message.Data());
    transport_.Flush();
}

namespace {
Writer MoveMessage(const std::string& address, std::uint16_t port) {
    Writer message = Header(SessionMessage::MoveTo, kNoNetId);
    message.WriteString(address);
    message.WritePackedUInt32(port);
    return message;
}
}  // namespace

void NetworkSession::SendMoveTo(ConnectionId connection, const std::string& address, std::uint16_t port) {
    if (role_ != Role::Host) return;
    transport_.Send(connection, MoveMessage(address, port).Data());
    transport_.Flush();
}

void NetworkSession::HandOff(const std::string& address, std::uint16_t port) {
    if (role_ != Role::Host) return;
    const Writer message = MoveMessage(address, port);
    for (ConnectionId connection : peers_.Connections()) transport_.Send(connection, message.Data());
    transport_.Flush();
    handingOff_ = true;
    Log("Handed the room over to " + address + " port " + std::to_string(port));
}

void NetworkSession::FinishHandOff() {
    peers_.Clear();  // no goodbyes: the phones have a room to go to
    Stop();
}

void NetworkSession::ReadHandOver(Reader& reader) {
    bool last = false;
    std::span<const std::uint8_t> piece;
    if (!reader.ReadBool(last) || !reader.ReadBytes(reader.Remaining(), piece) ||
        handOver_.size() + piece.size() > kMaxHandOverBytes) {
        handOver_.clear();
        return Malformed(server_, "hand-over");
    }
    handOver_.insert(handOver_.end(), piece.begin(), piece.end());
    if (!last) return;
    std::vector<std::uint8_t> table = std::move(handOver_);
    handOver_.clear();
    if (onHandOver) onHandOver(std::move(table));
}

void NetworkSession::MoveTo(Reader& reader) {
    std::string address;
    std::uint32_t port = 0;
    if (!reader.ReadString(address) || !reader.ReadPackedUInt32(port) || port == 0 || port > 65535)
        return Malformed(server_, "move");
    // The phone that takes the room over still comes back here if the host gives up on it.
    if (onMoveTo && onMoveTo(address, std::uint16_t(port))) return;
    serverHost_ = address;
    serverPort_ = std::uint16_t(port);
    Lose("the room moved to " + address + " port " + std::to_string(port));
}

std::vector<NetworkSession::Seat> NetworkSession::Seats() const {
    std::vector<Seat> seats;
    for (const auto& [connection, digest] : tokens_)
        if (connection != kHostConnection) seats.push_back({connection, digest});
    for (const auto& [connection, away] : away_) seats.push_back({connection, away.token});
    std::sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) { return a.connection < b.connection; });
    return seats;
}

void NetworkSession::LogLimited(const std::string& kind, std::uint64_t peer, const std::string& line) {
    if (const std::optional<std::string> passed = logLimiter_.Admit(kind, peer, now_, line)) Log(*passed);
}

void NetworkSession::AdvanceTime(float deltaTime) {
    // What catch-ups between frames already counted of this frame is not counted twice.
    const double rest = std::max(0.0, double(deltaTime) - ahead_);
    ahead_ = std::max(0.0, ahead_ - double(deltaTime));
    Advance(rest);
}

void NetworkSession::CatchUp(double seconds) {
    if (seconds <= 0) return;
    ahead_ += seconds;
    Advance(seconds);
}

void NetworkSession::Advance(double seconds) {
    sinceLastSend_ += float(seconds);
    now_ += seconds;
    transport_.AdvanceTime(float(seconds));
}

void NetworkSession::StartClient(const std::string& host, std::uint16_t port) {
    Stop();
    role_ = Role::Client;
    serverHost_ = host;
    serverPort_ = port;
    lostForGood_ = false;
    farewell_ = Farewell::None;
    reachedHost_ = false;
    rejoining_ = false;
    told_ = {};
    server_ = transport_.Connect(host, port);
}

void NetworkSession::Rejoin() {
    const std::string host = serverHost_;
    RejoinAt(host, serverPort_);
}

void NetworkSession::RejoinAt(const std::string& host, std::uint16_t port) {
    StartClient(host, port);
    rejoining_ = true;
}

void NetworkSession::Stop() {
    if (role_ == Role::None) return;
    // The host must tell a quit from a lost connection: only a lost player keeps his seat.
    if (role_ == Role::Client && peers_.Knows(server_)) {
        transport_.Send(server_, Header(SessionMessage::Leave, kNoNetId).Data());
        transport_.Flush();
    }
    // The room ends: its phones have no seat to come back to.
    if (role_ == Role::Host) {
        Writer goodbye = Header(SessionMessage::Goodbye, kNoNetId);
        goodbye.WriteByte(std::uint8_t(Farewell::RoomClosed));
        for (ConnectionId connection : peers_.Connections()) transport_.Send(connection, goodbye.Data());
        transport_.Flush();
    }
    world_.SetListener(nullptr);
    transport_.Shutdown();
    handingOff_ = false;
    holdingCommands_ = false;
    handOver_.clear();
    tokens_.clear();
    away_.clear();
    watchers_.Clear();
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
        joining += Observes(connection) ? 0 : 1;
    const int seats = int(ready_.size() + away_.size());
    return std::min(seats + int(joining), std::max(connectionLimit_, seats));
}

void NetworkSession::OnSpawned(NetworkObject& object) { pending_.push_back({SessionMessage::Spawn, object.GetNetId(), {}}); }

void NetworkSession::OnDestroyed(NetId netId) { pending_.push_back({SessionMessage::Destroy, netId, {}}); }

void NetworkSession::Join(ConnectionId connection, Reader& reader) {
    std::string token;
    bool rejoining = false;
    std::string code;
    bool watch = false;
    if (!reader.ReadString(token) || token.size() > limits_.maxTokenLength || !reader.ReadBool(rejoining) ||
        (!reader.AtEnd() && !reader.ReadString(code)) || (!reader.AtEnd() && !reader.ReadBool(watch)))
        return Malformed(connection, "join");
    // Only the digest is kept: whoever reads the host's memory or its saved table learns no token.
    if (!token.empty()) token = Sha256::Of(token);
    if (std::find(ready_.begin(), ready_.end(), connection) != ready_.end()) return;  // one player each
    if (IsWatcher(connection)) {
        if (!watch) SeatWatcher(connection, token);
        return;
    }
    if (!CodeOpens(connection, code)) return;
    if (watch) return AddWatcher(connection);
    if (const ConnectionId stale = AwayWith(token); stale != kNoConnection) return TakeSeatBack(stale, connection, token);
    if (rejoining && TokenInUse(token)) {
        // The phone found its connection lost before this host did: the seat is not free yet.
        // Closed without a goodbye, the phone tries again, and once the host has found the old
        // connection silent too the seat is held for it.
        LogLimited("early rejoin", 0, "Connection " + std::to_string(connection) +
                                                    " came back before its old connection was found lost: closed, to try again");
        peers_.Remove(connection);
        transport_.Disconnect(connection);
        return;
    }
    if (rejoining) {
        // A phone coming back to a room that is not this one, or to a seat that was given up: a
        // new seat would mix its old game into this room.
        Log("Connection " + std::to_string(connection) + " came back for a seat this room does not hold: closed");
        peers_.Remove(connection);
        CloseForGood(connection, Farewell::NoSeat);
        return;
    }
    if (TokenInUse(token)) {
        // Another phone claims the seat of a player who is here: the token is not its own.
        Log("Connection " + std::to_string(connection) + " joined with the token of a player who is here: closed");
        peers_.Remove(connection);
        CloseForGood(connection, Farewell::NoSeat);
        return;
    }
    AddPlayer(connection, token);
}

namespace {
// Compares every character whatever the first difference, so that the time taken tells nothing
// of how much of a token a guess got right.
bool SameToken(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
}  // namespace

ConnectionId NetworkSession::AwayWith(const std::string& token) const {
    if (token.empty()) return kNoConnection;
    for (const auto& [connection, away] : away_)
        if (SameToken(away.token, token)) return connection;
    return kNoConnection;
}

bool NetworkSession::TokenInUse(const std::string& token) const {
    if (token.empty()) return false;
    return std::any_of(tokens_.begin(), tokens_.end(), [&](const auto& entry) { return SameToken(entry.second, token); });
}

std::vector<NetId> NetworkSession::OwnedBy(ConnectionId connection) const {
    std::vector<NetId> owned;
    for (NetId id : world_.Ids())
        if (const NetworkObject* object = world_.FindObject(id); object && object->Identity().owner == connection)
            owned.push_back(id);
    return owned;
}

void NetworkSession::TakeSeatBack(ConnectionId stale, ConnectionId connection, const std::string& token) {
    away_.erase(stale);
    ForgetObserver(stale);
    const std::vector<NetId> owned = OwnedBy(stale);
    for (NetId id : owned) {
        NetworkObject* object = world_.FindObject(id);
        NetworkIdentity identity = object->Identity();
        identity.owner = connection;
        object->SetIdentity(identity);
    }
    SendWorldTo(connection);
    ready_.push_back(connection);
    tokens_[connection] = token;
    watchers_.Retell();
    Log("Connection " + std::to_string(connection) + " took back the seat of connection " + std::to_string(stale));
    // Timed at once: until the next heartbeat the seat would show the long wait that lost it.
    ++heartbeatNumber_;
    SendHeartbeat(connection);
    if (onPlayerBack)
        for (NetId id : owned) onPlayerBack(connection, id);
}

void NetworkSession::Lost(ConnectionId connection) {
    if (IsAway(connection)) return;  // the close of a connection the host dropped itself
    if (IsWatcher(connection)) return WatcherLeft(connection);  // a watcher has no seat to keep
    const auto token = tokens_.find(connection);
    const bool player = std::find(ready_.begin(), ready_.end(), connection) != ready_.end();
    if (!player || token == tokens_.end() || token->second.empty() || limits_.seatGrace <= 0)
        return PlayerLeft(connection);
    if (keepsSeat) {
        const std::vector<NetId> owned = OwnedBy(connection);
        if (std::none_of(owned.begin(), owned.end(), [&](NetId id) { return keepsSeat(connection, id); }))
            return PlayerLeft(connection);
    }
    std::erase(ready_, connection);
    ForgetObserver(connection);  // a phone that comes back is a new connection, sent everything anew
    away_[connection] = Away{token->second, now_};
    tokens_.erase(token);
    Log("Connection " + std::to_string(connection) + " lost: its player keeps his seat for " +
        std::to_string(int(limits_.seatGrace)) + " s");
    if (onPlayerAway)
        for (NetId id : OwnedBy(connection)) onPlayerAway(connection, id);
}

void NetworkSession::EndAwayPastGrace() {
    std::vector<ConnectionId> ended;
    for (const auto& [connection, away] : away_)
        if (now_ - away.since > limits_.seatGrace) ended.push_back(connection);
    for (ConnectionId connection : ended) {
        Log("Connection " + std::to_string(connection) + " did not come back in time: its player leaves");
        PlayerLeft(connection);
    }
}

void NetworkSession::AddPlayer(ConnectionId connection, const std::string& token, bool hasWorld) {
    if (std::find(ready_.begin(), ready_.end(), connection) != ready_.end()) return;  // one player each
    if (const int seats = int(ready_.size() + away_.size()); seats >= connectionLimit_) {
        Log("Room full: closing connection " + std::to_string(connection));
        peers_.Remove(connection);
        Writer details;
        details.WritePackedUInt32(std::uint32_t(seats));
        details.WritePackedUInt32(std::uint32_t(connectionLimit_));
        CloseForGood(connection, Farewell::RoomFull, details);
        return;
    }
    // The newcomer first gets everything that exists, then its own player like everyone else.
    // Objects whose spawn is still pending reach it with the next flush, as they reach the others.
    if (connection != kHostConnection && !hasWorld) SendWorldTo(connection);
    ready_.push_back(connection);
    watchers_.Retell();  // the newcomer learns who watches
    tokens_[connection] = token;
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

void NetworkSession::ForgetObserver(ConnectionId connection) {
    for (NetId id : world_.Ids())
        if (NetworkObject* object = world_.FindObject(id)) object->ForgetObserver(connection);
}

bool NetworkSession::SpawnPending(NetId netId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [netId](const Pending& p) { return p.kind == SessionMessage::Spawn && p.netId == netId; });
}

void NetworkSession::PlayerLeft(ConnectionId connection) {
    if (IsWatcher(connection)) return WatcherLeft(connection);
    const auto it = std::find(ready_.begin(), ready_.end(), connection);
    const bool away = away_.erase(connection) != 0;
    if (it == ready_.end() && !away) return;  // never got as far as a player
    if (it != ready_.end()) ready_.erase(it);
    tokens_.erase(connection);
    ForgetObserver(connection);
    const std::vector<NetId> owned = OwnedBy(connection);
    if (onPlayerLeft)
        for (NetId id : owned) onPlayerLeft(connection, id);
    for (NetId id : owned) world_.Destroy(id);
}

std::vector<std::uint8_t> NetworkSession::SpawnMessage(NetworkObject& object, ConnectionId observer) const {
    Writer writer = Header(SessionMessage::Spawn, object.GetNetId());
    writer.WriteString(world_.TemplateOf(object.GetNetId()));
    writer.WriteBool(object.Identity().owner == observer);
    object.WriteSpawn(writer, observer);
    return writer.Take();
}

void NetworkSession::SendToReady(const std::vector<std::uint8_t>& message) {
    for (ConnectionId connection : Observers())
        if (connection != kHostConnection) transport_.Send(connection, message);
}

void NetworkSession::SendCommand(NetId player, std::uint32_t command, const Writer& args, bool followed) {
    if (role_ == Role::Host) {
        Reader reader(args.Data());
        RunCommand(kHostConnection, player, command, reader);
        return;
    }
    if (role_ != Role::Client) return;
    if (followed && commandWaits_) transport_.Flush();
    Writer writer = Header(SessionMessage::Command, player);
    writer.WritePackedUInt32(command);
    writer.WriteBytes(args.Data());
    transport_.Send(server_, writer.Data());
    // A player's command goes out at once rather than at the end of the frame: the host may still
    // take it in its current frame. Commands are few; the host's state still leaves per frame.
    // One that is followed waits for the next, at the latest until the frame's flush.
    commandWaits_ = followed;
    if (!followed) transport_.Flush();
}

void NetworkSession::SendBulk(ConnectionId to, const Writer& bytes) {
    if (role_ == Role::None) return;
    Writer writer = Header(SessionMessage::Bulk, kNoNetId);
    writer.WriteBytes(bytes.Data());
    transport_.Send(role_ == Role::Client ? server_ : to, writer.Data());
}

std::size_t NetworkSession::QueuedBytes(ConnectionId connection) const {
    return transport_.WaitingBytes(connection);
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

void NetworkSession::SendBroadcastTo(ConnectionId connection, NetId target, std::uint32_t broadcast,
                                     const Writer& args) {
    if (role_ != Role::Host || connection == kHostConnection) return;
    Writer writer = Header(SessionMessage::Broadcast, target);
    writer.WritePackedUInt32(broadcast);
    writer.WriteBytes(args.Data());
    pending_.push_back({SessionMessage::Broadcast, target, writer.Take(), connection});
}

void NetworkSession::RunCommand(ConnectionId sender, NetId player, std::uint32_t command, Reader& args) {
    if (IsWatcher(sender)) {
        LogLimited("watcher command", sender,
                   "Refused command " + std::to_string(command) + " from connection " + std::to_string(sender) +
                       ": a watcher plays nothing");
        return;
    }
    NetworkObject* object = world_.FindObject(player);
    // A command is taken only through the sender's own player object.
    if (object == nullptr || object->Identity().owner != sender) {
        LogLimited("foreign object", sender,
                   "Refused command " + std::to_string(command) + " from connection " + std::to_string(sender) +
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
    if (handingOff_) return;
    CheckSilence();
    if (role_ == Role::Host) EndAwayPastGrace();
}

void NetworkSession::Connected(ConnectionId connection) {
    peers_.Add(connection, now_);
    if (role_ != Role::Client) return;
    reachedHost_ = true;
    transport_.Send(server_, JoinMessage(rejoining_, watch_).Data());
}

Writer NetworkSession::JoinMessage(bool rejoining, bool watch) const {
    Writer join = Header(SessionMessage::AddPlayer, kNoNetId);
    join.WriteString(deviceToken_);
    join.WriteBool(rejoining);
    join.WriteString(roomCode_);
    join.WriteBool(watch);
    return join;
}

// A host that is frozen or gone, or a phone that stopped answering, is found out here: the host
// sends a heartbeat several times within the timeout, and so does every phone.
void NetworkSession::CheckSilence() {
    const auto isPlayer = [this](ConnectionId connection) {
        return role_ == Role::Client || Observes(connection);
    };
    for (const PeerWatch::Overdue& late : peers_.FindOverdue(now_, isPlayer)) {
        if (role_ == Role::Client) return Lose("the host is " + late.why);
        Drop(late.connection, late.why, true);
    }
}

// Host: ends one phone's connection and lets its player leave.
void NetworkSession::Drop(ConnectionId connection, const std::string& why, bool keepSeat) {
    Log("Connection " + std::to_string(connection) + " " + why + ": disconnected");
    peers_.Remove(connection);
    if (keepSeat) {
        transport_.Disconnect(connection);
        return Lost(connection);
    }
    CloseForGood(connection, Farewell::Dropped);
    PlayerLeft(connection);
}

void NetworkSession::CloseForGood(ConnectionId connection, Farewell why, const Writer& details) {
    Writer goodbye = Header(SessionMessage::Goodbye, kNoNetId);
    goodbye.WriteByte(std::uint8_t(why));
    goodbye.WriteBytes(details.Data());
    transport_.Send(connection, goodbye.Data());
    transport_.Flush();
    transport_.Disconnect(connection);
}

// Each address has its code weighed a few times a second at most, so a room code of a few digits
// cannot be run through; the code itself appears in no line.
bool NetworkSession::CodeOpens(ConnectionId connection, const std::string& code) {
    if (roomCode_.empty()) return true;
    const std::string address = transport_.RemoteAddress(connection);
    if (!guesses_.MayTry(address, now_)) {
        LogLimited("code tries", std::hash<std::string>{}(address),
                   "Connection " + std::to_string(connection) + " from " + address + " tries room codes too fast: closed");
        peers_.Remove(connection);
        CloseForGood(connection, Farewell::TooManyTries);
        return false;
    }
    if (SameToken(code, roomCode_)) {
        guesses_.Right(address);
        return true;
    }
    guesses_.Wrong(address, now_);
    LogLimited("wrong code", std::hash<std::string>{}(address),
               "Connection " + std::to_string(connection) + " from " + address + " gave a wrong room code: closed");
    peers_.Remove(connection);
    CloseForGood(connection, Farewell::WrongCode);
    return false;
}

void NetworkSession::AnswerRoomQuery(ConnectionId connection) {
    if (Observes(connection)) return;  // a player or a watcher asks nothing
    Writer answer = Header(SessionMessage::RoomAnswer, kNoNetId);
    if (describeRoom) answer.WriteBytes(describeRoom());
    peers_.Remove(connection);
    transport_.Send(connection, answer.Data());
    transport_.Flush();
    transport_.Disconnect(connection);
}

// Client: the connection to the host ended without this phone asking for it.
void NetworkSession::Lose(const std::string& why) {
    Log("Connection to the host lost: " + why);
    SetFarewell(Farewell::Lost);
    peers_.Remove(server_);  // no leave: the seat is kept for this phone to come back
    Stop();
    if (onConnectionLost) onConnectionLost();
}

void NetworkSession::HandleEvent(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    switch (event.kind) {
        case Kind::Connected:
            return Connected(event.connection);
        case Kind::Refused:
            if (event.address.empty()) return Log(event.reason);  // a summary, once a second at most
            return LogLimited("refused " + event.reason, std::hash<std::string>{}(event.address),
                              "Refused a connection from " + event.address + ": " + event.reason);
        case Kind::Disconnected:
            peers_.Remove(event.connection);
            if (role_ == Role::Host) {
                if (!handingOff_) Lost(event.connection);
            } else if (!event.requested) {
                if (event.reason == "protocol version mismatch") SetFarewell(Farewell::OtherVersion);
                // A phone coming back to its seat lost its room before; the new try says nothing new.
                if (!reachedHost_) SetFarewell(rejoining_ ? Farewell::Lost : Farewell::Unreachable);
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
    if (handingOff_) return;  // the room is another phone's now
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
    if (role_ == Role::Client) {
        lostForGood_ = true;  // a broken host: coming back would meet the same
        return Lose("malformed " + what);
    }
    Drop(from, "sent a malformed " + what);
}

void NetworkSession::HostHandleMessage(ConnectionId from, Reader& reader) {
    std::uint8_t kind = 0;
    NetId netId = 0;
    if (!reader.ReadByte(kind) || !reader.ReadPackedUInt32(netId)) return Malformed(from, "message");
    if (kind == std::uint8_t(SessionMessage::Heartbeat)) return;
    if (kind == std::uint8_t(SessionMessage::HeartbeatAnswer)) return HeartbeatAnswered(from, reader);
    if (kind == std::uint8_t(SessionMessage::AddPlayer)) return Join(from, reader);
    if (kind == std::uint8_t(SessionMessage::Leave)) return Drop(from, "left");
    if (kind == std::uint8_t(SessionMessage::RoomQuery)) return AnswerRoomQuery(from);
    if (kind == std::uint8_t(SessionMessage::Bulk)) {
        if (onBulk && Observes(from)) onBulk(from, reader);
        return;
    }
    if (kind == std::uint8_t(SessionMessage::HandOverAnswer)) {
        std::uint32_t port = 0;
        bool serving = false;
        if (!reader.ReadPackedUInt32(port) || port > 65535 || (!reader.AtEnd() && !reader.ReadBool(serving)))
            return Malformed(from, "hand-over answer");
        if (onHandOverAnswer) onHandOverAnswer(from, std::uint16_t(port), serving);
        return;
    }
    std::uint32_t command = 0;
    if (kind != std::uint8_t(SessionMessage::Command) || !reader.ReadPackedUInt32(command))
        return Malformed(from, "command");
    if (holdingCommands_) return;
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
    if (kind == std::uint8_t(SessionMessage::Bulk)) {
        if (onBulk) onBulk(server_, reader);
        return;
    }
    if (kind == std::uint8_t(SessionMessage::HandOverTable)) return ReadHandOver(reader);
    if (kind == std::uint8_t(SessionMessage::MoveTo)) return MoveTo(reader);
    if (kind == std::uint8_t(SessionMessage::Watchers)) return ReadWatchers(reader);
    if (kind == std::uint8_t(SessionMessage::Goodbye)) {
        lostForGood_ = true;
        std::uint8_t why = std::uint8_t(Farewell::RoomClosed);
        std::uint32_t players = 0, limit = 0;
        if (!reader.AtEnd() && !reader.ReadByte(why)) why = std::uint8_t(Farewell::Dropped);
        SetFarewell(FarewellFromWire(why));
        if ((farewell_ == Farewell::RoomFull || farewell_ == Farewell::WatchersFull) && reader.ReadPackedUInt32(players) && reader.ReadPackedUInt32(limit)) {
            refusedAtPlayers_ = int(std::min<std::uint32_t>(players, 1000));
            refusedAtLimit_ = int(std::min<std::uint32_t>(limit, 1000));
        }
        return Lose("the host closed the connection");
    }
    if (kind == std::uint8_t(SessionMessage::Destroy)) return world_.Destroy(netId);
    if (kind == std::uint8_t(SessionMessage::State)) {
        NetworkObject* object = world_.FindObject(netId);
        const std::span<const std::uint8_t> state = reader.Rest();
        if (object == nullptr) return;
        if (!object->ReadDelta(reader)) return Malformed(server_, "state");
        if (onStateRead) onStateRead(netId, state, false);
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
    if (own) watch_ = false;  // seated: a phone that comes back comes back to its seat
    NetworkObject* object = world_.SpawnWithId(templateName, netId, identity);
    const std::span<const std::uint8_t> state = reader.Rest();
    if (object == nullptr || !object->ReadFull(reader)) return Malformed(server_, "spawn of " + templateName);
    if (onStateRead) onStateRead(netId, state, true);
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
    if (handingOff_) return transport_.Flush();
    SendHeartbeats();
    if (role_ == Role::Host) FlushHost();
    transport_.Flush();
    commandWaits_ = false;
}

void NetworkSession::SendHeartbeats() {
    if (role_ == Role::Client) {
        // A phone's heartbeat only fills a silence: anything it sends tells the host it is there,
        // and it answers each of the host's heartbeats. Two intervals of silence still leave the
        // host several heartbeats' time before the peer timeout.
        if (peers_.Knows(server_) && transport_.SecondsSinceSent(server_) >= 2 * limits_.HeartbeatInterval())
            SendHeartbeat(server_);
        return;
    }
    if (!peers_.HeartbeatDue(now_)) return;
    heartbeatNumber_ = std::uint32_t(heartbeatNumbers_());
    for (ConnectionId connection : peers_.Connections()) SendHeartbeat(connection);
}

void NetworkSession::SendHeartbeat(ConnectionId connection) {
    Writer heartbeat = Header(SessionMessage::Heartbeat, kNoNetId);
    // The host numbers its heartbeats; each phone sends the number back, which times the round trip.
    if (role_ == Role::Host) {
        heartbeat.WritePackedUInt32(heartbeatNumber_);
        peers_.Pinged(connection, heartbeatNumber_, now_);
    }
    transport_.Send(connection, heartbeat.Data());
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
    const bool due = sendInterval_ <= 0 || sinceLastSend_ >= sendInterval_;
    if (!due && pending_.empty()) return;
    std::vector<Pending> pending;
    pending.swap(pending_);
    // Which fields a phone may see follows the table's state alone, so it can only change in a
    // frame that changed something.
    const bool changed = due && (!pending.empty() || AnyDirty());
    std::vector<Outgoing> deltas;
    if (changed) deltas = SendRevealsAndGatherDeltas(pending);
    std::vector<NetId> fresh;
    for (Pending& p : pending) {
        if (p.kind == SessionMessage::Broadcast && p.to != kNoConnection) {
            if (Observes(p.to)) transport_.Send(p.to, p.bytes);
        } else if (p.kind == SessionMessage::Broadcast) {
            SendToReady(p.bytes);
        } else if (p.kind == SessionMessage::Destroy) {
            SendToReady(Header(SessionMessage::Destroy, p.netId).Data());
        } else if (NetworkObject* object = world_.FindObject(p.netId)) {
            for (ConnectionId connection : Observers())
                if (connection != kHostConnection) transport_.Send(connection, SpawnMessage(*object, connection));
            fresh.push_back(p.netId);
        }
    }
    for (NetId id : fresh)
        if (NetworkObject* object = world_.FindObject(id)) object->ClearDirty();
    if (watchers_.Due()) SendWatchers();
    if (!due) return;
    sinceLastSend_ = 0;
    for (const Outgoing& delta : deltas) transport_.Send(delta.connection, delta.bytes);
    if (!changed) return;
    world_.ForEach([](NetworkObject& object) { object.ClearDirty(); });
}

bool NetworkSession::AnyDirty() const {
    bool dirty = false;
    world_.ForEach([&dirty](const NetworkObject& object) { dirty = dirty || object.DirtyMask() != 0; });
    return dirty;
}

// Every object is weighed for every phone, not only the changed ones: a phone may gain or lose
// the sight of an object's fields through changes of other objects (the card above it taken
// away). What a phone may see is worked out once per object and phone.
// Fields that a phone may now see and holds as blanks go at once, before the frame's broadcasts:
// a card turned up by a move is then known to the phones that see it when they write the move's
// history entry, which describes the card as it was. (State sent less often than every frame
// comes after the broadcasts of the frames in between, reveals included.) The deltas, with the
// fields going out of sight, wait until after the broadcasts, so such an entry still names a card
// that is leaving. Objects spawned in this flush get their full state instead.
std::vector<NetworkSession::Outgoing> NetworkSession::SendRevealsAndGatherDeltas(const std::vector<Pending>& pending) {
    std::vector<Outgoing> deltas;
    std::vector<ConnectionId> observers = Observers();
    std::erase(observers, kHostConnection);
    std::vector<std::uint64_t> withheldFrom(observers.size());
    world_.ForEach([&](NetworkObject& object) {
        const NetId id = object.GetNetId();
        const bool spawning = std::any_of(pending.begin(), pending.end(), [id](const Pending& p) {
            return p.kind == SessionMessage::Spawn && p.netId == id;
        });
        if (spawning) return;
        object.WithheldFieldsFor(observers, withheldFrom);
        for (std::size_t i = 0; i < observers.size(); ++i) {
            const ConnectionId connection = observers[i];
            const std::uint64_t withheld = withheldFrom[i];
            // Most objects have nothing for most phones; a field to reveal would count here too.
            if (!object.HasDeltaFor(connection, withheld)) continue;
            if (object.HasRevealFor(connection, withheld)) {
                Writer reveal = Header(SessionMessage::State, id);
                object.WriteReveal(reveal, connection, withheld);
                transport_.Send(connection, reveal.Data());
            }
            if (!object.HasDeltaFor(connection, withheld)) continue;
            Writer delta = Header(SessionMessage::State, id);
            object.WriteDelta(delta, connection, withheld);
            deltas.push_back({connection, delta.Take()});
        }
    });
    return deltas;
}

void NetworkSession::SetWatchersAllowed(bool allowed) {
    watchers_.SetAllowed(allowed);
}

std::vector<ConnectionId> NetworkSession::Observers() const {
    std::vector<ConnectionId> observers = ready_;
    for (ConnectionId connection : watchers_.Connections()) observers.push_back(connection);
    return observers;
}

bool NetworkSession::Observes(ConnectionId connection) const {
    return IsWatcher(connection) || std::find(ready_.begin(), ready_.end(), connection) != ready_.end();
}

void NetworkSession::AddWatcher(ConnectionId connection) {
    if (!watchers_.Allowed()) {
        Log("Connection " + std::to_string(connection) + " asked to watch a room that takes no watchers: closed");
        peers_.Remove(connection);
        return CloseForGood(connection, Farewell::NoWatchers);
    }
    if (watchers_.Count() >= limits_.maxWatchers) {
        Log("Watchers full: closing connection " + std::to_string(connection));
        peers_.Remove(connection);
        Writer details;
        details.WritePackedUInt32(std::uint32_t(watchers_.Count()));
        details.WritePackedUInt32(std::uint32_t(limits_.maxWatchers));
        return CloseForGood(connection, Farewell::WatchersFull, details);
    }
    SendWorldTo(connection);
    watchers_.Add(connection);
    Log("Connection " + std::to_string(connection) + " watches the room");
}

void NetworkSession::SeatWatcher(ConnectionId connection, const std::string& token) {
    const int seats = int(ready_.size() + away_.size());
    if (seats >= connectionLimit_ || TokenInUse(token)) {
        LogLimited("no seat for a watcher", connection,
                   "Connection " + std::to_string(connection) + " asked for a seat, none is free: it watches on");
        watchers_.Retell();  // its phone learns again that the room is full
        return;
    }
    watchers_.Remove(connection);
    Log("Connection " + std::to_string(connection) + " sits down");
    AddPlayer(connection, token, true);
}

void NetworkSession::WatcherLeft(ConnectionId connection) {
    watchers_.Remove(connection);
    ForgetObserver(connection);
    Log("Connection " + std::to_string(connection) + " stopped watching");
}

void NetworkSession::SendWatchers() {
    Writer message = Header(SessionMessage::Watchers, kNoNetId);
    watchers_.Tell(message, connectionLimit_);
    SendToReady(message.Data());
}

void NetworkSession::ReadWatchers(Reader& reader) {
    if (!RoomWatchers::Read(reader, told_)) Malformed(server_, "watchers");
}

void NetworkSession::SitDown() {
    if (!IsWatching() || !peers_.Knows(server_)) return;
    // A join of a player (not a rejoin): the seat is asked for as a newcomer's.
    transport_.Send(server_, JoinMessage(false, false).Data());
    transport_.Flush();
}

}  // namespace felt
