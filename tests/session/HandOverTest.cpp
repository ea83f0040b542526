// A host who leaves hands the room to one of its players: every phone ends at the new host with
// the cards it held, the old host's cards on the board face down, and each told who hosts now. A
// hand-over that cannot be made leaves the room where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/TableFile.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/CardSight.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options Room() {
    MultiPhoneHarness::Options options;
    options.limits.peerTimeout = 2;
    options.limits.seatGrace = 30;
    return options;
}

TableHandOver& HandOver(PhoneScene& phone) { return *phone.GetScene().Get<TableHandOver>(); }
NetId OwnHandId(PhoneScene& phone) { return phone.Manager().LocalHand()->GetNetId(); }

std::vector<NetId> Chain(PhoneScene& phone, bool hasFirst, NetId first) {
    std::vector<NetId> cards;
    const Card* card = hasFirst ? phone.GetWorld().Find<Card>(first) : nullptr;
    while (card != nullptr && cards.size() < 300) {
        cards.push_back(card->GetNetId());
        card = card->hasNextCardId.Get() ? phone.GetWorld().Find<Card>(card->nextCardId.Get()) : nullptr;
    }
    return cards;
}

std::vector<NetId> CardsIn(PhoneScene& phone, NetId handId) {
    const Hand* hand = phone.GetWorld().Find<Hand>(handId);
    return hand ? Chain(phone, hand->hasFirstCardId.Get(), hand->firstCardId.Get()) : std::vector<NetId>{};
}

std::vector<std::string> DeckOrder(PhoneScene& phone) {
    const Deck* deck = phone.Manager().GetDeck();
    std::vector<std::string> order;
    for (NetId id : Chain(phone, deck->hasFirstCardId.Get(), deck->firstCardId.Get()))
        order.push_back(phone.GetWorld().Find<Card>(id)->cardDefinitionId.Get());
    return order;
}

int FaceDownOnBoard(PhoneScene& phone) {
    int count = 0;
    for (const Card* card : phone.GetWorld().All<Card>())
        count += card->ownerType.Get() == "board" && !CardSight::ShowsFace(card->rotation.Get());
    return count;
}

bool HistoryHas(PhoneScene& phone, const std::string& text) {
    const auto& lines = phone.GetScene().Get<HistoryManager>()->history;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

struct HandOverTest : ::testing::Test {
    MultiPhoneHarness room{Room()};
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    PhoneScene& cid = room.Join("Cid", "Blue", "French");
    std::string failed;  // what the old host's message strip was told

    void SetUp() override {
        ASSERT_TRUE(room.Settle());
        int count = 1;
        for (PhoneScene* phone : {&ann, &bob, &cid, &room.Host()}) Deal(*phone, count++);
        HandOver(room.Host()).onFailed = [this](const std::string& line) { failed = line; };
    }

    void Deal(PhoneScene& phone, int count) {
        Commands commands = *Commands::GetCommands(room.Host().GetScene());
        for (int i = 0; i < count; ++i) {
            commands.CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(phone), 0);
            ASSERT_TRUE(room.Settle());
        }
    }

    std::map<NetId, std::vector<NetId>> Hands(std::initializer_list<PhoneScene*> phones) {
        std::map<NetId, std::vector<NetId>> hands;
        for (PhoneScene* phone : phones) hands[OwnHandId(*phone)] = CardsIn(room.Host(), OwnHandId(*phone));
        return hands;
    }
};

TEST_F(HandOverTest, EveryHandIsKeptTheOldHostsCardsGoFaceDownToTheBoardAndEveryPhoneIsTold) {
    bool left = false;
    HandOver(room.Host()).onLeft = [&] { left = true; };
    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    // The room goes on while the chosen phone makes ready: that move is kept too.
    Commands(*Commands::GetCommands(room.Host().GetScene()))
        .CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(bob), 0);
    const auto hands = Hands({&ann, &bob, &cid});
    const NetId oldHostHand = OwnHandId(room.Host());
    const int oldHostCards = int(CardsIn(room.Host(), oldHostHand).size());
    const int faceDown = FaceDownOnBoard(room.Host());
    const std::size_t cards = room.Host().GetWorld().All<Card>().size();
    const std::vector<std::string> deck = DeckOrder(room.Host());
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return bob.Manager().LocalHand() && cid.Manager().LocalHand(); }, 1200));
    ASSERT_TRUE(room.Settle());

    EXPECT_TRUE(left);
    EXPECT_FALSE(room.Former()->Session().IsActive());
    EXPECT_EQ(room.Host().Session().ListeningPort(), bob.Session().ServerPort());
    for (PhoneScene* phone : room.AllPhones()) {
        for (const auto& [hand, held] : hands) EXPECT_EQ(CardsIn(*phone, hand), held) << "hand " << hand;
        EXPECT_EQ(phone->GetWorld().Find<Hand>(oldHostHand), nullptr);
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), cards);
        EXPECT_EQ(FaceDownOnBoard(*phone), faceDown + oldHostCards);
        if (phone != &ann) {
            EXPECT_EQ(room.Differences(*phone), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(DeckOrder(ann), deck);
    EXPECT_EQ(OwnHandId(ann), hands.begin()->first);
    // Told once on each phone, right after what came before.
    const auto& told = ann.GetScene().Get<HistoryManager>()->history;
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.find("now hosts") != std::string::npos; }), 1);
    EXPECT_TRUE(HistoryHas(ann, "Ann</color> now hosts the room."));
    EXPECT_FALSE(HistoryHas(ann, "now hosts the room. (x"));
    EXPECT_TRUE(HistoryHas(bob, "Ann</color> now hosts the room."));
    EXPECT_TRUE(HistoryHas(cid, "Ann</color> accueille maintenant la partie."));
    EXPECT_TRUE(HistoryHas(*room.Former(), "Ann</color> now hosts the room."));
    EXPECT_TRUE(failed.empty());

    // The new host's room goes on: a card dealt there reaches its player.
    Deal(bob, 1);
    EXPECT_EQ(CardsIn(bob, OwnHandId(bob)).size(), hands.at(OwnHandId(bob)).size() + 1);
    EXPECT_EQ(hands.at(OwnHandId(bob)).size(), 3u);
}

TEST_F(HandOverTest, AHandOverThatCannotBeMadeLeavesTheRoomWhereItWasAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(HandOverTest&)> spoil;
    };
    const Case cases[] = {
        {"the chosen phone cannot listen", [](HandOverTest& t) { HandOver(t.ann).listenAddress = "not an address"; }},
        {"the chosen phone drops out", [](HandOverTest& t) { t.ann.Session().Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        failed.clear();
        const std::uint16_t port = room.Host().Session().ListeningPort();
        const auto hands = Hands({&bob, &cid});
        const NetId hostHand = OwnHandId(room.Host());
        const auto hostCards = CardsIn(room.Host(), hostHand);
        ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
        c.spoil(*this);
        std::vector<PhoneScene*> stay{&bob, &cid};
        if (ann.Session().IsActive()) stay.push_back(&ann);
        ASSERT_TRUE(room.RunUntil([&] { return !failed.empty(); }, 1200));
        EXPECT_EQ(failed, "The table could not be handed over: the room stays on this phone.");
        ASSERT_TRUE(room.Settle());
        EXPECT_TRUE(room.Host().Session().IsHost());
        EXPECT_FALSE(HandOver(room.Host()).IsUnderWay());
        EXPECT_EQ(CardsIn(room.Host(), hostHand), hostCards);
        for (PhoneScene* phone : stay) {
            EXPECT_TRUE(phone->Session().IsActive());
            EXPECT_FALSE(phone->Session().IsHost());
            EXPECT_EQ(phone->Session().ServerPort(), port);
        }
        for (const auto& [hand, held] : hands) EXPECT_EQ(CardsIn(room.Host(), hand), held);
    }
}

// A table larger than a frame goes to the chosen phone in pieces, each within the frame limit,
// and comes out whole.
TEST(HandOverPieces, ATableLargerThanAFrameIsSentInPiecesAndComesOutWhole) {
    MultiPhoneHarness::Options options = Room();
    options.limits.maxFrameBytes = 2048;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    Commands commands = *Commands::GetCommands(room.Host().GetScene());
    for (int i = 0; i < 5; ++i)
        commands.CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(bob), 0);
    ASSERT_TRUE(room.Settle());
    const std::size_t bytes = TableFile::Encode(room.Host().GetScene().Get<TableKeeper>()->Capture()).size();
    ASSERT_GT(bytes, 3 * options.limits.maxFrameBytes);
    const std::vector<NetId> held = CardsIn(room.Host(), OwnHandId(bob));

    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return bob.Manager().LocalHand() != nullptr; }, 1200));
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(CardsIn(ann, OwnHandId(bob)), held);
    EXPECT_EQ(CardsIn(bob, OwnHandId(bob)), held);
}

}  // namespace
}  // namespace felt
