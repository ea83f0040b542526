// The sort of a player's own hand, over real TCP: the host orders the hand by suit then rank, and
// by rank then suit at the next press, the same chain reaches every phone, the other phones learn
// no face, and the history does not tell of it. The ranks of every fixed deck are checked apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CardRanks.h"
#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// Both jokers, the Ace, 2 and King of Clubs, the 2 of Diamonds and the Ace of Hearts.
MultiPhoneHarness::Options SevenCards() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    // From index 2 on the cards run in suits of 13: 16 - 2 = 14, which is one full suit and one
    // card more, so the 2 of Diamonds.
    for (int i : {0, 1, 2, 3, 14, 16, 28}) options.cardsCount[std::size_t(i)] = 1;
    return options;
}

class HandSortTest : public ::testing::Test {
  protected:
    // The order of joining fixes the numbers that Ann() and Bob() use. Settle is checked with
    // EXPECT because a fatal assertion cannot be used in a constructor.
    HandSortTest() : room(SevenCards()) {
        room.Join("Ann", "Red");
        room.Join("Bob", "Green", "French");
        EXPECT_TRUE(room.Settle());
    }

    PhoneScene& Ann() { return room.Client(0); }
    PhoneScene& Bob() { return room.Client(1); }
    SceneManager& Host() { return room.Host().Manager(); }
    NetId AnnHand() { return Ann().Manager().LocalHand()->GetNetId(); }

    NetId CardNamed(const std::string& name) {
        for (Card* card : Host().AllCards())
            if (card->name_en.Get() == name) return card->GetNetId();
        // A function that returns a value cannot use ASSERT, so a missing card is recorded as a
        // failure and id 0 is returned.
        ADD_FAILURE() << "no card " << name;
        return 0;
    }

    // The names of the hand's cards as the host knows them, first to last.
    std::vector<std::string> Names(const Hand& hand) {
        std::vector<std::string> names;
        // Ids are looked up on the host whichever phone the hand came from, since other phones may
        // not know the faces. Each id must exist there, as the result is not checked for null.
        for (NetId id : Chain(hand)) names.push_back(Host().FindCard(id)->name_en.Get());
        return names;
    }

    // The ids of the hand's cards in order. A place without a card is skipped, so the chain can be
    // shorter than the size; that is why the size is compared separately.
    static std::vector<NetId> Chain(const Hand& hand) {
        std::vector<NetId> ids;
        for (int i = 0; i < hand.size.Get(); ++i)
            if (const Card* card = hand.GetCard(i)) ids.push_back(card->GetNetId());
        return ids;
    }

    // The command goes out from the given phone, and the room settles before the caller looks at
    // any hand. Each further press switches to the other order.
    void Sort(PhoneScene& phone) {
        Commands::GetCommands(phone.GetScene())->CmdSortOwnHand();
        ASSERT_TRUE(room.Settle());
    }

    MultiPhoneHarness room;
};

TEST_F(HandSortTest, TheOwnHandGoesBySuitThenByRankAndEveryPhoneSeesTheSameChainWithoutTheFaces) {
    Commands host = *Commands::GetCommands(room.Host().GetScene());
    for (const char* name : {"King of Clubs", "Ace of Hearts", "Red Joker", "2 of Diamonds", "Ace of Clubs",
                             "Black Joker", "2 of Clubs"})
        host.CmdAddCardToHand(CardNamed(name), AnnHand(), 0);
    ASSERT_TRUE(room.Settle());
    // Taken after the deal has settled, so that only lines added by sorting could change the
    // count.
    const std::size_t historyBefore = Bob().GetScene().Get<HistoryManager>()->history.size();

    // Suit first, then rank first, then suit first again. The jokers lead both ways, which fits
    // suit 0 with ranks 0 and 1: by rank, the Red Joker ties with the aces at 1 and wins by its
    // lower suit.
    const std::vector<std::vector<std::string>> presses{
        {"Black Joker", "Red Joker", "Ace of Clubs", "2 of Clubs", "King of Clubs", "2 of Diamonds", "Ace of Hearts"},
        {"Black Joker", "Red Joker", "Ace of Clubs", "Ace of Hearts", "2 of Clubs", "2 of Diamonds", "King of Clubs"},
        {"Black Joker", "Red Joker", "Ace of Clubs", "2 of Clubs", "King of Clubs", "2 of Diamonds", "Ace of Hearts"},
    };
    for (std::size_t press = 0; press < presses.size(); ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        Sort(Ann());
        const Hand& onHost = *Host().FindHand(AnnHand());
        EXPECT_EQ(Names(onHost), presses[press]);
        for (PhoneScene* phone : room.AllPhones()) {
            const Hand& seen = *phone->Manager().FindHand(AnnHand());
            EXPECT_EQ(seen.size.Get(), 7);
            EXPECT_EQ(Chain(seen), Chain(onHost));
            EXPECT_EQ(room.Differences(*phone), std::vector<std::string>{});
        }
        // Ann sees her own faces; Bob sees none of them.
        for (NetId id : Chain(onHost)) {
            // Checked after each press, because a sort moves cards whose order depends on their
            // faces, and Bob may learn the new order only.
            EXPECT_TRUE(Ann().Manager().FindCard(id)->IdentityKnown());
            EXPECT_FALSE(Bob().Manager().FindCard(id)->IdentityKnown());
        }
    }
    EXPECT_EQ(Bob().GetScene().Get<HistoryManager>()->history.size(), historyBefore);
}

TEST_F(HandSortTest, APlayerSortsOnlyHisOwnHand) {
    Commands host = *Commands::GetCommands(room.Host().GetScene());
    const NetId bob = Bob().Manager().LocalHand()->GetNetId();
    host.CmdAddCardToHand(CardNamed("2 of Clubs"), AnnHand(), 0);
    host.CmdAddCardToHand(CardNamed("Ace of Clubs"), AnnHand(), 0);
    // Position 0 is the front, so adding the 2 again moves it before the Ace. Ann's hand is now
    // out of order, and a sort that reached it would show.
    host.CmdAddCardToHand(CardNamed("2 of Clubs"), AnnHand(), 0);
    host.CmdAddCardToHand(CardNamed("King of Clubs"), bob, 0);
    host.CmdAddCardToHand(CardNamed("Ace of Hearts"), bob, 0);
    ASSERT_TRUE(room.Settle());
    // Bob holds the Ace of Hearts before the King of Clubs. His first press goes by suit, so the
    // King comes first; by rank the Ace would have stayed in front.
    Sort(Bob());
    EXPECT_EQ(Names(*Host().FindHand(AnnHand())), (std::vector<std::string>{"2 of Clubs", "Ace of Clubs"}));
    EXPECT_EQ(Names(*Host().FindHand(bob)), (std::vector<std::string>{"King of Clubs", "Ace of Hearts"}));
}

TEST(CardRanksTest, EachFixedDeckGivesItsCardsTheirSuitAndRank) {
    struct Case {
        const char* deck;
        int index;
        int suit;
        int rank;
    };
    // The decks differ in what precedes the suits. In deck_1 two cards do, so 53 gives 51 = 3 * 13
    // + 12: suit 4, rank 13. In deck_2 it is one card, so 52 gives the same. In deck_4 suit 1 has
    // 21 cards and suit 2 starts at 22 with 14 ranks, so 35 is its last. An id that is no fixed
    // deck gets suit 0 and its index as rank, which keeps its cards in deck order.
    const std::vector<Case> cases{
        {"deck_1", 0, 0, 0},   {"deck_1", 1, 0, 1},   {"deck_1", 2, 1, 1},   {"deck_1", 14, 1, 13},
        {"deck_1", 15, 2, 1},  {"deck_1", 53, 4, 13}, {"deck_2", 0, 0, 0},   {"deck_2", 1, 1, 1},
        {"deck_2", 52, 4, 13}, {"deck_3", 2, 1, 1},   {"deck_3", 14, 1, 13}, {"deck_3", 53, 4, 13},
        {"deck_4", 0, 0, 0},   {"deck_4", 1, 1, 1},   {"deck_4", 21, 1, 21}, {"deck_4", 22, 2, 1},
        {"deck_4", 35, 2, 14}, {"deck_5", 77, 5, 14}, {"own_deck", 9, 0, 9},
    };
    for (const Case& c : cases) {
        const CardRanks::SuitRank got = CardRanks::Of(c.deck, c.index);
        EXPECT_EQ(got.suit, c.suit) << c.deck << " " << c.index;
        EXPECT_EQ(got.rank, c.rank) << c.deck << " " << c.index;
    }
}

}  // namespace
}  // namespace felt
