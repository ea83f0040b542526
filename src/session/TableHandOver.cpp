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
    session_.onHandOverAnswer = [this](ConnectionId from, std::uint16_t port) { Answered(from, port); };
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

void TableHandOver::Answered(ConnectionId from, std::uint16_t port) {
    if (state_ != State::Waiting || from != chosen_) return;  // nobody else was asked
    if (port == 0) return Fail("the chosen phone cannot open the room");
    const std::string address = session_.AddressOf(chosen_);
    if (address.empty()) return Fail("the chosen phone's address is not known");
    // The room went on while the phone made ready: it gets the table as it stands now, just
    // before every phone is sent to it, and nothing happens here after that. The new host
    // writes the news in its history itself.
    SendTable(chosen_);
    HistoryManager* history = scene_.Get<HistoryManager>();
    if (const Hand* hand = HandOf(scene_, chosen_); hand && history) history->AddAction(history->NowHosts(*hand));
    // The room lives on the other phone now: a resume here would open it twice.
    if (TableKeeper* keeper = scene_.Get<TableKeeper>()) keeper->Discard();
    session_.HandOff(address, port);
    state_ = State::Leaving;
    elapsed_ = 0;
}

void TableHandOver::Fail(const std::string& why) {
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
        state_ = State::TakingOver;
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
            if (!session_.IsHost()) {
                state_ = State::Idle;
            } else if (!Seated(session_, chosen_)) {
                Fail("the chosen phone left");
            } else if (elapsed_ > kAnswerTimeout) {
                Fail("the chosen phone did not answer");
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
        case State::TakingOver: return TakeOver();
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
    if (registry == nullptr || keeper == nullptr || !keeper->Restore(table, error) ||
        !session_.TakeOverHost(table.room.playerLimit, table.seats, error)) {
        Log("Cannot take the room over: " + error);
        session_.ReleaseListener();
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
}

}  // namespace felt
