#include "app/TableDemo.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "catalogue/DeckBuilder.h"
#include "commands/Commands.h"
#include "commands/UndoOffer.h"
#include "commands/TableRandom.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "ui/FilePreferences.h"
#include "ui/PlayerChoices.h"

namespace felt {

namespace {
constexpr std::uint64_t kSeed = 7;  // the same deal every time
constexpr float kJoinSeconds = 3;
constexpr float kFlipInterval = 2.5f;

// Where the board cards land, (x, y, angle), and whether each is turned face up.
struct Place {
    Vec3 xyr;
    bool faceUp;
};
constexpr Place kBoardPlaces[] = {
    {{-3.6f, 2.6f, 14}, true},   {{-0.4f, 3.1f, -9}, false},  {{3.0f, 2.4f, 24}, true},
    {{6.4f, 3.0f, -16}, false},  {{-2.4f, -0.6f, -21}, true}, {{1.2f, 0.2f, 6}, true},
    {{4.8f, -0.3f, -33}, false}, {{8.4f, 0.4f, 11}, true},
};
constexpr Vec3 kGlideTarget{9.2f, -1.6f, -12};
constexpr float kGlideSeconds = 0.1f;  // caught halfway
}  // namespace

TableDemo::TableDemo(int width, int height, std::unique_ptr<AudioDevice> hostAudio, NetLimits limits,
                     const std::string& language) {
    PhoneOptions hostOptions;
    hostOptions.limits = limits;
    hostOptions.seed = kSeed;
    hostOptions.audio = std::move(hostAudio);
    host_ = std::make_unique<PhoneScene>(std::move(hostOptions));
    PhoneOptions guestOptions;
    guestOptions.limits = limits;
    guest_ = std::make_unique<PhoneScene>(std::move(guestOptions));
    host_->GetScene().Emplace<TableRandom>(kSeed);
    hostView_ = std::make_unique<PhoneView>(host_->GetScene());
    guestView_ = std::make_unique<PhoneView>(guest_->GetScene());
    hostView_->FitScreen(width, height);
    guestView_->FitScreen(width, height);
    const auto choose = [&language](PhoneScene& phone, const char* name, const char* color) {
        SceneManager& registry = phone.Manager();
        registry.languageSelection = language;
        registry.playerName = name;
        registry.colorSelection = color;
        registry.boardSelection = "Green";
        registry.cardSelection = "Classic";
        registry.deckBuilder = std::make_shared<DeckBuilder>("deck_1", std::nullopt);
    };
    choose(*host_, "Host", "Light blue");
    choose(*guest_, "Guest", "Red");
}

TableDemo::~TableDemo() = default;

std::string TableDemo::StoredLanguage(const std::filesystem::path& preferencesFile) {
    if (preferencesFile.empty() || !std::filesystem::is_regular_file(preferencesFile)) return "English";
    const FilePreferences preferences(preferencesFile);
    return PlayerChoices::Read(preferences).languageSelection;
}

void TableDemo::Step(float deltaTime) {
    time_ += deltaTime;
    const FrameTime frame{deltaTime, deltaTime, time_};
    host_->Step(frame);
    guest_->Step(frame);
}

void TableDemo::Run(float seconds) {
    // Loopback bytes are there as soon as they are written, and both phones write theirs within
    // the frame, so the frames follow each other without a pause.
    for (float t = 0; t < seconds; t += kFrameTime) Step(kFrameTime);
}

bool TableDemo::JoinGuest() {
    std::string error;
    if (!host_->Session().StartHost("127.0.0.1", 0, 2, error)) {
        std::cerr << "felt: could not host on loopback: " << error << "\n";
        return false;
    }
    guest_->Session().StartClient("127.0.0.1", host_->Session().ListeningPort());
    for (float t = 0; t < kJoinSeconds; t += kFrameTime) {
        Run(kFrameTime);
        // Connecting takes the system a moment of its own.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // The guest has its own hand and the table the host set up when its hand appeared.
        if (OwnHand(*guest_) != nullptr && guest_->Manager().GetDeck() != nullptr &&
            guest_->GetWorld().All<Card>().size() == host_->GetWorld().All<Card>().size())
            return true;
    }
    std::cerr << "felt: the second phone did not join; the host plays alone\n";
    return false;
}

Hand* TableDemo::OwnHand(PhoneScene& phone) {
    for (Hand* hand : phone.GetWorld().All<Hand>())
        if (hand->IsLocalPlayer()) return hand;
    return nullptr;
}

std::uint32_t TableDemo::TopCardId(PhoneScene& phone, int below) {
    const Deck* deck = phone.Manager().GetDeck();
    if (deck == nullptr) return 0;
    // A deck that shows backs has its top card first in the chain.
    const int size = deck->size.Get();
    const Card* card = deck->GetCard(deck->IsFacingVerso() ? below : size - 1 - below);
    return card ? card->GetNetId() : 0;
}

void TableDemo::DealToBoard(Commands& commands) {
    const std::uint32_t boardId = host_->Manager().GetBoard()->GetNetId();
    for (const Place& place : kBoardPlaces) {
        const std::uint32_t card = TopCardId(*host_);
        commands.CmdDeckToBoardHistory(commands.HandId(), card);
        commands.CmdAddCardToBoard(card, boardId, place.xyr);
        Run(kFrameTime);  // a player turns a card over after putting it down
        if (!place.faceUp) continue;
        commands.CmdFlipCardFromBoardHistory(commands.HandId(), card);
        commands.CmdFlipCard(card);
    }
}

void TableDemo::DealToOwnHand(PhoneScene& phone, int count, bool faceUp) {
    auto commands = Commands::GetCommands(phone.GetScene());
    const Hand* hand = OwnHand(phone);
    if (!commands || hand == nullptr) return;
    // Taken one below the other, so that all of them can be asked for in one go.
    for (int i = 0; i < count; ++i) {
        const std::uint32_t card = TopCardId(phone, i);
        commands->CmdDeckToOwnHandHistory(hand->GetNetId(), card);
        commands->CmdAddCardToHand(card, hand->GetNetId(), hand->size.Get() + i);
        if (faceUp) commands->CmdFlipCard(card);
    }
}

void TableDemo::Deal() {
    auto commands = Commands::GetCommands(host_->GetScene());
    if (!commands || host_->Manager().GetBoard() == nullptr) return;
    commands->CmdShuffleDeckHistory(commands->HandId());
    commands->CmdShuffleDeck();
    Run(1.2f);  // the shuffle's sway is over
    DealToBoard(*commands);
    DealToOwnHand(*host_, 5, true);
    Run(0.2f);
    // The guest takes its cards through its own commands, over the network.
    DealToOwnHand(*guest_, 3, false);
    if (Hand* own = OwnHand(*host_)) own->extended = true;
    Run(1.5f);
}

void TableDemo::SendGlidingCard() {
    auto commands = Commands::GetCommands(host_->GetScene());
    const std::uint32_t card = TopCardId(*host_);
    if (!commands || card == 0) return;
    // Let go over the board by the host's player: the marker shows its colour while it glides.
    commands->CmdSetHandHoldingCard(commands->HandId(), card, true);
    commands->CmdDeckToBoardHistory(commands->HandId(), card);
    commands->CmdAddCardToBoard(card, host_->Manager().GetBoard()->GetNetId(), kGlideTarget);
    commands->CmdFlipCard(card);
    // The dealing is the demo's, not a move of the player's to take back.
    UndoOffer::Of(host_->GetScene()).Withdraw();
    Run(kGlideSeconds);
}

void TableDemo::Play() {
    guestJoined_ = JoinGuest();
    if (!guestJoined_) Run(0.5f);  // the host's own game is set up when its hand appears
    Deal();
    SendGlidingCard();
    // From here on the host's player plays with the window's mouse, touches or a script.
    host_->StartTableInput();
}

void TableDemo::Animate(float deltaTime) {
    sinceFlip_ += deltaTime;
    if (sinceFlip_ < kFlipInterval) return;
    sinceFlip_ = 0;
    // The demo's flips go through the host's player: none while his own move may be taken back,
    // and none offered to him.
    UndoOffer& offer = UndoOffer::Of(host_->GetScene());
    if (offer.Offered()) return;
    auto commands = Commands::GetCommands(host_->GetScene());
    const Board* board = host_->Manager().GetBoard();
    const int size = board ? board->size.Get() : 0;
    if (!commands || size == 0) return;
    if (const Card* card = board->GetCard(nextFlip_++ % size)) commands->CmdFlipCard(card->GetNetId());
    offer.Withdraw();
}

}  // namespace felt

namespace felt {

bool TableDemo::WantsToClose() {
    const InputFrame& input = host_->Input().Frame();
    return input.quitRequested || input.HasKey(Key::Escape);
}

void TableDemo::SetGuestOnline(bool online) { guest_->Session().SetOffline(!online); }

}  // namespace felt
