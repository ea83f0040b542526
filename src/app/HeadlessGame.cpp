#include "app/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/SignalWatch.h"
#include "app/SystemClock.h"
#include "app/TableCensus.h"

#include "catalogue/DeckBuilder.h"
#include "catalogue/OwnDeckStore.h"
#include "history/HistoryManager.h"
#include "history/HistoryRecord.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/DeckTransfer.h"
#include "session/DeviceToken.h"
#include "session/TableFile.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "session/FarewellWording.h"
#include "session/JoinAddress.h"
#include "session/Reconnector.h"
#include "table/Constants.h"
#include "table/Hand.h"
#include "ui/FilePreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr float kSearchLineInterval = 5;

// Empty for a room this phone can join; otherwise the reason, for the player.
std::string WhyNotJoin(const DiscoveryResponse& room, const DeckBuilder& deck, bool watch) {
    if (room.version != Constants::APP_VERSION)
        return "it runs " + room.version + ", this is " + std::string(Constants::APP_VERSION);
    if (!deck.IsPlayable())
        return "its deck has " + std::to_string(deck.fullDeckSize) + " cards, not 1 to " +
               std::to_string(Constants::MAX_DECK_SIZE);
    if (watch && !room.watchersAllowed) return std::string(Wordings::NO_WATCHERS);
    return {};
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options, Print print)
    : options_(std::move(options)),
      print_(std::move(print)),
      phone_(PhoneOptions{options_.limits, {}, options_.seed, {}, false, options_.decks}),
      discovery_(options_.discovery),
      transport_(phone_.Session()) {
    SceneManager& registry = phone_.Manager();
    registry.playerName = options_.name;
    registry.colorSelection = options_.color;
    registry.languageSelection = options_.language;
    discovery_.log = [this](const std::string& line) { print_(line); };
    discovery_.OnServerFound.push_back([this](const DiscoveryResponse& room) { OnServerFound(room); });
    // Every entry, as it is filed: a frame may file several (a leaving player's two lines).
    HistoryRecord& record = *phone_.GetScene().Get<HistoryRecord>();
    phone_.GetScene().Get<HistoryManager>()->onEntryFiled = [this, &record](const std::string& entry) {
        print_(HistoryRecord::PlainText(entry));
        record.Filed(entry);
    };
    phone_.Session().log = [this](const std::string& line) { print_(line); };
    if (options_.bot) bot_.emplace(phone_.GetScene(), options_.seed);
    if (!options_.tokenFile.empty()) {
        FilePreferences kept(options_.tokenFile, [this](const std::string& line) { print_(line); });
        phone_.Session().SetDeviceToken(DeviceToken::Recall(kept));
    }
    TableHandOver& handOver = *phone_.GetScene().Get<TableHandOver>();
    handOver.listenAddress = options_.listenAddress;
    handOver.log = print_;
    handOver.onFailed = print_;
    handOver.onLeft = [this] { handedOver_ = true; };
    handOver.onHosting = [this](const SavedTable& table) { Hosting(table); };
    // A bot that lost its room looks for it where it may have moved.
    phone_.GetScene().Get<Reconnector>()->lookForRoom = [this] {
        if (!discovery_.IsSearching()) discovery_.StartSearching();
    };
}

bool HeadlessGame::Start(std::string& error) {
    if (!options_.historyFile.empty() &&
        !phone_.GetScene().Get<HistoryRecord>()->Follow(options_.historyFile, error))
        return false;
    phone_.Session().SetRoomCode(options_.roomCode);
    phone_.Session().SetWatching(!options_.host && options_.watch);
    phone_.Session().SetWatchersAllowed(!options_.noWatchers);
    if (!options_.host && !options_.joinAddress.empty()) return StartJoinByAddress(error);
    if (!options_.host) {
        if (discovery_.StartSearching()) return true;
        error = "cannot search for rooms on UDP port " + std::to_string(options_.discovery.port);
        return false;
    }
    if (options_.resume) return Resume(error);
    const std::string room = options_.roomName.empty() ? std::string(Wordings::DEFAULT_ROOM_NAME) : options_.roomName;
    // The five decks by id, an own deck by the name of its folder.
    auto inventory = std::make_shared<Inventory>();
    std::string deckId = options_.deck;
    if (const auto own = phone_.Decks().Find(options_.deck)) {
        deckId = own->deck.DefinitionId();
        inventory->AddOwnDecks({own->deck});
    }
    auto deck = std::make_shared<DeckBuilder>(deckId, std::nullopt, inventory);
    phone_.Manager().deckBuilder = deck;
    if (!phone_.Session().StartHost(options_.listenAddress, options_.port, options_.players, error)) {
        error = "cannot host a room on TCP port " + std::to_string(options_.port) + " of " + options_.listenAddress +
                ": " + error;
        return false;
    }
    Advertise(room, options_.players, *deck);
    print_("Hosting \"" + room + "\" on port " + std::to_string(phone_.Session().ListeningPort()) +
           ", found on UDP port " + std::to_string(discovery_.AdvertisingPort()));
    KeepTable(options_.tableFile, room, options_.players, *deck);
    return true;
}

bool HeadlessGame::Resume(std::string& error) {
    const std::filesystem::path file =
        options_.tableFile.empty() ? TableFile::Newest(TableFile::DefaultFolder()) : options_.tableFile;
    if (file.empty()) {
        error = "cannot resume: there is no saved room in " + TableFile::DefaultFolder().string();
        return false;
    }
    SavedTable table;
    if (!TableFile::Read(file, table, error)) return false;
    NetworkSession& session = phone_.Session();
    if (!phone_.GetScene().Get<TableKeeper>()->Resume(table, options_.listenAddress, error)) {
        error = "cannot resume from " + file.string() + ": " + error;
        return false;
    }
    const DeckBuilder& deck = *phone_.Manager().deckBuilder;
    Advertise(table.room.name, table.room.playerLimit, deck);
    print_("Resumed \"" + table.room.name + "\" on port " + std::to_string(session.ListeningPort()) + " with " +
           std::to_string(table.PlayerCount()) + " players, found on UDP port " +
           std::to_string(discovery_.AdvertisingPort()));
    print_(Census());  // the table as it came back, before any phone is
    KeepTable(file, table.room.name, table.room.playerLimit, deck);
    return true;
}

void HeadlessGame::Hosting(const SavedTable& table) {
    const DeckBuilder& deck = *phone_.Manager().deckBuilder;
    Advertise(table.room.name, table.room.playerLimit, deck);
    print_("Hosting \"" + table.room.name + "\" handed over, on port " + std::to_string(table.room.port) +
           ", found on UDP port " + std::to_string(discovery_.AdvertisingPort()));
    KeepTable(options_.tableFile, table.room.name, table.room.playerLimit, deck);
}

bool HeadlessGame::BeginHandOver() {
    TableHandOver& handOver = *phone_.GetScene().Get<TableHandOver>();
    const std::optional<ConnectionId> chosen = handOver.LongestSeated();
    if (!chosen || !handOver.Begin(*chosen)) {
        print_("Nobody to hand the room to");
        return false;
    }
    return true;
}

void HeadlessGame::Advertise(const std::string& room, int players, const DeckBuilder& deck) {
    // A phone that takes the room over later hands it on as it was announced here.
    phone_.GetScene().Get<TableHandOver>()->room = SavedRoom{room, players, deck.deckDefinition.id, {}, 0, 0, {}};
    discovery_.transport = &transport_;
    discovery_.roomName = room;
    discovery_.playerLimit = players;
    discovery_.deckDefinitionId = deck.deckDefinition.id;
    discovery_.cardCounts = deck.deckDefinition.cardsCount;
    discovery_.StartAdvertising();  // a room nobody can find still plays
    phone_.Session().describeRoom = [this] { return discovery_.Describe(); };
}

void HeadlessGame::KeepTable(std::filesystem::path file, const std::string& room, int players, const DeckBuilder& deck) {
    if (!options_.keepTable) return;
    if (file.empty()) file = TableFile::DefaultFile(phone_.Session().ListeningPort());
    if (file.empty()) {
        print_("The table is not kept on disk: neither XDG_STATE_HOME nor HOME is set");
        return;
    }
    TableKeeper& keeper = *phone_.GetScene().Get<TableKeeper>();
    keeper.log = print_;
    keeper.Keep(file, SavedRoom{room, players, deck.deckDefinition.id, deck.deckDefinition.cardsCount, 0, 0, {}},
                SecondsSince1970);
}

void HeadlessGame::OnServerFound(const DiscoveryResponse& room) {
    if (Reconnector* reconnector = phone_.GetScene().Get<Reconnector>(); reconnector->IsReconnecting())
        return reconnector->Consider(room);
    if (joining_ || probe_) return;
    if (JoinRoom(room)) discovery_.StopSearching();
}

bool HeadlessGame::JoinRoom(const DiscoveryResponse& room) {
    auto deck = std::make_shared<DeckBuilder>(room.deckDefinitionId, room.cardCounts);
    const std::string refusal = WhyNotJoin(room, *deck, options_.watch);
    // Asked by its address, the room is the one meant: its refusal ends the run in its own words.
    if (refusal == Wordings::NO_WATCHERS && probe_) {
        print_(refusal);
        return false;
    }
    if (!refusal.empty()) {
        // Rooms answer every few seconds: one line per room now and then says why the search goes on.
        const std::string line = "Not joining \"" + room.name + "\" at " + room.uri.ToString() + ": " + refusal;
        if (auto admitted = refusedRooms_.Admit("room", std::uint64_t(room.serverId), sinceStart_, line))
            print_(*admitted);
        return false;
    }
    joining_ = true;
    phone_.GetScene().Get<Reconnector>()->roomName = room.name;
    phone_.Manager().deckBuilder = std::move(deck);
    print_((options_.watch ? "Watching \"" : "Joining \"") + room.name + "\" at " + room.uri.ToString());
    phone_.Session().StartClient(room.uri.host, room.uri.port);
    return true;
}

bool HeadlessGame::StartJoinByAddress(std::string& error) {
    std::string_view reason;
    const std::optional<JoinAddress> address = JoinAddress::Parse(options_.joinAddress, reason);
    if (!address) {
        error = options_.joinAddress + ": " + std::string(reason);
        return false;
    }
    if (!address->code.empty()) phone_.Session().SetRoomCode(address->code);
    probedAddress_ = address->HostAndPort();
    probe_.emplace(options_.limits, options_.discovery.handshake);
    probe_->Start(address->host, address->port);
    print_("Asking the room at " + probedAddress_);
    return true;
}

void HeadlessGame::StepProbe(const FrameTime& frame) {
    if (!probe_ || joining_ || failed_) return;
    probe_->Step(frame.deltaTime);
    if (probe_->GetState() == RoomProbe::State::Answered) {
        failed_ = !JoinRoom(probe_->Answer());
    } else if (probe_->GetState() == RoomProbe::State::Failed) {
        const std::string why = probe_->UnknownHost()
                                    ? std::string(Wordings::HOST_NOT_FOUND)
                                    : FarewellWording::Say(probe_->Failure(), 0, 0, Wordings::ENGLISH);
        print_("Cannot join the room at " + probedAddress_ + ": " + why + " (" + probe_->Detail() + ")");
        failed_ = true;
    }
}

bool HeadlessGame::InRoom() { return phone_.Manager().LocalHand() != nullptr; }

bool HeadlessGame::Lost() { return phone_.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }

void HeadlessGame::Frame(const FrameTime& frame) {
    sinceStart_ += frame.deltaTime;
    discovery_.Step(frame);
    StepProbe(frame);
    phone_.Step(frame);
    if (bot_ && InRoom() && bot_->Step(frame) && options_.traceMoves) print_("Bot move");
    PrintSearchLine(frame);
    PrintCensusWhenDue(frame);
    PrintConnectionChanges();
    PrintDeckProgress();
}

void HeadlessGame::PrintDeckProgress() {
    const DeckTransfer& transfer = phone_.Transfer();
    const int tenth = transfer.GetState() == DeckTransfer::State::Receiving ? transfer.Percent() / 10 : -1;
    const bool refused = transfer.GetState() == DeckTransfer::State::Refused;
    if (tenth > printedDeckTenth_ || (refused && printedDeckTenth_ != kRefusalPrinted))
        print_(transfer.StatusLine(options_.language));
    if (transfer.GetState() == DeckTransfer::State::Done && printedDeckTenth_ >= 0) print_("Received the deck");
    printedDeckTenth_ = refused ? kRefusalPrinted : tenth;
    // A phone without the room's pictures cannot show its cards: the run ends, as a refused join does.
    failed_ = failed_ || refused;
}

void HeadlessGame::PrintConnectionChanges() {
    // The marks are collected afresh each frame and replace the old ones, so hands that have left
    // drop out of the record.
    std::map<std::uint32_t, std::uint32_t> marks;
    for (const Hand* hand : phone_.GetScene().GetWorld().All<Hand>()) {
        marks[hand->GetNetId()] = hand->connectionMark.Get();
        const auto before = connectionMarks_.find(hand->GetNetId());
        // A hand seen for the first time is reported only if its mark is not 0; a known hand is
        // reported on any change, including back to 0.
        const bool changed = before == connectionMarks_.end() ? hand->connectionMark.Get() != 0
                                                              : before->second != hand->connectionMark.Get();
        // The link text begins with the player's name, so the colon goes in right after it: for
        // "Ann" at index 3, giving "Ann: slow 420 ms".
        if (changed) print_("Connection of " + TableCensus::Link(*hand).insert(hand->name.Get().size(), ":"));
    }
    connectionMarks_ = std::move(marks);
}

// Repeated while the search goes on, so a person sees where it looks and that it still does.
void HeadlessGame::PrintSearchLine(const FrameTime& frame) {
    if (joining_ || !discovery_.IsSearching()) return;
    // Counts down from 0 at first, so the first searching frame prints at once and later lines
    // follow about 5 seconds apart.
    sinceSearchLine_ -= frame.deltaTime;
    if (sinceSearchLine_ > 0) return;
    sinceSearchLine_ = kSearchLineInterval;
    print_("Searching for a room: asking " + options_.discovery.broadcastAddress + " on UDP port " +
           std::to_string(options_.discovery.port));
}

void HeadlessGame::PrintCensusWhenDue(const FrameTime& frame) {
    if (options_.statusEvery <= 0) return;
    sinceCensus_ += frame.deltaTime;
    if (sinceCensus_ < options_.statusEvery) return;
    // The census keeps its beat, however the frames fall.
    sinceCensus_ = std::fmod(sinceCensus_, options_.statusEvery);
    print_(Census());
}

void HeadlessGame::Relay() {
    CatchUp(Clock::now());
    phone_.Session().Poll();
    phone_.Session().Flush();
}

void HeadlessGame::CatchUp(Clock::time_point now) {
    phone_.Session().CatchUp(std::chrono::duration<double>(now - caughtUp_).count());
    caughtUp_ = now;
}

double HeadlessGame::UntilDue() {
    // Nobody watches a headless table: a card's glide and the renewals of a few times a second (the
    // connection marks) need no finer steps, and what arrives is handled between frames. Only an
    // own deck on its way, whose parts leave frame by frame, is stepped at a display's rate.
    constexpr double kFrame = 0.25;
    // Rooms found are read from the search's socket at frames: a phone that looks for one, or asks
    // one by its address, takes their answers a little sooner.
    constexpr double kSearchingFrame = 0.1;
    constexpr double kSendingFrame = 1.0 / 60;
    if (phone_.Transfer().Busy()) return kSendingFrame;
    double due = discovery_.IsSearching() || (probe_ && !joining_) ? kSearchingFrame : kFrame;
    if (bot_ && InRoom()) due = std::min(due, double(bot_->SecondsToNextMove()));
    if (options_.statusEvery > 0) due = std::min(due, double(options_.statusEvery - sinceCensus_));
    return std::max(due, 0.0);
}

std::string HeadlessGame::EndLine() {
    const NetworkSession& session = phone_.Session();
    const Farewell why = session.LossReason();
    const bool lost = why == Farewell::Lost || why == Farewell::None;
    return (lost ? "Connection lost: " : "Disconnected: ") + FarewellWording::Say(session, Wordings::ENGLISH);
}

std::string HeadlessGame::Census() { return TableCensus::Line(phone_.GetScene()); }

int HeadlessGame::RunUntilInterrupted() {
    // A host that hands its room over when stopped is given the time a hand-over may take.
    const float stopSeconds = options_.handOverOnExit ? TableHandOver::kLongest + 1 : 1;
    SignalWatch signals{std::chrono::milliseconds(int(stopSeconds * 1000))};
    const auto start = Clock::now();
    auto last = start;
    auto nextFrame = start;
    caughtUp_ = start;
    bool leaving = false;  // handing the room over before the run ends
    const TableHandOver& handOver = *phone_.GetScene().Get<TableHandOver>();
    while (true) {
        if (!leaving && (signals.TakeHandOverRequest() || (signals.StopRequested() && options_.handOverOnExit)))
            leaving = BeginHandOver();
        if (signals.StopRequested() && !leaving) break;
        if (leaving && !handOver.IsUnderWay()) {
            if (handedOver_) return 0;
            // It failed, and said why. Asked for on the way out, the room closes as it would
            // have; asked for alone (SIGUSR2), the room stays here and goes on.
            if (signals.StopRequested()) break;
            leaving = false;
        }
        const auto now = Clock::now();
        if (now < nextFrame) {
            // Until the next frame, what arrives is handled and passed on at once, so that a
            // move does not wait for a frame at every hop.
            if (phone_.Session().WaitForTraffic(std::chrono::duration<double>(nextFrame - now).count())) Relay();
        } else {
            const float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            CatchUp(now);
            Frame({dt, dt, std::chrono::duration<double>(now - start).count()});
            nextFrame = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(UntilDue()));
            if (signals.TakeCensusRequest()) print_(Census());
        }
        if (Lost()) {
            print_(EndLine());
            return 1;
        }
        if (failed_) return 1;
    }
    // Stopped by its person: the room is closed on purpose and nobody will resume it.
    phone_.GetScene().Get<TableKeeper>()->Discard();
    phone_.Session().Stop();
    return 0;
}

}  // namespace felt
