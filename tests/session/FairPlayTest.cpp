// A modified phone that speaks the protocol but not the rules of the fingers: it skips the history
// commands, reaches into the deck, into other hands and under other players' holds. The host
// applies only what a finger on that phone's screen could do, and tells the table of every move
// it applies, whatever history the phone sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "commands/CommandReceiver.h"
#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }
Commands Own(PhoneScene& phone) { return *Commands::GetCommands(phone.GetScene()); }
const std::vector<std::string>& History(PhoneScene& phone) { return phone.GetScene().Get<HistoryManager>()->history; }

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

MultiPhoneHarness::Options EightCards() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 10; ++i) options.cardsCount[i] = 1;  // Ace to 8 of Clubs
    return options;
}

// Where every card of the host's table lies and how it is turned and held, one line per card.
std::string TableOf(PhoneScene& phone) {
    std::ostringstream out;
    for (const Card* card : phone.GetWorld().All<Card>())
        out << card->GetNetId() << ' ' << card->ownerType.Get() << ' ' << card->ownerId.Get() << ' '
            << card->hasNextCardId.Get() << card->nextCardId.Get() << ' ' << card->hasPrevCardId.Get()
            << card->prevCardId.Get() << ' ' << card->rotation.Get().EulerAngles().y << ' '
            << card->isBeeingDragged.Get() << card->handDraggingIt.Get() << '\n';
    return out.str();
}

class FairPlayTest : public ::testing::Test {
protected:
    FairPlayTest() : room(EightCards()), ana(room.Join("Ana", "Red")), bo(room.Join("Bo", "Green")),
                     cheat(room.Join("Cheat", "Blue")) {
        EXPECT_TRUE(room.Settle());
        room.Host().GetScene().Get<CommandReceiver>()->log = [this](const std::string& l) { hostLog.push_back(l); };
    }
    SceneManager& Table() { return room.Host().Manager(); }
    Deck& GetDeck() { return *Table().GetDeck(); }
    NetId Me() { return OwnHand(cheat).GetNetId(); }
    NetId AnaHand() { return OwnHand(ana).GetNetId(); }
    // Frames enough for a command to reach the host and its effects every phone.
    void Frames(int n = 20) {
        for (int i = 0; i < n; ++i) room.Frame();
    }

    MultiPhoneHarness room;
    PhoneScene& ana;
    PhoneScene& bo;
    PhoneScene& cheat;
    std::vector<std::string> hostLog;
};

// Every move below is one that no finger could make on the cheat's screen: each is refused, leaves
// the table as it was, tells no history, and the refusals cost one log line a second.
TEST_F(FairPlayTest, MovesNoFingerCouldMakeAreRefusedAndChangeNothing) {
    Commands host = Own(room.Host());
    const NetId board = Table().GetBoard()->GetNetId(), deck = GetDeck().GetNetId();
    // Ana holds a card in her hand and one on the board, which she is dragging.
    host.CmdAddCardToHand(GetDeck().TopCardId(), AnaHand(), 0);
    const NetId inAnasHand = Table().FindHand(AnaHand())->GetCard(0)->GetNetId();
    host.CmdAddCardToBoard(GetDeck().TopCardId(), Table().GetBoard()->GetNetId(), {1, 1, 0});
    const NetId held = Table().GetBoard()->GetCard(0)->GetNetId();
    ASSERT_TRUE(room.Settle());
    room.Freeze(ana);  // her phone would let the card go once it sees no finger down
    Card& heldCard = *Table().FindCard(held);
    heldCard.isBeeingDragged.Set(true);
    heldCard.handDraggingIt.Set(AnaHand());
    Frames();

    const NetId top = GetDeck().TopCardId();
    const NetId bottom = GetDeck().lastCardId.Get();
    const NetId middle = GetDeck().GetCard(2)->GetNetId();
    ASSERT_NE(top, bottom);
    Commands c = Own(cheat);
    struct Case {
        const char* what;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"the bottom card of the deck into the own hand", [&] { c.CmdAddCardToHand(bottom, Me(), 0); }},
        {"a card from the middle of the deck onto the board", [&] { c.CmdAddCardToBoard(middle, board, {0, 0, 0}); }},
        {"the bottom card of the deck given to Ana", [&] { c.CmdAddCardToHand(bottom, AnaHand(), 0); }},
        {"a card of the deck turned over alone", [&] { c.CmdFlipCard(bottom); }},
        {"the top card of the deck dropped on the deck", [&] { c.CmdAddCardToDeck(top, deck); }},
        {"a card of Ana's hand taken", [&] { c.CmdAddCardToHand(inAnasHand, Me(), 0); }},
        {"a card of Ana's hand laid on the board", [&] { c.CmdAddCardToBoard(inAnasHand, board, {0, 0, 0}); }},
        {"a card of Ana's hand put on the deck", [&] { c.CmdAddCardToDeck(inAnasHand, deck); }},
        {"a card of Ana's hand turned over", [&] { c.CmdFlipCard(inAnasHand); }},
        {"the board card Ana holds taken", [&] { c.CmdAddCardToHand(held, Me(), 0); }},
        {"the board card Ana holds put on the deck", [&] { c.CmdAddCardToDeck(held, deck); }},
        {"the board card Ana holds turned over", [&] { c.CmdFlipCard(held); }},
        {"the top card given to no player at the table", [&] { c.CmdAddCardToHand(top, 99999, 0); }},
        {"the top card given into the middle of Ana's hand", [&] { c.CmdAddCardToHand(top, AnaHand(), 1); }},
        {"the top card put past the end of the own hand", [&] { c.CmdAddCardToHand(top, Me(), 5); }},
        {"the top card put on a board that is not the table's", [&] { c.CmdAddCardToBoard(top, deck, {0, 0, 0}); }},
    };
    const std::size_t bosHistory = History(bo).size(), hostHistory = History(room.Host()).size();
    const double start = room.Time();
    for (const Case& move : cases) {
        SCOPED_TRACE(move.what);
        const std::string before = TableOf(room.Host());
        move.send();
        Frames();
        EXPECT_EQ(TableOf(room.Host()), before);
        EXPECT_EQ(History(bo).size(), bosHistory);
        EXPECT_EQ(History(room.Host()).size(), hostHistory);
    }
    const int refusals = CountContaining(hostLog, "Refused");
    EXPECT_GE(refusals, 1);
    EXPECT_LE(refusals, 1 + int(room.Time() - start)) << testing::PrintToString(hostLog);
    EXPECT_EQ(CountContaining(hostLog, "Refused"), CountContaining(hostLog, "from connection " + std::to_string(room.ConnectionOf(cheat))));

    // What a finger can do still goes: the top card into the own hand, without a history command.
    room.Freeze(ana, false);
    c.CmdAddCardToHand(top, Me(), 0);
    ASSERT_TRUE(room.Settle());
    EXPECT_TRUE(Table().FindCard(top)->IsOwnedBy(Constants::Owner::hand));
}

// The cheat sends no history commands, or ones that tell of something else: every phone still
// hears of each move it makes, worded as an honest phone's would be, and of nothing else.
TEST_F(FairPlayTest, EveryMoveIsToldWhateverHistoryThePhoneSends) {
    Commands c = Own(cheat);
    const NetId board = Table().GetBoard()->GetNetId(), deck = GetDeck().GetNetId();
    Own(room.Host()).CmdFlipDeck();  // faces up: every phone may name the top card
    ASSERT_TRUE(room.Settle());
    const std::size_t already = History(bo).size();

    // A draw of the face-up top card, without a word: every phone names the card as it was seen
    // before it went into the cheat's hand, where the others can no longer see it.
    const NetId top = GetDeck().TopCardId();
    const std::string name = Table().FindCard(top)->name_en.Get();
    c.CmdAddCardToHand(top, Me(), 0);
    ASSERT_TRUE(room.Settle());
    for (PhoneScene* phone : room.AllPhones()) {
        ASSERT_EQ(History(*phone).size() - (phone == &bo ? already : History(*phone).size() - 1), 1u);
        EXPECT_NE(History(*phone).back().find(">Cheat</color> draw a card <color=#ffffff>(" + name + ")</color> from"),
                  std::string::npos)
            << History(*phone).back();
    }

    // History commands that match no move are dropped; a move after a claim about another card is
    // told as what it is.
    const NetId second = GetDeck().TopCardId();
    c.CmdBoardToDeckHistory(Me(), top);
    c.CmdShuffleDeckHistory(Me());
    Frames();
    EXPECT_EQ(History(bo).size(), already + 1);
    c.CmdBoardToOtherHandHistory(Me(), top, AnaHand());
    c.CmdAddCardToBoard(second, board, {2, 2, 0});
    ASSERT_TRUE(room.Settle());
    ASSERT_EQ(History(bo).size(), already + 2);
    EXPECT_NE(History(bo).back().find(" from the <color=#ffffff>deck</color> and dropped it on the"), std::string::npos)
        << History(bo).back();

    // The cheat's own wording is taken where the move is one it can tell: the top card dropped on
    // its own name is a gift to itself.
    const NetId third = GetDeck().TopCardId();
    c.CmdDeckToOtherHandHistory(Me(), third, Me());
    c.CmdAddCardToHand(third, Me(), 0);
    // Moves that tell nothing: a board card moved on the board, a card within the own hand.
    c.CmdAddCardToBoard(second, board, {-2, -2, 0});
    c.CmdAddCardToHand(third, Me(), 2);
    // And the rest, each once: a flip on the board, a card back on the deck, a gift to Ana, a shuffle.
    c.CmdFlipCard(second);
    c.CmdAddCardToDeck(second, deck);
    c.CmdAddCardToHand(top, AnaHand(), 0);
    c.CmdShuffleDeck();
    ASSERT_TRUE(room.Settle());
    const std::vector<std::string> told(History(bo).begin() + std::ptrdiff_t(already + 2), History(bo).end());
    const std::vector<std::string> expected{" gave a card", " flipped a card from the", " took a card",
                                            " gave a card to ", " shuffled the"};
    ASSERT_EQ(told.size(), expected.size()) << testing::PrintToString(told);
    for (std::size_t i = 0; i < told.size(); ++i) EXPECT_NE(told[i].find(">Cheat</color>" + expected[i]), std::string::npos) << told[i];
    EXPECT_NE(told[0].find("from the <color=#ffffff>deck</color> to <color="), std::string::npos) << told[0];
    for (PhoneScene* phone : {&room.Host(), &ana}) EXPECT_EQ(CountContaining(History(*phone), ">Cheat</color>"), 8);  // the join and seven moves
}

// One phone shuffles 500 times a second, within the rate a phone may send at: the host shuffles
// for it at most twice a second and drops the rest, so the other phones hear of two shuffles a
// second and receive a few KiB a second for them.
TEST_F(FairPlayTest, AShuffleStormIsPacedToTwiceASecond) {
    Commands c = Own(cheat);
    const std::size_t already = History(bo).size();
    const std::uint64_t bytesBefore = bo.Session().BytesReceived();
    const double start = room.Time();
    double sent = 0;
    while (room.Time() - start < 4) {
        for (; sent < 500 * (room.Time() - start); ++sent) c.CmdShuffleDeck();
        room.Frame();
    }
    const double seconds = room.Time() - start;
    EXPECT_TRUE(cheat.Session().IsActive());
    // Repeats fold into one entry with a counter: "... shuffled the deck. (x8)".
    ASSERT_EQ(History(bo).size(), already + 1);
    const std::string& entry = History(bo).back();
    ASSERT_NE(entry.find(">Cheat</color> shuffled the"), std::string::npos);
    const std::size_t counter = entry.rfind(" (x");
    const int shuffles = counter == std::string::npos ? 1 : std::stoi(entry.substr(counter + 3));
    EXPECT_GE(shuffles, 6);
    EXPECT_LE(shuffles, 2 * int(seconds) + 2);
    EXPECT_LE(double(bo.Session().BytesReceived() - bytesBefore) / seconds, 20 * 1024.0);
}

}  // namespace
}  // namespace felt
