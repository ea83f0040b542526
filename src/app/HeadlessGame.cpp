#include "app/HeadlessGame.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "catalogue/DeckBuilder.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// The entry without its colour and size tags; player names hold no '<' or '>', the host saw to it.
std::string PlainText(const std::string& entry) {
    std::string plain;
    bool inTag = false;
    for (char c : entry) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}
}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options, Print print)
    : options_(std::move(options)),
      print_(std::move(print)),
      phone_(PhoneOptions{options_.limits, {}, options_.seed}),
      discovery_(options_.discovery),
      transport_(phone_.Session()) {
    SceneManager& registry = phone_.Manager();
    registry.playerName = options_.name;
    registry.colorSelection = options_.color;
    registry.languageSelection = options_.language;
    discovery_.log = [this](const std::string& line) { print_(line); };
    discovery_.OnServerFound.push_back([this](const DiscoveryResponse& room) { OnServerFound(room); });
    phone_.Session().log = [this](const std::string& line) { print_(line); };
    if (options_.bot) bot_.emplace(phone_.GetScene(), options_.seed);
}

bool HeadlessGame::Start(std::string& error) {
    if (!options_.host) {
        if (discovery_.StartSearching()) return true;
        error = "cannot search for rooms";
        return false;
    }
    const std::string room = options_.roomName.empty() ? std::string(Wordings::DEFAULT_ROOM_NAME) : options_.roomName;
    auto deck = std::make_shared<DeckBuilder>(options_.deck, std::nullopt);
    phone_.Manager().deckBuilder = deck;
    if (!phone_.Session().StartHost(options_.listenAddress, options_.port, options_.players, error)) return false;
    discovery_.transport = &transport_;
    discovery_.roomName = room;
    discovery_.playerLimit = options_.players;
    discovery_.deckDefinitionId = deck->deckDefinition.id;
    discovery_.cardCounts = deck->deckDefinition.cardsCount;
    discovery_.StartAdvertising();  // a room nobody can find still plays
    print_("Hosting \"" + room + "\" on port " + std::to_string(phone_.Session().ListeningPort()));
    return true;
}

void HeadlessGame::OnServerFound(const DiscoveryResponse& room) {
    if (joining_ || room.version != Constants::APP_VERSION) return;
    joining_ = true;
    discovery_.StopSearching();
    phone_.Manager().deckBuilder = std::make_shared<DeckBuilder>(room.deckDefinitionId, room.cardCounts);
    print_("Joining \"" + room.name + "\" at " + room.uri.ToString());
    phone_.Session().StartClient(room.uri.host, room.uri.port);
}

bool HeadlessGame::InRoom() { return phone_.Manager().LocalHand() != nullptr; }

bool HeadlessGame::Lost() { return phone_.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }

void HeadlessGame::Frame(const FrameTime& frame) {
    discovery_.Step(frame);
    phone_.Step(frame);
    if (bot_ && InRoom()) bot_->Step(frame);
    PrintNewHistory();
}

void HeadlessGame::PrintNewHistory() {
    const auto& history = phone_.GetScene().Get<HistoryManager>()->history;
    // A repeat rewrites the last line with its counter, so a changed last line is news too.
    if (history.empty() || (history.size() == printedLines_ && history.back() == lastPrinted_)) return;
    printedLines_ = history.size();
    lastPrinted_ = history.back();
    print_(PlainText(lastPrinted_));
}

int HeadlessGame::RunUntilInterrupted() {
    // The signals are taken by polling, so that no handler needs state of its own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    const auto start = Clock::now();
    auto last = start;
    const timespec noWait{0, 0};
    while (sigtimedwait(&stopSignals, nullptr, &noWait) < 0) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame({dt, dt, std::chrono::duration<double>(now - start).count()});
        if (Lost()) {
            print_("Connection lost");
            return 1;
        }
        std::this_thread::sleep_until(now + kFrame);
    }
    phone_.Session().Stop();
    return 0;
}

}  // namespace felt
