#include "support/MultiPhoneHarness.h"

#include "catalogue/Inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/net/NetworkSession.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt::test {

namespace {
// The state as `observer` is to hold it: the host's objects withhold what that phone may not see.
std::vector<std::uint8_t> FullState(NetworkObject& object, ConnectionId observer) {
    Writer writer;
    object.WriteFull(writer, observer);
    return writer.Take();
}

// Cards still gliding, or deck and board refreshes still due. Hands and the cards in them are left
// out: a hand and its cards ask each other for a refresh in every frame, by design, so that a held
// card's lift follows the finger.
bool StillMoving(World& world) {
    for (Card* card : world.All<Card>())
        if (card->isMoving || (card->updateRequestCount > 0 && !card->IsOwnedBy(Constants::Owner::hand))) return true;
    for (Deck* deck : world.All<Deck>())
        if (deck->isMoving || deck->updateRequestCount > 0) return true;
    for (Board* board : world.All<Board>())
        if (board->updateRequestCount > 0) return true;
    return false;
}
}  // namespace

MultiPhoneHarness::MultiPhoneHarness(Options options) : options_(std::move(options)), hostDecks_(MakeDecks()) { OpenRoom(0); }

void MultiPhoneHarness::OpenRoom(std::uint16_t port) {
    host_ = std::make_unique<PhoneScene>(PhoneOptions{options_.limits, MakeAudio(), std::random_device{}(), {}, true, hostDecks_});
    host_->Manager().playerName = "Host";
    ChooseTable(*host_, true);
    std::string error;
    EXPECT_TRUE(host_->Session().StartHost("127.0.0.1", port, options_.connectionLimit, error)) << error;
}

void MultiPhoneHarness::KillHost() {
    std::erase(frozen_, host_.get());
    // Offline, the closing session writes nothing more: its goodbyes are lost with the process.
    host_->Session().SetOffline(true);
    host_.reset();
}

void MultiPhoneHarness::RestartHost() {
    const std::uint16_t port = host_->Session().ListeningPort();
    KillHost();
    OpenRoom(port);
}

bool MultiPhoneHarness::ResumeHost(const SavedTable& table, std::string& error) {
    KillHost();
    host_ = std::make_unique<PhoneScene>(PhoneOptions{options_.limits, MakeAudio(), std::random_device{}(), {}, true, hostDecks_});
    host_->Manager().playerName = "Host";
    return host_->GetScene().Get<TableKeeper>()->Resume(table, hostAddress_, error);
}

void MultiPhoneHarness::ChooseTable(PhoneScene& phone, bool host) const {
    std::optional<std::vector<std::int32_t>> counts;
    if (!options_.cardsCount.empty()) counts = options_.cardsCount;
    auto inventory = std::make_shared<Inventory>();
    if (host)
        for (const OwnDeckStore::Installed& own : phone.Decks().List()) inventory->AddOwnDecks({own.deck});
    // A joining phone knows the deck by its id and counts only, as from a room's announcement.
    if (!host && host_ && host_->Manager().deckBuilder) counts = host_->Manager().deckBuilder->deckDefinition.cardsCount;
    phone.Manager().deckBuilder = std::make_shared<DeckBuilder>(options_.deckDefinitionId, counts, inventory);
}

MultiPhoneHarness::~MultiPhoneHarness() {
    clients_.clear();
    former_.reset();
    host_.reset();
}

std::vector<PhoneScene*> MultiPhoneHarness::AllPhones() {
    std::vector<PhoneScene*> phones{host_.get()};
    for (auto& c : clients_) phones.push_back(c.get());
    return phones;
}

PhoneScene& MultiPhoneHarness::Join(const std::string& name, const std::string& color, const std::string& language,
                                    const std::string& deviceToken) {
    clients_.push_back(
        std::make_unique<PhoneScene>(PhoneOptions{options_.limits, MakeAudio(), std::random_device{}(), deviceToken, true, MakeDecks()}));
    SceneManager& registry = clients_.back()->Manager();
    registry.playerName = name;
    registry.colorSelection = color;
    registry.languageSelection = language;
    ChooseTable(*clients_.back(), false);
    // Each phone from an address of its own, as on a network: the host paces connections per address.
    // A phone that takes the room over listens there too, where the host saw it.
    const std::string address = "127.0.0." + std::to_string(2 + ++joins_ % 250);
    clients_.back()->Session().SetLocalAddress(address);
    clients_.back()->GetScene().Get<TableHandOver>()->listenAddress = address;
    clients_.back()->Session().StartClient(hostAddress_, host_->Session().ListeningPort());
    return *clients_.back();
}

PhoneScene& MultiPhoneHarness::Watch(const std::string& name) {
    PhoneScene& phone = Join(name);
    phone.Session().SetWatching(true);
    return phone;
}

void MultiPhoneHarness::Kill(PhoneScene& phone) {
    const auto it = std::find_if(clients_.begin(), clients_.end(), [&](const auto& c) { return c.get() == &phone; });
    ASSERT_NE(it, clients_.end());
    std::erase(frozen_, &phone);
    phone.Session().SetOffline(true);
    clients_.erase(it);
}

void MultiPhoneHarness::HandedOverTo(PhoneScene& phone) {
    const auto it = std::find_if(clients_.begin(), clients_.end(), [&](const auto& c) { return c.get() == &phone; });
    ASSERT_NE(it, clients_.end());
    former_ = std::move(host_);
    host_ = std::move(*it);
    hostAddress_ = host_->GetScene().Get<TableHandOver>()->listenAddress;
    clients_.erase(it);
}

void MultiPhoneHarness::Frame() {
    const float seconds = options_.frameTime;
    time_ += seconds;
    const FrameTime frame{seconds, seconds, time_};
    std::vector<PhoneScene*> phones = AllPhones();
    if (former_) phones.push_back(former_.get());
    for (PhoneScene* phone : phones)
        if (std::find(frozen_.begin(), frozen_.end(), phone) == frozen_.end()) phone->Step(frame);
}

void MultiPhoneHarness::Freeze(PhoneScene& phone, bool frozen) {
    std::erase(frozen_, &phone);
    if (frozen) frozen_.push_back(&phone);
}

bool MultiPhoneHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        if (done()) return true;
        // Give the loopback sockets a moment; the simulated frame time is what the game sees.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
}

std::vector<std::string> MultiPhoneHarness::Differences(PhoneScene& phone) {
    std::vector<std::string> differences;
    World& hostWorld = host_->GetWorld();
    World& world = phone.GetWorld();
    const ConnectionId observer = ConnectionOf(phone);
    for (NetId id : hostWorld.Ids()) {
        NetworkObject* copy = world.FindObject(id);
        if (copy == nullptr) {
            differences.push_back("missing " + std::string(hostWorld.TemplateOf(id)) + " " + std::to_string(id));
        } else if (FullState(*copy, kNoConnection) != FullState(*hostWorld.FindObject(id), observer)) {
            differences.push_back("differs " + std::string(hostWorld.TemplateOf(id)) + " " + std::to_string(id));
        }
    }
    for (NetId id : world.Ids())
        if (hostWorld.FindObject(id) == nullptr) differences.push_back("extra " + std::to_string(id));
    return differences;
}

ConnectionId MultiPhoneHarness::ConnectionOf(PhoneScene& phone) {
    for (const Hand* hand : phone.GetWorld().All<Hand>()) {
        if (!hand->IsLocalPlayer()) continue;
        const Hand* onHost = host_->GetWorld().Find<Hand>(hand->GetNetId());
        return onHost ? onHost->Identity().owner : kNoConnection;
    }
    return kNoConnection;
}

bool MultiPhoneHarness::Settled() {
    for (PhoneScene* phone : AllPhones()) {
        if (!phone->Session().IsActive()) continue;  // left the room: its table no longer follows
        if (StillMoving(phone->GetWorld())) return false;
        if (phone != host_.get() && !Differences(*phone).empty()) return false;
    }
    return true;
}

bool MultiPhoneHarness::Settle(int maxFrames) {
    // Two quiet frames in a row: a delta in flight shows up as a difference or a refresh.
    int quiet = 0;
    return RunUntil([&] { return Settled() ? ++quiet >= 2 : (quiet = 0, false); }, maxFrames);
}

}  // namespace felt::test
