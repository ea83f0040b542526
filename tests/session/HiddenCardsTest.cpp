// A modified phone (the spy) keeps every state the host sends it, field by field and value by
// value for each card object, and tries to name the cards in another player's hand and the deck's
// top card after a shuffle. It sees every card face up before each shuffle, so a spy that could
// follow a card by its object would name them all; here it must do no better than chance. The
// same game is played with twelve cards of the standard deck and with an own deck of twelve
// pictures made in the test, which every phone receives whole; and the spy plays it as a player
// with an empty hand and as a phone that only watches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/OwnDeckStore.h"
#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "registry/SceneManager.h"
#include "session/DeckTransfer.h"
#include "support/DeckFolderMaker.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/CardSight.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

constexpr int kCards = 12;  // one copy each of twelve cards of deck_1
constexpr int kRounds = 60;
constexpr int kDrawn = 3;  // cards dealt into the other player's hand each round

bool ShowsFace(const Quat& rotation) { return CardSight::ShowsFace(rotation); }

// P(X >= hits) for X binomial with `trials` and `p`.
double UpperTail(int trials, int hits, double p) {
    double tail = 0;
    for (int i = hits; i <= trials; ++i)
        tail += std::exp(std::lgamma(trials + 1.0) - std::lgamma(i + 1.0) - std::lgamma(trials - i + 1.0) +
                         i * std::log(p) + (trials - i) * std::log1p(-p));
    return tail;
}

class Spy {
public:
    explicit Spy(PhoneScene& phone) : phone_(phone) {
        phone.Session().onStateRead = [this](NetId id, std::span<const std::uint8_t> state, bool full) {
            Record(id, state, full);
        };
    }

    // What every player sees: the shuffle animation starts.
    void SawShuffle() { ++shuffles_; }

    // The spy's best guess of the card on that object, from everything it was ever sent: a value
    // sent since the last shuffle; else, unless identity fields of the object came since the
    // shuffle (which would tell that its card changed), the last value it saw on that object if
    // that card shows nowhere else; else a card it has seen that shows nowhere, not guessed yet.
    std::string Guess(NetId id, std::set<std::string>& guessed) const {
        std::string guess;
        if (const auto it = seen_.find(id); it != seen_.end()) {
            const bool news = NewsSinceShuffle(id) > 0;
            for (auto value = it->second.rbegin(); value != it->second.rend() && guess.empty(); ++value)
                if (!value->identity.empty() &&
                    (value->shuffles == shuffles_ || (!news && ShowsNowhere(value->identity, id))))
                    guess = value->identity;
        }
        for (const auto& [other, values] : seen_)
            for (const Value& value : values)
                if (guess.empty() && !value.identity.empty() && ShowsNowhere(value.identity, id) &&
                    guessed.count(value.identity) == 0)
                    guess = value.identity;
        guessed.insert(guess);
        return guess;
    }

    // How many states carried identity fields of the object since the last shuffle.
    int NewsSinceShuffle(NetId id) const {
        const auto it = seen_.find(id);
        if (it == seen_.end()) return 0;
        return int(std::count_if(it->second.begin(), it->second.end(), [&](const Value& v) { return v.shuffles == shuffles_; }));
    }

    // The last identity it was sent for the object (what it knows, as opposed to guesses).
    std::string Known(NetId id) const {
        const auto it = seen_.find(id);
        return it == seen_.end() || it->second.empty() ? std::string{} : it->second.back().identity;
    }

    // Identities the phone holds for cards whose faces it may not see, judged by what it was told
    // of the table (to be looked at once its table matches the host's).
    std::vector<std::string> HeldUnseen() const {
        std::vector<std::string> unseen;
        const Deck* deck = phone_.Manager().GetDeck();
        for (const Card* card : phone_.GetWorld().All<Card>()) {
            if (!card->IdentityKnown()) continue;
            bool visible = false;
            if (card->ownerType.Get() == "board") visible = ShowsFace(card->rotation.Get());
            if (card->ownerType.Get() == "deck" && deck != nullptr)
                visible = deck->TopCardId() == card->GetNetId() &&
                          ShowsFace(card->rotation.Get()) == ShowsFace(deck->rotation.Get());
            if (card->ownerType.Get() == "hand")
                visible = phone_.Manager().LocalHand() != nullptr && card->ownerId.Get() == phone_.Manager().LocalHand()->GetNetId();
            if (!visible) unseen.push_back(card->name_en.Get() + " on object " + std::to_string(card->GetNetId()));
        }
        return unseen;
    }

    int messages = 0;
    std::size_t bytes = 0;

private:
    struct Value {
        std::string identity;  // the card definition id, empty for a blank
        int shuffles = 0;      // shuffles seen before it arrived
    };

    void Record(NetId id, std::span<const std::uint8_t> state, bool full) {
        ++messages;
        bytes += state.size();
        const Card* card = phone_.GetWorld().Find<Card>(id);
        if (card == nullptr) return;
        std::uint64_t mask = ~std::uint64_t{0};
        if (!full) {
            Reader reader(state);
            ASSERT_TRUE(reader.ReadPackedUInt64(mask));
        }
        // A delta that names identity fields at all, even with blanks, is kept: that the bits came
        // is news too.
        if ((mask & Card::kIdentityFields) != 0) seen_[id].push_back({card->cardDefinitionId.Get(), shuffles_});
    }

    bool ShowsNowhere(const std::string& identity, NetId except) const {
        for (const Card* card : phone_.GetWorld().All<Card>())
            if (card->GetNetId() != except && card->cardDefinitionId.Get() == identity) return false;
        return true;
    }

    PhoneScene& phone_;
    std::map<NetId, std::vector<Value>> seen_;
    int shuffles_ = 0;
};

// Twelve pictures added to the host's own decks; every phone gets a cache of its own.
struct OwnTable {
    test::DeckFolderMaker maker;
    std::shared_ptr<const OwnDeckStore> host =
        std::make_shared<OwnDeckStore>(maker.Root() / "host" / "decks", maker.Root() / "host" / "cache");
    std::string deckId;
    int phones = 0;

    OwnTable() {
        std::string error;
        deckId = host->Add(maker.Deck("Twelve", kCards), error).value().DefinitionId();
    }
};

// Whether the room plays an own deck, and whether the spy only watches.
using Setting = std::tuple<bool, bool>;

class HiddenCardsTest : public ::testing::TestWithParam<Setting> {
protected:
    static bool OwnDeck() { return std::get<0>(GetParam()); }
    static bool SpyWatches() { return std::get<1>(GetParam()); }

    MultiPhoneHarness::Options Table() {
        MultiPhoneHarness::Options options;
        if (OwnDeck()) {
            options.deckDefinitionId = own.deckId;
            options.decks = [this]() -> std::shared_ptr<const OwnDeckStore> {
                if (own.phones++ == 0) return own.host;
                const auto root = own.maker.Root() / ("phone" + std::to_string(own.phones));
                return std::make_shared<OwnDeckStore>(root / "decks", root / "cache");
            };
            return options;
        }
        options.cardsCount.assign(54, 0);
        for (int i = 2; i < 2 + kCards; ++i) options.cardsCount[i] = 1;
        return options;
    }

    HiddenCardsTest() : room(Table()) {
        room.Join("Ann", "Red");
        if (SpyWatches()) {
            room.Watch("Spy");
        } else {
            room.Join("Spy", "Green");
        }
        spy = std::make_unique<Spy>(room.Client(1));
        EXPECT_TRUE(room.Settle());
    }

    PhoneScene& Ann() { return room.Client(0); }
    SceneManager& Host() { return room.Host().Manager(); }
    Commands HostCommands() { return *Commands::GetCommands(room.Host().GetScene()); }
    NetId AnnHand() { return Ann().Manager().LocalHand()->GetNetId(); }
    std::string Truth(NetId id) { return Host().FindCard(id)->cardDefinitionId.Get(); }
    // Ann and the spy are back at the table after its host changed: in their seats, or watching.
    bool BothBack() {
        PhoneScene& phone = room.Client(1);
        const bool spyBack = SpyWatches() ? phone.Session().IsWatching() && phone.Manager().GetDeck() != nullptr
                                          : phone.Manager().LocalHand() != nullptr;
        return Ann().Manager().LocalHand() != nullptr && spyBack;
    }

    // Until both phones hold what the host lets them see; then the spy holds nothing else.
    void Sync() {
        ASSERT_TRUE(room.RunUntil([&] { return room.Differences(Ann()).empty() && room.Differences(room.Client(1)).empty(); }));
        EXPECT_EQ(spy->HeldUnseen(), std::vector<std::string>{});
    }

    // Every card face up on the board: the spy sees each object's identity.
    void SpreadFaceUp() {
        Commands host = HostCommands();
        float x = -8;
        for (Card* card : Host().AllCards()) {
            if (card->ownerType.Get() != "board") host.CmdAddCardToBoard(card->GetNetId(), Host().GetBoard()->GetNetId(), {x += 1.2f, 0, 0});
            if (!ShowsFace(card->rotation.Get())) host.CmdFlipCard(card->GetNetId());
        }
        Sync();
    }

    // Every card turned face down and put back on the deck, in the order they lie.
    void GatherFaceDown() {
        Commands host = HostCommands();
        for (Card* card : Host().AllCards()) {
            host.CmdFlipCard(card->GetNetId());
            host.CmdAddCardToDeck(card->GetNetId(), Host().GetDeck()->GetNetId());
        }
        Sync();
    }

    void Shuffle() {
        Commands host = HostCommands();
        host.CmdShuffleDeckHistory(host.HandId());
        host.CmdShuffleDeck();
        spy->SawShuffle();
        Sync();
    }

    OwnTable own;
    MultiPhoneHarness room;
    std::unique_ptr<Spy> spy;
};

TEST_P(HiddenCardsTest, ASpyNamesCardsItMayNotSeeNoBetterThanChance) {
    // `followed`: guesses that name the card the object carried before the shuffle, which is what
    // a host that leaves identities on their objects would still have there.
    int guesses = 0, hits = 0, followed = 0, news = 0, controls = 0, controlHits = 0, namedInHistory = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SpreadFaceUp();
        std::map<NetId, std::string> before;  // each object's identity as the spy saw it
        for (const Card* card : Host().AllCards()) {
            before[card->GetNetId()] = card->cardDefinitionId.Get();
            ASSERT_EQ(spy->Known(card->GetNetId()), card->cardDefinitionId.Get());
        }
        GatherFaceDown();
        Shuffle();

        // The deck's top card, face down after the shuffle; then the cards dealt to Ann.
        std::vector<NetId> targets{Host().GetDeck()->TopCardId()};
        Commands host = HostCommands();
        for (int i = 0; i < kDrawn; ++i) {
            const NetId top = Host().GetDeck()->TopCardId();
            host.CmdAddCardToHand(top, AnnHand(), 0);
            targets.push_back(top);
        }
        Sync();
        std::set<std::string> guessed;
        for (NetId target : targets) {
            const std::string guess = spy->Guess(target, guessed);
            ++guesses;
            hits += guess == Truth(target);
            followed += guess == before[target];
            news += spy->NewsSinceShuffle(target);
        }

        // Control: Ann turns her first card up and lays it on the board, where the spy may see it.
        Commands ann = *Commands::GetCommands(Ann().GetScene());
        const NetId shown = Ann().Manager().LocalHand()->GetCard(0)->GetNetId();
        ann.CmdFlipCard(shown);
        // Until the spy's copy has turned too: its history names what its table shows.
        ASSERT_TRUE(room.RunUntil([&] { return !room.Client(1).Manager().FindCard(shown)->IsFacingVerso(); }));
        ann.CmdHandToBoardHistory(AnnHand(), shown);
        ann.CmdAddCardToBoard(shown, Ann().Manager().GetBoard()->GetNetId(), {3, 3, 0});
        Sync();
        std::set<std::string> none;
        ++controls;
        controlHits += spy->Guess(shown, none) == Truth(shown);
        const std::string& entry = room.Client(1).GetScene().Get<HistoryManager>()->history.back();
        namedInHistory += entry.find("(" + Host().FindCard(shown)->name_en.Get() + ")") != std::string::npos;
    }

    const double chance = 1.0 / kCards;
    const double tail = UpperTail(guesses, hits, chance);
    std::cout << "Spy: " << kRounds << " rounds, " << guesses << " guesses of cards it may not see, " << hits
              << " right (chance " << chance << ", expected " << guesses * chance << ", P(X >= " << hits
              << ") = " << tail << "); guesses naming the object's card before the shuffle (all right, had the "
              << "identities stayed on their objects): " << followed << " of " << guesses << "; faces it may see: " << controlHits << " of " << controls << " named, " << namedInHistory
              << " in its history; " << spy->messages << " states recorded, " << spy->bytes << " bytes\n";
    EXPECT_GT(tail, 1e-6) << "the spy names hidden cards better than chance";
    EXPECT_EQ(news, 0) << "identity fields of cards the spy may not see reached it after the shuffle";
    EXPECT_EQ(followed, guesses) << "the spy follows each object from what it saw before the shuffle";
    EXPECT_EQ(controlHits, controls);
    EXPECT_EQ(namedInHistory, controls) << "a card laid face up from a hand is named in every history";
    // With an own deck, all the pictures reached the spy: it is the cards' objects that say nothing.
    if (OwnDeck()) {
        EXPECT_EQ(room.Client(1).Transfer().GetState(), DeckTransfer::State::Done);
    }
}

// A phone's history command and the move after it may reach the host in two of its frames (the
// host reads its sockets between the two writes). The entry must still name a card laid face up
// from a hand on the other phones, as it does on the host.
TEST_P(HiddenCardsTest, ACardLaidFaceUpFromAHandIsNamedWhenTheHostReadsBetweenEntryAndMove) {
    Commands host = HostCommands();
    const NetId shown = Host().GetDeck()->TopCardId();
    host.CmdAddCardToHand(shown, AnnHand(), 0);
    host.CmdFlipCard(shown);
    Sync();
    ASSERT_TRUE(room.RunUntil([&] { return !room.Client(1).Manager().FindCard(shown)->IsFacingVerso(); }));

    Commands ann = *Commands::GetCommands(Ann().GetScene());
    ann.CmdHandToBoardHistory(AnnHand(), shown);
    // Ann's phone is busy for a few of the host's frames before its move goes out.
    room.Freeze(Ann());
    room.RunUntil([] { return false; }, 30);
    room.Freeze(Ann(), false);
    ann.CmdAddCardToBoard(shown, Ann().Manager().GetBoard()->GetNetId(), {3, 3, 0});
    Sync();

    const std::string name = "(" + Host().FindCard(shown)->name_en.Get() + ")";
    for (PhoneScene* phone : room.AllPhones()) {
        const std::string& entry = phone->GetScene().Get<HistoryManager>()->history.back();
        EXPECT_NE(entry.find(" dropped a card <color=#ffffff>" + name), std::string::npos) << entry;
    }
}

// A host that dies and resumes its room from what it saved sends every phone that comes back only
// what it may see, as before: the spy, sent the whole table anew, still names the hidden cards no
// better than chance.
TEST_P(HiddenCardsTest, AResumedRoomStillTellsTheSpyNothingItMayNotSee) {
    constexpr int kResumedRounds = 15;
    int guesses = 0, hits = 0;
    for (int round = 0; round < kResumedRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SpreadFaceUp();
        GatherFaceDown();
        Shuffle();
        std::vector<NetId> targets{Host().GetDeck()->TopCardId()};
        Commands host = HostCommands();
        for (int i = 0; i < kDrawn; ++i) {
            const NetId top = Host().GetDeck()->TopCardId();
            host.CmdAddCardToHand(top, AnnHand(), 0);
            targets.push_back(top);
        }
        Sync();
        const SavedTable saved = room.Host().GetScene().Get<TableKeeper>()->Capture();
        std::string error;
        ASSERT_TRUE(room.ResumeHost(saved, error)) << error;
        ASSERT_TRUE(room.RunUntil([&] { return BothBack(); }));
        Sync();
        std::set<std::string> guessed;
        for (NetId target : targets) {
            ++guesses;
            hits += spy->Guess(target, guessed) == Truth(target);
        }
    }
    const double tail = UpperTail(guesses, hits, 1.0 / kCards);
    std::cout << "Spy across resumes: " << guesses << " guesses, " << hits << " right (chance " << 1.0 / kCards
              << ", P(X >= " << hits << ") = " << tail << ")\n";
    EXPECT_GT(tail, 1e-6) << "the spy names hidden cards better than chance after a resume";
}

// A host who leaves hands the room to a player who joined for it: the new host, which knows every
// card, still sends the spy only what it may see, and the spy names the hidden cards no better
// than chance.
TEST_P(HiddenCardsTest, ARoomHandedOverStillTellsTheSpyNothingItMayNotSee) {
    constexpr int kHandOvers = 15;
    int guesses = 0, hits = 0;
    for (int round = 0; round < kHandOvers; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PhoneScene& next = room.Join("Next", "Blue");
        ASSERT_TRUE(room.Settle());
        SpreadFaceUp();
        GatherFaceDown();
        Shuffle();
        std::vector<NetId> targets{Host().GetDeck()->TopCardId()};
        Commands host = HostCommands();
        for (int i = 0; i < kDrawn; ++i) {
            const NetId top = Host().GetDeck()->TopCardId();
            host.CmdAddCardToHand(top, AnnHand(), 0);
            targets.push_back(top);
        }
        Sync();
        ASSERT_TRUE(room.Host().GetScene().Get<TableHandOver>()->Begin(room.ConnectionOf(next)));
        ASSERT_TRUE(room.RunUntil([&] { return next.Session().IsHost(); }, 600));
        room.HandedOverTo(next);
        ASSERT_TRUE(room.RunUntil([&] { return BothBack(); }));
        Sync();
        std::set<std::string> guessed;
        for (NetId target : targets) {
            ++guesses;
            hits += spy->Guess(target, guessed) == Truth(target);
        }
    }
    const double tail = UpperTail(guesses, hits, 1.0 / kCards);
    std::cout << "Spy across hand-overs: " << guesses << " guesses, " << hits << " right (chance " << 1.0 / kCards
              << ", P(X >= " << hits << ") = " << tail << ")\n";
    EXPECT_GT(tail, 1e-6) << "the spy names hidden cards better than chance after a hand-over";
}

INSTANTIATE_TEST_SUITE_P(Decks, HiddenCardsTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Setting>& setting) {
                             return std::string(std::get<0>(setting.param) ? "OwnDeck" : "FixedDeck") +
                                    (std::get<1>(setting.param) ? "Watched" : "Played");
                         });

}  // namespace
}  // namespace felt
