// A phone's network session over the TCP transport, as host (server and local player at once) or
// as client. The host spawns objects on every phone with their full state, sends their changes at
// the end of every frame in which something changed, destroys them everywhere, accepts a command
// only through the sender's own player object, and sends broadcasts in order to every phone (its
// own view runs them inside the sending call). A client mirrors all of it into its World.
// The host sends a heartbeat every few seconds, and a phone one of its own when it has said
// nothing for two of them; a peer silent for the peer timeout is lost: the host lets its player
// leave, a client ends with connection lost. The host's heartbeats are
// numbered and answered at once, which times each phone's round trip; a phone that leaves one
// unanswered for the peer timeout does not read, whatever else it sends, and is lost too. The host takes messages from
// each phone at a bounded rate: a phone that goes beyond it has the excess dropped, and one that
// keeps flooding is disconnected.
// A phone joins with its device token. When its connection is lost (not when it leaves), its
// player keeps his seat and objects for the seat grace and is away; a phone that joins with the
// same token in that time takes the seat back, and when the grace ends the player leaves. A phone
// that says it comes back is given its old seat or nothing. A token
// is a secret of its phone: the host keeps only its SHA-256 digest, and never logs or sends it.
// A host that restarts can resume its room: the world restored first, then every seat of a phone
// away, as if all their connections had just been lost. The session's clock is the time passed in with AdvanceTime.
// The host sends each phone only the fields its objects let that phone see (see NetworkObject):
// a spawn carries blanks for the others, and each frame's deltas are made per phone.
// A phone may join to watch: it is sent the table, its changes and the broadcasts as a player's
// phone is, but has no player object, no seat and no command; watchers have a bound of their own
// (NetLimits::maxWatchers), and a room may take none. A watcher may ask for a free seat later and
// is then seated as a phone that joins. Every phone is told how many watch.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/net/CodeGuessLimit.h"
#include "platform/net/Farewell.h"
#include "platform/net/LogLimiter.h"
#include "platform/net/NetLimits.h"
#include "platform/net/PeerWatch.h"
#include "platform/net/Reader.h"
#include "platform/net/RoomWatchers.h"
#include "platform/net/SessionMessage.h"
#include "platform/net/TcpTransport.h"
#include "platform/net/World.h"
#include "platform/net/WorldListener.h"
#include "platform/net/Writer.h"

namespace felt {

class NetworkSession : public WorldListener {
public:
    using CommandHandler = std::function<void(ConnectionId sender, NetworkObject& player, std::uint32_t command, Reader& args)>;
    using BroadcastHandler = std::function<void(NetworkObject& target, std::uint32_t broadcast, Reader& args)>;
    using PlayerHandler = std::function<void(ConnectionId connection, NetId player)>;
    using LostHandler = std::function<void()>;
    using LogSink = std::function<void(const std::string&)>;
    // The bytes of an object's full state (`full`) or delta, after the object has read them.
    using StateHandler = std::function<void(NetId object, std::span<const std::uint8_t> state, bool full)>;

    NetworkSession(World& world, std::string playerTemplate, NetLimits limits = {});
    ~NetworkSession() override;

    // Host: listens and spawns the host's own player. False with `error` when it cannot listen.
    bool StartHost(const std::string& address, std::uint16_t port, int connectionLimit, std::string& error);
    // A phone's seat as a saved room keeps it: the connection it had and its token's digest.
    struct Seat {
        ConnectionId connection = kNoConnection;
        std::string tokenDigest;
    };
    // Host: listens again for a room whose objects the world already holds, the host's own player
    // among them (owned by kHostConnection); each of `seats` is away for the seat grace from now,
    // for its phone to take back with its token. False with `error` when it cannot listen.
    bool ResumeHost(const std::string& address, std::uint16_t port, int connectionLimit,
                    const std::vector<Seat>& seats, std::string& error);
    // A room handed over from one phone to another. The host sends the encoded table to the
    // chosen phone (SendHandOver), which reserves a listener (ReserveListener) and answers with
    // its port, or 0 when it cannot. The host holds the phones' commands, sends the table as it
    // stands and that phone alone to its port (SendMoveTo); the phone answers again, `serving`,
    // as it ends its client session quietly and opens the room on its reserved listener
    // (TakeOverHost). Only then does the host send every phone there (HandOff) and go without
    // goodbyes once they left (FinishHandOff); the others lose their connection as if the host
    // had gone, with the new address to come back to.
    static constexpr std::size_t kMaxHandOverBytes = 4 * 1024 * 1024;
    void SendHandOver(ConnectionId connection, std::span<const std::uint8_t> table);
    void AnswerHandOver(std::uint16_t port, bool serving = false);
    void SendMoveTo(ConnectionId connection, const std::string& address, std::uint16_t port);
    // Host: while held, the phones' commands are dropped, so that the table stays as it was sent.
    void HoldCommands(bool hold) { holdingCommands_ = hold; }
    // Host: closes that phone's connection as a lost one: its player keeps his seat for the grace.
    void LetGo(ConnectionId connection) { Drop(connection, "was let go", true); }
    void HandOff(const std::string& address, std::uint16_t port);
    bool IsHandingOff() const { return handingOff_; }
    // Host: some phone's connection is still open.
    bool HasPeers() const { return !peers_.Connections().empty(); }
    void FinishHandOff();
    bool ReserveListener(const std::string& address, std::string& error) { return transport_.Reserve(address, 0, error); }
    std::uint16_t ReservedPort() const { return transport_.ReservedPort(); }
    void ReleaseListener() { transport_.ReleaseReserved(); }
    bool TakeOverHost(int connectionLimit, const std::vector<Seat>& seats, std::string& error);
    // Host: that seat's player leaves now, as at the end of his grace.
    void GiveUpSeat(ConnectionId connection) { PlayerLeft(connection); }
    // Host: the address a phone's connection comes from, as this phone sees it.
    std::string AddressOf(ConnectionId connection) const { return transport_.RemoteAddress(connection); }
    // Client: the whole table a host hands over to this phone.
    std::function<void(std::vector<std::uint8_t> table)> onHandOver;
    // Host: a phone's answer to a hand-over (its port, 0: it cannot; `serving`: it hosts the room).
    std::function<void(ConnectionId connection, std::uint16_t port, bool serving)> onHandOverAnswer;
    // Client: the room moves; true when this phone takes it over itself (the session goes on
    // until it does), false to come back to it as to a lost host.
    std::function<bool(const std::string& address, std::uint16_t port)> onMoveTo;

    // Host: the seats of the phones, present and away, in connection order.
    std::vector<Seat> Seats() const;
    // Client: connects and asks for a player object once the protocol is agreed.
    void StartClient(const std::string& host, std::uint16_t port);
    // Client: connects to where the last StartClient went to take back this phone's seat, and
    // that seat only: a host that holds none for it (another room opened on that address, a seat
    // already given up) closes the connection with a goodbye instead of seating a stranger.
    void Rejoin();
    // Client: the same, at another address where this phone's room may be now.
    void RejoinAt(const std::string& host, std::uint16_t port);
    // Client: the address of this machine its connections start from (TcpTransport::SetLocalAddress).
    void SetLocalAddress(std::string address) { transport_.SetLocalAddress(std::move(address)); }
    // Client: the token sent with every join from now on; empty joins as a stranger.
    void SetDeviceToken(std::string token) { deviceToken_ = std::move(token); }
    const std::string& DeviceToken() const { return deviceToken_; }
    // Client: the connection to the host; each StartClient makes a new one.
    ConnectionId ServerConnection() const { return server_; }
    // Client: where the last StartClient went, for a phone that tries again.
    const std::string& ServerHost() const { return serverHost_; }
    std::uint16_t ServerPort() const { return serverPort_; }
    // Host: a connection whose player is away, keeping his seat.
    bool IsAway(ConnectionId connection) const { return away_.count(connection) != 0; }
    const NetLimits& Limits() const { return limits_; }
    // The seat grace from now on (NetLimits::seatGrace), for a setting read after the session was made.
    void SetSeatGrace(float seconds) { limits_.seatGrace = seconds; }
    // Client: the host closed the connection on purpose (a refusal, a drop for cause) and keeps
    // no seat for this phone, so trying again is pointless.
    bool LostForGood() const { return lostForGood_; }
    // Client: why the last session ended (None while it goes on), and for a full room the players
    // it held and its limit, as the host said.
    Farewell LossReason() const { return farewell_; }
    int RefusedAtPlayers() const { return refusedAtPlayers_; }
    int RefusedAtLimit() const { return refusedAtLimit_; }
    // Host: whether phones may join to watch (they may by default).
    void SetWatchersAllowed(bool allowed);
    // Host: its own setting and watchers; client: what the host last told (nothing before it did).
    bool WatchersAllowed() const { return role_ == Role::Client ? told_.allowed : watchers_.Allowed(); }
    int WatcherCount() const { return role_ == Role::Client ? told_.watchers : int(watchers_.Count()); }
    // Players the room seats at most: the connection limit on the host, as told on a client.
    int PlayerLimit() const { return role_ == Role::Client ? told_.playerLimit : connectionLimit_; }
    // Host: whether that connection is a watcher's.
    bool IsWatcher(ConnectionId connection) const { return watchers_.Has(connection); }
    // Client: whether the joins from now on ask to watch.
    void SetWatching(bool watch) { watch_ = watch; }
    // Client: this phone joined to watch and has no seat (yet).
    bool IsWatching() const { return role_ == Role::Client && watch_; }
    // Client: the joins ask to watch, whether a session runs or not.
    bool WantsToWatch() const { return watch_; }
    // Client, watching: asks the host for a free seat; the phone's player comes as at a join,
    // and until then (or when no seat is free) it goes on watching.
    void SitDown();
    // Host: the code a phone must give to join; empty for an open room. Client: the code given
    // with every join from now on. Never logged nor sent anywhere else.
    void SetRoomCode(std::string code) { roomCode_ = std::move(code); }
    const std::string& RoomCode() const { return roomCode_; }
    // Host: what a phone that asks about the room before joining is told (the room's
    // description); without it such a phone is answered with nothing.
    std::function<std::vector<std::uint8_t>()> describeRoom;
    // Ends the session without raising connection lost; the world keeps its objects.
    void Stop();
    // Takes the phone's network away or gives it back (TcpTransport::SetOffline); the session
    // goes on and finds out through its heartbeats, as on a network that went away.
    void SetOffline(bool offline) { transport_.SetOffline(offline); }
    bool IsOffline() const { return transport_.IsOffline(); }

    bool IsHost() const { return role_ == Role::Host; }
    bool IsActive() const { return role_ != Role::None; }
    std::uint16_t ListeningPort() const { return transport_.ListeningPort(); }
    // Connections the host holds, its own included: its players and the phones that are joining,
    // at most the connection limit.
    int ConnectionCount() const;
    void SetConnectionLimit(int limit) { connectionLimit_ = limit; }
    // Host: seconds from a heartbeat to a phone's answer (see PeerWatch::RoundTrip); 0 for the
    // host's own player, none for a connection not known or not timed yet. The resolution is the
    // frame time passed in.
    std::optional<double> RoundTrip(ConnectionId connection) const;
    std::uint64_t BytesReceived() const { return transport_.BytesReceived(); }

    // Sends a command through this phone's player object; on the host it runs before returning.
    // A command goes out at once, unless `followed`: another command that belongs with it comes
    // next, and the two leave in one write, so the host takes them in the same frame. At most one
    // command waits so: a followed command sends any that waited before it.
    void SendCommand(NetId player, std::uint32_t command, const Writer& args, bool followed = false);
    // Host only: every phone runs it, in send order; the host itself before returning.
    void SendBroadcast(NetId target, std::uint32_t broadcast, const Writer& args);
    // Host only: the broadcast goes to that phone alone, in order with the others; the host's own
    // view does not run it.
    void SendBroadcastTo(ConnectionId connection, NetId target, std::uint32_t broadcast, const Writer& args);

    // Bytes beside the table (an own deck's pictures): the host to the phone of one of its
    // players (`to`), a phone to its host (`to` unused). They leave with the next flush, after
    // what was sent before them; the host takes them only from a phone that has its player.
    void SendBulk(ConnectionId to, const Writer& bytes);
    // Bytes waiting to leave towards that peer (the host's server connection on a phone), so that
    // bulk bytes can be held back while the table's own messages would queue behind them.
    std::size_t QueuedBytes(ConnectionId connection) const;
    // Whether that peer is still connected (a host's player, or a phone's host).
    bool IsConnected(ConnectionId connection) const { return peers_.Knows(connection); }

    // Frame phases: handle what arrived; send what this frame changed.
    void Poll();
    void Flush();
    // Between frames: blocks until bytes arrive (or other socket work is ready) or `seconds` have
    // passed; true in the first case, when a Poll and a Flush pass the news on at once.
    // Without a session it only waits.
    bool WaitForTraffic(double seconds);
    // Seconds between two state sends; 0 sends at the end of every frame.
    void SetSendInterval(float seconds) { sendInterval_ = seconds; }
    void AdvanceTime(float deltaTime);
    // Between frames: `seconds` passed since the last frame or catch-up, so that what arrives
    // now is timed to when it came (a heartbeat's answer, a phone's rate). The next AdvanceTime
    // counts only what is left of its frame.
    void CatchUp(double seconds);

    CommandHandler onCommand;
    BroadcastHandler onBroadcast;
    PlayerHandler onPlayerAdded;
    PlayerHandler onPlayerLeft;  // before the player's objects are destroyed
    PlayerHandler onPlayerAway;  // a player's connection was lost; his objects stay
    PlayerHandler onPlayerBack;  // the new connection that took an away player's seat back
    // Host: whether the player of a lost connection is kept his seat; unset: every one with a
    // token is. A connection that never became a player of the table has no seat to come back to.
    std::function<bool(ConnectionId connection, NetId player)> keepsSeat;
    LostHandler onConnectionLost;
    std::function<void(ConnectionId from, Reader& bytes)> onBulk;
    // Client: every state the host sent, for tools that watch what a phone is told.
    StateHandler onStateRead;
    LogSink log;

    void OnSpawned(NetworkObject& object) override;
    void OnDestroyed(NetId netId) override;

private:
    enum class Role { None, Host, Client };
    struct Pending {
        SessionMessage kind;
        NetId netId;
        std::vector<std::uint8_t> bytes;  // Broadcast only
        ConnectionId to = kNoConnection;  // a broadcast for one phone; none: for every phone
    };

    void HandleEvent(TransportEvent& event);
    void HandleMessage(TransportEvent& event);
    void Connected(ConnectionId connection);
    void CheckSilence();
    void SendHeartbeats();
    // One heartbeat to one peer; the host's carries heartbeatNumber_ and is timed.
    void SendHeartbeat(ConnectionId connection);
    void AnswerHeartbeat(Reader& reader);
    void HeartbeatAnswered(ConnectionId from, Reader& reader);
    void FlushHost();
    bool AnyDirty() const;
    struct Outgoing {
        ConnectionId connection;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Outgoing> SendRevealsAndGatherDeltas(const std::vector<Pending>& pending);
    // What the host remembered of that connection's view is dropped.
    void ForgetObserver(ConnectionId connection);
    // `keepSeat`: the player may come back (silence); otherwise (floods, nonsense) he leaves.
    void Drop(ConnectionId connection, const std::string& why, bool keepSeat = false);
    void Lose(const std::string& why);
    // Host: tells the phone that no seat is kept for it, then closes its connection.
    void CloseForGood(ConnectionId connection, Farewell why, const Writer& details = {});
    // A phone that asked about the room: told, then closed.
    void AnswerRoomQuery(ConnectionId connection);
    // Host: whether the join's code opens this room; a wrong one closes the connection.
    bool CodeOpens(ConnectionId connection, const std::string& code);
    void SetFarewell(Farewell why) { if (farewell_ == Farewell::None) farewell_ = why; }
    void LogLimited(const std::string& kind, std::uint64_t peer, const std::string& line);
    void HostHandleMessage(ConnectionId from, Reader& reader);
    void HoldSeats(int connectionLimit, const std::vector<Seat>& seats);
    void ReadHandOver(Reader& reader);
    void MoveTo(Reader& reader);
    void ClientHandleMessage(Reader& reader);
    // `hasWorld`: the phone was sent the table already (a watcher who sits down).
    void AddPlayer(ConnectionId connection, const std::string& token = {}, bool hasWorld = false);
    void AddWatcher(ConnectionId connection);
    // A watcher that asks for a seat: seated when one is free, watching on otherwise.
    void SeatWatcher(ConnectionId connection, const std::string& token);
    void WatcherLeft(ConnectionId connection);
    // Host: the connections sent the table: its players' and its watchers'.
    std::vector<ConnectionId> Observers() const;
    bool Observes(ConnectionId connection) const;
    void SendWatchers();
    // Client: the join this phone sends its host, as a player or a watcher.
    Writer JoinMessage(bool rejoining, bool watch) const;
    void ReadWatchers(Reader& reader);
    // A phone that asked for a player: a new seat, a seat taken back, or a refusal.
    void Join(ConnectionId connection, Reader& reader);
    // The connection of the away player with that token, if any; tokens compared in full.
    ConnectionId AwayWith(const std::string& token) const;
    bool TokenInUse(const std::string& token) const;
    void TakeSeatBack(ConnectionId stale, ConnectionId connection, const std::string& token);
    // A player's connection ended without a leave: he is away if his phone may come back.
    void Lost(ConnectionId connection);
    void EndAwayPastGrace();
    void PlayerLeft(ConnectionId connection);
    std::vector<NetId> OwnedBy(ConnectionId connection) const;
    bool SpawnPending(NetId netId) const;
    void ClientSpawn(Reader& reader);
    void ClientSpawns(Reader& reader);
    // Everything that exists, to a phone that joins: spawns gathered into deflated batches.
    void SendWorldTo(ConnectionId connection);
    void SendSpawnBatch(ConnectionId connection, const Writer& batch);
    void RunCommand(ConnectionId sender, NetId player, std::uint32_t command, Reader& args);
    void RunBroadcast(NetId target, std::uint32_t broadcast, Reader& args);
    // Also records what the observer holds of the object's withheld fields.
    std::vector<std::uint8_t> SpawnMessage(NetworkObject& object, ConnectionId observer) const;
    void SendToReady(const std::vector<std::uint8_t>& message);
    void Malformed(ConnectionId from, const std::string& what);
    void Log(const std::string& line) const;
    void Advance(double seconds);

    World& world_;
    std::string playerTemplate_;
    NetLimits limits_;
    TcpTransport transport_;
    Role role_ = Role::None;
    int connectionLimit_ = 16;
    std::vector<ConnectionId> ready_;  // host: connections whose player exists
    RoomWatchers watchers_;   // host
    bool watch_ = false;      // client: joins ask to watch
    RoomWatchers::Told told_;  // client: as the host told
    ConnectionId server_ = kNoConnection;  // client: the connection to the host
    std::vector<Pending> pending_;
    PeerWatch peers_{limits_};
    std::uint32_t heartbeatNumber_ = 0;
    // The host's heartbeat numbers are drawn, so that only a phone that read one can answer it.
    std::mt19937 heartbeatNumbers_{std::random_device{}()};
    bool commandWaits_ = false;  // a followed command waits in the transport for the next
    std::string deviceToken_;  // client
    bool lostForGood_ = false;  // client
    Farewell farewell_ = Farewell::None;  // client
    int refusedAtPlayers_ = 0;  // client
    int refusedAtLimit_ = 0;    // client
    bool reachedHost_ = false;  // client: the host's hello came, so the address was reached
    std::string roomCode_;
    CodeGuessLimit guesses_;  // host
    bool rejoining_ = false;    // client: the join asks for this phone's old seat only
    std::string serverHost_;   // client
    std::uint16_t serverPort_ = 0;
    std::map<ConnectionId, std::string> tokens_;  // host: the digest of each player's device token
    struct Away {
        std::string token;  // its digest
        double since;
    };
    std::map<ConnectionId, Away> away_;  // host: players keeping their seats, by their old connection
    std::vector<std::uint8_t> handOver_;  // client: the pieces of a table handed over so far
    bool handingOff_ = false;             // host: the phones were sent to the new host
    bool holdingCommands_ = false;        // host: a hand-over is being made
    float sendInterval_ = 0;
    float sinceLastSend_ = 0;
    double now_ = 0;
    double ahead_ = 0;  // caught up ahead of the frames
    LogLimiter logLimiter_;
};

}  // namespace felt
