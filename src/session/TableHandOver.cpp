#include "session/TableHandOver.h"

#include <algorithm>

#include "catalogue/DeckBuilder.h"
#include "commands/CommandCode.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/TableFile.h"
#include "session/TableKeeper.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

TableHandOver::TableHandOver(Scene& scene, NetworkSession& session) : scene_(scene), session_(session) {
    session_.onHandOver = [this](std::vector<std::uint8_t> bytes) { Offered(std::move(bytes)); };
    session_.onHandOverAnswer = [this](ConnectionId from, std::uint16_t port, bool serving) {
        Answered(from, port, serving);
    };
    session_.onMoveTo = [this](const std::string& address, std::uint16_t port) { return Moved(address, port); };
}

void TableHandOver::Log(const std::string& line) const {
    if (log) log(line);
}

std::optional<ConnectionId> TableHandOver::LongestSeated() const {
    if (!session_.IsHost()) return std::nullopt;
    // Hands are numbered as players sit down, and keep their numbers through a resume or a
    // hand-over, where the connections of their phones change.
    std::optional<ConnectionId> longest;
    NetId first = 0;
    for (const Hand* hand : scene_.GetWorld().All<Hand>()) {
        const ConnectionId owner = hand->Identity().owner;
        if (owner <= kHostConnection || session_.IsAway(owner)) continue;
        if (!longest || hand->GetNetId() < first) {
            longest = owner;
            first = hand->GetNetId();
        }
    }
    return longest;
}

namespace {
bool Seated(const NetworkSession& session, ConnectionId connection) {
    const std::vector<NetworkSession::Seat> seats = session.Seats();
    return !session.IsAway(connection) && std::any_of(seats.begin(), seats.end(), [&](const auto& seat) {
        return seat.connection == connection;
    });
}

Hand* HandOf(Scene& scene, ConnectionId connection) {
    for (Hand* hand : scene.GetWorld().All<Hand>())
        if (hand->Identity().owner == connection) return hand;
    return nullptr;
}
}  // namespace

bool TableHandOver::Begin(ConnectionId chosen) {
    if (!session_.IsHost() || state_ != State::Idle || scene_.Get<TableKeeper>() == nullptr ||
        chosen <= kHostConnection || !Seated(session_, chosen) || HandOf(scene_, chosen) == nullptr)
        return false;
    const std::size_t bytes = SendTable(chosen);
    chosen_ = chosen;
    state_ = State::Waiting;
    elapsed_ = 0;
    Log("Handing the room over to connection " + std::to_string(chosen) + " (" + std::to_string(bytes) + " bytes)");
    return true;
}

std::size_t TableHandOver::SendTable(ConnectionId chosen) {
    SavedTable table = scene_.Get<TableKeeper>()->Capture();
    if (!room.name.empty()) {
        table.room.name = room.name;
        table.room.playerLimit = room.playerLimit;
    }
    table.room.port = 0;  // the new host's own
    // The chosen phone's hand becomes the host's; the host's takes the chosen phone's old seat,
    // with no token: nobody can come back to it, and the new host lets it go.
    for (SavedObject& object : table.objects) {
        if (object.owner == chosen) {
            object.owner = kHostConnection;
        } else if (object.owner == kHostConnection) {
            object.owner = chosen;
        }
    }
    for (NetworkSession::Seat& seat : table.seats)
        if (seat.connection == chosen) seat.tokenDigest.clear();
    const std::vector<std::uint8_t> bytes = TableFile::Encode(table);
    session_.SendHandOver(chosen, bytes);
    return bytes.size();
}

void TableHandOver::Answered(ConnectionId from, std::uint16_t port, bool serving) {
    if (from != chosen_ || (state_ != State::Waiting && state_ != State::Serving))
        return;  // nobody else was asked
    if (port == 0) return Fail("the chosen phone cannot open the room");
    if (state_ == State::Waiting) return SendChosenThere(port);
    if (serving && port == port_) Served();
}

void TableHandOver::SendChosenThere(std::uint16_t port) {
    const std::string address = session_.AddressOf(chosen_);
    if (address.empty()) return Fail("the chosen phone's address is not known");
    // The room went on while the phone made ready: it gets the table as it stands now, and the
    // table stays so until the room is the other phone's or the hand-over failed.
    session_.HoldCommands(true);
    SendTable(chosen_);
    session_.SendMoveTo(chosen_, address, port);
    address_ = address;
    port_ = port;
    state_ = State::Serving;
    elapsed_ = 0;
}

// The chosen phone hosts the room: the others go there, and this phone leaves it.
void TableHandOver::Served() {
    // The new host writes the news in its history itself.
    HistoryManager* history = scene_.Get<HistoryManager>();
    if (const Hand* hand = HandOf(scene_, chosen_); hand && history) history->AddAction(history->NowHosts(*hand));
    // The room lives on the other phone now, which keeps it on its own disk: a resume here
    // would open it twice.
    if (TableKeeper* keeper = scene_.Get<TableKeeper>()) keeper->Discard();
    session_.HoldCommands(false);
    session_.HandOff(address_, port_);
    state_ = State::Leaving;
    elapsed_ = 0;
}

void TableHandOver::Fail(const std::string& why) {
    // A phone that did not say in time that it hosts the room must not open it later: let go
    // here, it comes back to its seat instead.
    if (state_ == State::Serving && Seated(session_, chosen_)) session_.LetGo(chosen_);
    session_.HoldCommands(false);
    state_ = State::Idle;
    chosen_ = kNoConnection;
    Log("The room stays here: " + why);
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string language = registry ? registry->languageSelection : std::string(Wordings::ENGLISH);
    if (onFailed) onFailed(Wordings::TranslationOrEnglish(Wordings::HAND_OVER_FAILED, language));
}

void TableHandOver::Offered(std::vector<std::uint8_t> bytes) {
    SavedTable table;
    std::string error;
    // The table as it stands when the host lets the room go, after the one that asked; or a
    // host that gave up waiting asks again: the listener is still held for it.
    if (state_ == State::Chosen) {
        if (!TableFile::Decode(bytes, table, error)) return;
        offered_ = std::move(table);
        elapsed_ = 0;
        return session_.AnswerHandOver(session_.ReservedPort());
    }
    if (state_ != State::Idle || !TableFile::Decode(bytes, table, error)) {
        Log("Cannot take the room over: " + (error.empty() ? std::string("already taking one over") : error));
        return session_.AnswerHandOver(0);
    }
    if (!session_.ReserveListener(listenAddress, error)) {
        Log("Cannot take the room over: cannot listen on " + listenAddress + ": " + error);
        return session_.AnswerHandOver(0);
    }
    offered_ = std::move(table);
    state_ = State::Chosen;
    elapsed_ = 0;
    session_.AnswerHandOver(session_.ReservedPort());
}

bool TableHandOver::Moved(const std::string&, std::uint16_t port) {
    if (state_ != State::Chosen) return false;
    if (port == session_.ReservedPort()) {
        // At this frame's step, unless the host let this phone go first.
        state_ = State::TakingOver;
        movedOn_ = session_.ServerConnection();
        return true;
    }
    // Sent elsewhere after all: this phone comes back as a player.
    session_.ReleaseListener();
    state_ = State::Idle;
    return false;
}

void TableHandOver::Step(const FrameTime& frame) {
    elapsed_ += frame.deltaTime;
    switch (state_) {
        case State::Idle: return;
        case State::Waiting:
        case State::Serving:
            if (!session_.IsHost()) {
                state_ = State::Idle;
            } else if (!Seated(session_, chosen_)) {
                Fail("the chosen phone left");
            } else if (elapsed_ > (state_ == State::Waiting ? kAnswerTimeout : kServeTimeout)) {
                Fail(state_ == State::Waiting ? "the chosen phone did not answer"
                                              : "the chosen phone did not open the room");
            }
            return;
        case State::Leaving:
            if (session_.HasPeers() && elapsed_ < kLeaveTimeout) return;
            session_.FinishHandOff();
            state_ = State::Idle;
            if (onLeft) onLeft();
            return;
        case State::Chosen:
            // The old host went without sending the room here: the phone is a player as before.
            if (session_.IsActive() && elapsed_ < kMoveTimeout) return;
            session_.ReleaseListener();
            state_ = State::Idle;
            return;
        case State::TakingOver:
            if (!session_.IsHost() && session_.IsConnected(movedOn_)) return TakeOver();
            // The host gave up on this phone, which comes back to its seat there.
            session_.ReleaseListener();
            state_ = State::Idle;
            return;
    }
}

void TableHandOver::TakeOver() {
    state_ = State::Idle;
    SavedTable table = std::move(offered_);
    offered_ = {};
    SceneManager* registry = scene_.Get<SceneManager>();
    TableKeeper* keeper = scene_.Get<TableKeeper>();
    CustomNetworkManager* network = scene_.Get<CustomNetworkManager>();
    // What this phone mirrored as a player goes; the room comes back whole, as its host's.
    scene_.GetWorld().DestroyAll();
    if (registry != nullptr) {
        registry->localHand = {};
        registry->SetAllCards({});
        registry->SetAllHands({});
        registry->deckBuilder = std::make_shared<DeckBuilder>(table.room.deckDefinitionId, table.room.cardCounts);
    }
    std::string error;
    session_.SetRoomCode(table.room.roomCode);
    session_.SetWatchersAllowed(table.room.watchersAllowed);
    const std::uint16_t port = session_.ReservedPort();
    if (port == 0) error = "no listener was reserved";
    if (port == 0 || registry == nullptr || keeper == nullptr || !keeper->Restore(table, error)) {
        Log("Cannot take the room over: " + error);
        session_.AnswerHandOver(0);
        session_.ReleaseListener();
        session_.Stop();
        if (network != nullptr) network->EndOnGameOver();
        return;
    }
    // Said while the old host can still hear it: the listener takes the phones that come from
    // now on, and the old host sends them only once it has read this.
    session_.AnswerHandOver(port, true);
    if (!session_.TakeOverHost(table.room.playerLimit, table.seats, error)) {
        Log("Cannot take the room over: " + error);
        session_.Stop();
        if (network != nullptr) network->EndOnGameOver();
        return;
    }
    HistoryManager* history = scene_.Get<HistoryManager>();
    if (const Hand* own = HandOf(scene_, kHostConnection); own && history) history->AddAction(history->NowHosts(*own));
    // The old host's seat, and any other nobody can come back to, goes as a quitting player's.
    for (const NetworkSession::Seat& seat : table.seats)
        if (seat.tokenDigest.empty()) session_.GiveUpSeat(seat.connection);
    std::vector<NetId> away;
    for (const Hand* hand : scene_.GetWorld().All<Hand>())
        if (hand->Identity().owner != kHostConnection) away.push_back(hand->GetNetId());
    if (network != nullptr) network->MarkResumed(std::move(away), BroadcastCode::RpcNowHostsHistory);
    table.room.port = session_.ListeningPort();
    Log("Took the room \"" + table.room.name + "\" over on port " + std::to_string(table.room.port));
    if (onHosting) onHosting(table);
    // On this phone's disk at once: the old host lets its own file go now.
    if (keeper->IsKeeping()) {
        keeper->SaveNow();
        keeper->Finish();
    }
}

}  // namespace felt
