/*
 * Plays sessions between a host and joined phones: joining, moving cards, leaving, forged
 * commands, name cleaning, a full room and a host that stops. A test sends commands through a
 * phone's Commands object, lets the room run, then reads the host's objects, the clients' copies
 * or the history lines. A client's command has no effect until the room has run, so its result is
 * read after Settle or RunUntil. Tests of the fixture start with a host and three clients; the
 * others build a room of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "support/MultiPhoneHarness.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// Dereferences the local hand without a check, so call it once the phone has its seat and before
// its session ends.
Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }
Commands Own(PhoneScene& phone) { return *Commands::GetCommands(phone.GetScene()); }
// Returns the live list, not a copy: keep its size or an entry by value to compare it with a later
// state.
const std::vector<std::string>& History(PhoneScene& phone) { return phone.GetScene().Get<HistoryManager>()->history; }

// Counts lines, not occurrences: a line that holds the text twice counts once.
int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Five cards of deck_1 keep the tests quick; three players join the host.
MultiPhoneHarness::Options SmallTable(int limit = 16) {
    MultiPhoneHarness::Options options;
    options.connectionLimit = limit;
    // All 54 counts start at zero and indexes 2 to 6 are set to one, which gives the five cards
    // that the tests below count on.
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 7; ++i) options.cardsCount[i] = 1;  // Ace to 5 of Clubs
    return options;
}

// Seats a host and three clients before each test. The order of the joins fixes the index for
// Client: 0 is Ana, whose phone writes French, 1 is Bo and 2 is Cy.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : room(SmallTable()) {
        room.Join("Ana", "Red", "French");
        room.Join("Bo", "Green");
        room.Join("Cy", "Yellow");
        // ASSERT macros return from the function and cannot stand in a constructor, so a room that
        // does not settle is recorded as a failure here and the test body still runs.
        EXPECT_TRUE(room.Settle());
    }
    PhoneScene& Client(int i) { return room.Client(std::size_t(i)); }
    void ExpectSameTableEverywhere() {
        // A failure here leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(room.Settle());
        for (std::size_t i = 0; i < room.ClientCount(); ++i) EXPECT_EQ(room.Differences(room.Client(i)), std::vector<std::string>{});
    }
    Card& HostCard(NetId id) { return *room.Host().Manager().FindCard(id); }

    MultiPhoneHarness room;
};

TEST_F(SessionTest, EveryPlayerIsNamedColouredAndAnnouncedOnceInEachLanguage) {
    for (PhoneScene* phone : room.AllPhones()) {
        ASSERT_EQ(phone->GetWorld().All<Hand>().size(), 4u);
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), 5u);
        for (const auto& [name, color] : {std::pair{"Host", "White"}, {"Ana", "Red"}, {"Bo", "Green"}, {"Cy", "Yellow"}}) {
            const auto hands = phone->GetWorld().All<Hand>();
            EXPECT_EQ(std::count_if(hands.begin(), hands.end(), [&](Hand* h) { return h->name.Get() == name && h->color.Get() == color; }), 1)
                << name;
        }
    }
    // Each phone saw the joins that happened after its own arrival, once each.
    EXPECT_EQ(CountContaining(History(room.Host()), " joined the game."), 4);
    // The host counts four joins, its own included. Ana came after it, so her list starts with her
    // own line and has three.
    EXPECT_EQ(CountContaining(History(Client(0)), " a rejoint la partie."), 3);  // Ana, Bo, Cy
    EXPECT_EQ(CountContaining(History(Client(0)), "Ana"), 1);
    EXPECT_EQ(CountContaining(History(Client(2)), "Cy"), 1);
    ExpectSameTableEverywhere();
}

TEST_F(SessionTest, MovesFromAClientReachEveryPhoneAndTheHistoryNamesOnlyFaceUpCards) {
    PhoneScene& ana = Client(0);
    Commands commands = Own(ana);
    const NetId me = OwnHand(ana).GetNetId();
    const NetId bo = OwnHand(Client(1)).GetNetId();
    SceneManager& view = ana.Manager();
    const NetId boardId = view.GetBoard()->GetNetId(), deckId = view.GetDeck()->GetNetId();

    const NetId top = view.GetDeck()->GetTopCard()->GetNetId();
    commands.CmdDeckToOwnHandHistory(me, top);
    commands.CmdAddCardToHand(top, me, 0);
    ExpectSameTableEverywhere();
    EXPECT_EQ(HostCard(top).ownerId.Get(), me);

    commands.CmdHandToBoardHistory(me, top);
    commands.CmdAddCardToBoard(top, boardId, {2, 3, 15});
    ExpectSameTableEverywhere();
    const std::string name = HostCard(top).name_en.Get();
    // The deck shows backs, so the card went down face down and nobody saw its name.
    EXPECT_EQ(CountContaining(History(Client(1)), name), 0);

    commands.CmdFlipCardFromBoardHistory(me, top);
    commands.CmdFlipCard(top);
    ExpectSameTableEverywhere();
    commands.CmdBoardToOtherHandHistory(me, top, bo);
    commands.CmdAddCardToHand(top, bo, 0);
    ExpectSameTableEverywhere();
    // The count runs over the whole history. It was 0 before the flip, so exactly one line written
    // since then names the card.
    EXPECT_EQ(CountContaining(History(Client(1)), name), 1);  // face up on the board when it moved
    EXPECT_EQ(CountContaining(History(room.Host()), name), 1);

    commands.CmdFlipDeck();
    commands.CmdShuffleDeck();
    ExpectSameTableEverywhere();
    // Asked again after the settle, because until then Ana's copy of the deck would still be as it
    // was before the shuffle.
    const NetId next = view.GetDeck()->GetTopCard()->GetNetId();
    commands.CmdAddCardToDeck(next, deckId);
    commands.CmdResetGame();
    ExpectSameTableEverywhere();
    // One of the five cards was in Bo's hand before the reset, so a size of 5 means that it came
    // back too.
    EXPECT_EQ(room.Host().Manager().GetDeck()->size.Get(), 5);
}

// The host's own view of an entry sees the table as the other phones do when their copy arrives:
// before the move that follows it, so a card drawn face down is named on no phone, whoever drew it.
TEST(SessionHistoryTest, EveryPhoneWritesTheSameEntryAndNamesOnlyCardsThatWereFaceUp) {
    // Both phones of this room write the same language, so entries can be compared as whole
    // strings; Ana's French phone in the fixture would write other text.
    MultiPhoneHarness room(SmallTable());
    PhoneScene& bo = room.Join("Bo", "Green");
    ASSERT_TRUE(room.Settle());
    SceneManager& view = bo.Manager();
    const auto nameOf = [&](NetId card) { return room.Host().Manager().FindCard(card)->name_en.Get(); };
    // Settles, then looks at the newest entry of each phone, so call it right after the one move
    // to be checked. `mentions` makes sure that the entry is the one expected and not an older
    // one, and `named` says whether the card's name must be in it or must be absent.
    const auto expectSameEntry = [&](const std::string& mentions, const std::string& name, bool named) {
        ASSERT_TRUE(room.Settle());
        const std::string& entry = History(room.Host()).back();
        EXPECT_EQ(entry, History(bo).back());
        EXPECT_NE(entry.find(mentions), std::string::npos) << entry;
        EXPECT_EQ(entry.find(name) != std::string::npos, named) << entry;
    };

    // Bo's commands travel to the host while the host's own run inside the call, so both ways are
    // covered. Each pass takes two cards from the deck for good, 5 to 3 to 1, so there is a top
    // card at each draw.
    for (PhoneScene* drawer : {&bo, &room.Host()}) {
        Commands commands = Own(*drawer);
        const NetId me = OwnHand(*drawer).GetNetId();
        const NetId drawn = view.GetDeck()->GetTopCard()->GetNetId();
        commands.CmdDeckToOwnHandHistory(me, drawn);
        commands.CmdAddCardToHand(drawn, me, 0);
        expectSameEntry(" draw a card from ", nameOf(drawn), false);

        // The helper above has settled the room, so Bo's copy of the deck already shows a new top
        // card.
        const NetId dropped = view.GetDeck()->GetTopCard()->GetNetId();
        commands.CmdDeckToBoardHistory(me, dropped);
        commands.CmdAddCardToBoard(dropped, view.GetBoard()->GetNetId(), {2, 3, 15});
        expectSameEntry(" took a card from the ", nameOf(dropped), false);

        // Face up on the board, the card is named on every phone when it moves.
        commands.CmdFlipCard(dropped);
        ASSERT_TRUE(room.Settle());
        ASSERT_FALSE(room.Host().Manager().FindCard(dropped)->IsFacingVerso());
        commands.CmdBoardToOwnHandHistory(me, dropped);
        commands.CmdAddCardToHand(dropped, me, 0);
        expectSameEntry(" took a card ", nameOf(dropped), true);
    }
}

TEST_F(SessionTest, ALeavingPlayersCardsComeBackAndHisHoldIsReleased) {
    PhoneScene& bo = Client(1);
    Commands commands = Own(bo);
    const NetId me = OwnHand(bo).GetNetId();
    SceneManager& view = bo.Manager();
    // Definition id and initial index tell a card without its net id, so the comparison below also
    // holds if a card comes back as a new object.
    std::vector<std::pair<std::string, int>> lost;
    for (int i = 0; i < 3; ++i) {
        const Card* top = view.GetDeck()->GetTopCard();
        commands.CmdAddCardToHand(top->GetNetId(), me, 0);
        // Without a settle in each round Bo's copy would keep its old top card, and the same card
        // would be drawn three times.
        ASSERT_TRUE(room.Settle());
        const Card& moved = HostCard(top->GetNetId());
        lost.emplace_back(moved.cardDefinitionId.Get(), moved.initialIndex.Get());
    }
    const NetId held = view.GetDeck()->GetTopCard()->GetNetId();
    commands.CmdAddCardToBoard(held, view.GetBoard()->GetNetId(), {0, 0, 0});
    ASSERT_TRUE(room.Settle());
    commands.CmdSetHandHoldingCard(me, held, true);
    ASSERT_TRUE(room.Settle());
    // The hold has to be seen on the host first, or finding it released later would prove nothing.
    ASSERT_TRUE(HostCard(held).isBeeingDragged.Get());

    bo.Session().Stop();
    // The host learns of the stop as the room runs on; the hand's disappearance shows that it has
    // handled it.
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().Find<Hand>(me) == nullptr; }));
    ASSERT_TRUE(room.Settle());
    SceneManager& host = room.Host().Manager();
    EXPECT_EQ(host.AllCards().size(), 5u);
    EXPECT_FALSE(HostCard(held).isBeeingDragged.Get());
    int found = 0;
    for (Card* card : host.AllCards()) {
        // Bo drew three cards and put a fourth on the board, which leaves one in the deck. Passing
        // over that one and the held one leaves the three from his hand.
        if (!card->IsOwnedBy(Constants::Owner::board) || card->GetNetId() == held) continue;
        EXPECT_EQ(card->position.Get().x, 5);
        EXPECT_EQ(card->position.Get().y, 0);
        EXPECT_EQ(card->rotation.Get().EulerAngles().y, 180.0f);  // face down
        EXPECT_NE(std::find(lost.begin(), lost.end(), std::pair{card->cardDefinitionId.Get(), int(card->initialIndex.Get())}),
                  lost.end());
        ++found;
    }
    // Without this count the loop would also pass if no card had come back to the board.
    EXPECT_EQ(found, 3);
    for (PhoneScene* phone : {&room.Host(), &Client(0), &Client(2)}) {
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), 5u);
    }
    EXPECT_EQ(CountContaining(History(room.Host()), " was disconnected."), 1);
    EXPECT_EQ(CountContaining(History(room.Host()), " dropped cards on the"), 1);
    EXPECT_EQ(CountContaining(History(Client(0)), " a été déconnecté."), 1);
    EXPECT_EQ(CountContaining(History(Client(2)), " dropped cards on the"), 1);
    EXPECT_FALSE(bo.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue);  // he asked to leave
}

TEST_F(SessionTest, TheHostsOwnCommandRunsInsideTheCallAClientsWhenItArrives) {
    SceneManager& host = room.Host().Manager();
    const NetId boardId = host.GetBoard()->GetNetId();
    Own(room.Host()).CmdAddCardToBoard(host.GetDeck()->GetTopCard()->GetNetId(), boardId, {1, 1, 0});
    // Read with no settle in between: the host's command has already run when the call returns.
    EXPECT_EQ(host.GetBoard()->size.Get(), 1);
    ASSERT_TRUE(room.Settle());
    SceneManager& ana = Client(0).Manager();
    Own(Client(0)).CmdAddCardToBoard(ana.GetDeck()->GetTopCard()->GetNetId(), boardId, {2, 2, 0});
    // Ana's command is on its way but has not run, so the board still holds just the host's card.
    // It becomes 2 after the settle.
    EXPECT_EQ(host.GetBoard()->size.Get(), 1);
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(host.GetBoard()->size.Get(), 2);
}

TEST_F(SessionTest, ForgedCommandsChangeNothing) {
    PhoneScene& ana = Client(0);
    const NetId me = OwnHand(ana).GetNetId();
    const NetId bo = OwnHand(Client(1)).GetNetId();
    SceneManager& view = ana.Manager();
    // Gives Bo a real card first, so that the forged commands below have something of his to aim
    // at.
    Own(Client(1)).CmdAddCardToHand(view.GetDeck()->GetTopCard()->GetNetId(), bo, 0);
    ASSERT_TRUE(room.Settle());
    const NetId bosCard = room.Host().Manager().FindHand(bo)->firstCardId.Get();

    Commands forger = Own(ana);
    forger.CmdSetHandName("Mallory", bo);      // another player's hand
    forger.CmdSetHandColor("Pink", bo);
    forger.CmdInitGame();                      // setup belongs to the host
    forger.CmdInstantiateCard("classic_02", 0);
    forger.CmdSpawnMissingCards();
    forger.CmdSortDeck();
    forger.CmdAddCardToHand(bosCard, me, 0);   // a card in another player's hand
    forger.CmdFlipCard(bosCard);
    forger.CmdSetHandHoldingCard(me, bosCard, true);
    forger.CmdSetHandHoldingCard(bo, view.GetDeck()->GetTopCard()->GetNetId(), true);
    forger.CmdJoinHistory(bo);                 // history in another player's name
    // Built with Bo's hand id instead of through GetCommands, so the call goes out from Ana's
    // phone but names his object.
    Commands(ana.GetScene(), bo).CmdFlipDeck();  // through another player's object
    // Taken before the room runs, when none of the forged commands has reached the host yet, so
    // any line they caused would show as a difference.
    const auto before = History(room.Host()).size();
    ExpectSameTableEverywhere();
    Hand& victim = *room.Host().Manager().FindHand(bo);
    EXPECT_EQ(victim.name.Get(), "Bo");
    EXPECT_EQ(victim.color.Get(), "Green");
    EXPECT_EQ(victim.firstCardId.Get(), bosCard);
    // A forged card that got through would make this six.
    EXPECT_EQ(room.Host().GetWorld().All<Card>().size(), 5u);
    EXPECT_FALSE(HostCard(bosCard).isBeeingDragged.Get());
    EXPECT_EQ(History(room.Host()).size(), before);
    EXPECT_EQ(room.Host().Manager().GetDeck()->rotation.Get(), view.GetDeck()->rotation.Get());
}

TEST_F(SessionTest, NamesAreKeptAsPlainTextOfAtMost24Characters) {
    Commands commands = Own(Client(2));
    const NetId me = OwnHand(Client(2)).GetNetId();
    commands.CmdSetHandName("<color=#ff0000>Eve</color>\x01\n", me);
    ASSERT_TRUE(room.Settle());
    // The angle brackets and the two control characters are gone while the text between them
    // stays. That leaves 22 characters, under the limit, so nothing is cut here.
    EXPECT_EQ(room.Host().Manager().FindHand(me)->name.Get(), "color=#ff0000Eve/color");
    // These letters take two bytes each in UTF-8, so a limit counted in bytes would keep half as
    // many; the expected name shows that characters are counted.
    commands.CmdSetHandName("Ééééééééééééééééééééééééééé", me);
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(room.Host().Manager().FindHand(me)->name.Get(), "Éééééééééééééééééééééééé");
}

TEST(SessionLimitTest, AFullRoomTurnsTheNextPhoneAway) {
    // The host counts towards the limit: with 2, it and Ana fill the room and Late is one too
    // many.
    MultiPhoneHarness room(SmallTable(2));
    room.Join("Ana", "Red");
    ASSERT_TRUE(room.Settle());
    PhoneScene& late = room.Join("Late", "Pink");
    ASSERT_TRUE(room.RunUntil([&] { return late.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }));
    EXPECT_EQ(late.GetWorld().Count(), 0u);
    EXPECT_EQ(room.Host().Session().ConnectionCount(), 2);
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 2u);
}

TEST(SessionLimitTest, WhenTheHostStopsEveryClientLosesItsTable) {
    MultiPhoneHarness room(SmallTable());
    room.Join("Ana", "Red");
    room.Join("Bo", "Green");
    ASSERT_TRUE(room.Settle());
    room.Host().Session().Stop();
    // Each client finds out over its own connection, so the wait covers both before either table
    // is checked.
    ASSERT_TRUE(room.RunUntil([&] {
        return room.Client(0).GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue &&
               room.Client(1).GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue;
    }));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(room.Client(i).GetWorld().Count(), 0u);
        EXPECT_TRUE(History(room.Client(i)).empty());
        // LocalHand is called directly because OwnHand would dereference the null pointer expected
        // here.
        EXPECT_EQ(room.Client(i).Manager().LocalHand(), nullptr);
    }
}

}  // namespace
}  // namespace felt
