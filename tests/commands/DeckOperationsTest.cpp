/*
 * Drives a host-side table through flips, shuffles, resets and sorts, then checks card order,
 * visible sides and drag state. A test builds its own HostTable, acts through that table's
 * HostCommands and reads piles back as labels, in which cards 0 to 4 spell ABCDE. Settle lets the
 * on-screen pose catch up, so it comes before steps that depend on what is displayed. Scatter and
 * Describe serve the reset and sort tests: one makes a played table, the other turns a card into
 * text that can be compared across tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "commands/Turns.h"
#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

TEST(DeckOperationsTest, FlippingTheDeckBringsItsBottomCardUp) {
    HostTable t(5);
    Deck& deck = t.GetDeck();
    t.Settle();
    ASSERT_EQ(deck.GetTopCard(), &t.CardAt(0));  // setup: backs shown, card 0 on top
    // A flip changes only the deck's rotation. Going from 180 (backs shown) to 0 (faces shown)
    // leaves the chain as it is, but the top is now read from its other end: card 4 instead of
    // card 0.
    t.GetCommands().CmdFlipDeck();
    t.Settle();
    EXPECT_EQ(Turns::Vertical(deck.rotation.Get()), 0);
    EXPECT_EQ(deck.GetTopCard(), &t.CardAt(4));
    t.GetCommands().CmdFlipDeck();
    t.Settle();
    EXPECT_EQ(Turns::Vertical(deck.rotation.Get()), 180);
    EXPECT_EQ(deck.GetTopCard(), &t.CardAt(0));
    EXPECT_EQ(t.Labels(deck), "ABCDE");  // no card moved
}

TEST(DeckOperationsTest, AFlippedBoardCardChangesSideAndAngleAndComesToTheFront) {
    HostTable t(2);
    HostCommands& commands = t.GetCommands();
    const NetId board = t.GetBoard().GetNetId();
    commands.AddCardToHand(t.Id(0), t.OwnHand().GetNetId(), 0);
    // A card keeps its side when it moves to another pile, so the flip here decides that it
    // reaches the board face up.
    commands.CmdFlipCard(t.Id(0));  // shows its face in the hand
    commands.AddCardToBoard(t.Id(0), board, {2, 3, 20});
    // Dropped after card 0, card 1 lies in front and the board reads BA. The AB expected below can
    // therefore only come from the flip.
    commands.AddCardToBoard(t.Id(1), board, {0, 0, 0});
    struct Step {
        bool back;
        float angle;
    };
    // Turning a card over mirrors its angle about the vertical axis: 20 becomes 360 - 20 = 340,
    // and the second flip brings 340 back to 20. The position must survive both.
    for (const Step& expected : {Step{true, 340}, Step{false, 20}}) {
        t.Settle();  // the flip reads the side on screen
        commands.CmdFlipCard(t.Id(0));
        const Card& card = t.CardAt(0);
        EXPECT_EQ(t.ShowsBack(card), expected.back);
        EXPECT_EQ(Turns::AboutZ(card.rotation.Get()), expected.angle);
        EXPECT_EQ(card.position.Get(), (Vec3{2, 3, 0}));
        EXPECT_EQ(t.Labels(t.GetBoard()), "AB");
    }
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

TEST(DeckOperationsTest, AFlippedHandCardOnlyTurns) {
    HostTable t(3);
    t.DealTo(t.OwnHand(), {0, 1, 2});
    const float before = Turns::Vertical(t.CardAt(1).rotation.Get());
    // The middle card is flipped on purpose: if a hand card came to the front as a board card
    // does, the labels would read BAC.
    t.GetCommands().CmdFlipCard(t.Id(1));
    EXPECT_EQ(Turns::Vertical(t.CardAt(1).rotation.Get()), Turns::Other(before));
    EXPECT_EQ(t.Labels(t.OwnHand()), "ABC");
}

TEST(DeckOperationsTest, ShufflingATinyDeckKeepsItsCardsAndPlaysTheAnimation) {
    // With no card or one card there is nothing to permute, yet the command must still start the
    // animation and leave the chain sound.
    for (int cards : {0, 1}) {
        HostTable t(cards);
        t.GetCommands().CmdShuffleDeck();
        // Read without a Settle in between, because running the scene counts this timer down.
        EXPECT_EQ(t.GetDeck().shufflingTimer, Constants::SHUFFLING_TIME) << cards;
        EXPECT_EQ(t.Labels(t.GetDeck()), std::string(std::size_t(cards), 'A'));
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{}) << cards;
    }
}

TEST(DeckOperationsTest, AShuffleKeepsTheDeckSoundAndReleasesItsCards) {
    for (bool facesShown : {false, true}) {
        HostTable t(8);
        HostCommands& commands = t.GetCommands();
        if (facesShown) commands.CmdFlipDeck();
        commands.AddCardToBoard(t.Id(7), t.GetBoard().GetNetId(), {0, 0, 0});
        // Card 2 is held while it still lies in the deck, which gives the shuffle a drag flag and
        // a holder to clear.
        commands.CmdSetHandHoldingCard(t.OwnHand().GetNetId(), t.Id(2), true);
        commands.CmdShuffleDeck();
        // The order after a shuffle is random, so the labels are sorted and only the set of cards
        // is compared. H is absent because card 7 went to the board first.
        std::string sorted = t.Labels(t.GetDeck());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "ABCDEFG");
        EXPECT_EQ(t.GetDeck().size.Get(), 7);
        // A shuffle can move identities between objects, so the object that was held may now
        // answer to another index. Checking all seven finds a leftover hold wherever it ended up.
        for (int i = 0; i < 7; ++i) {
            EXPECT_FALSE(t.CardAt(i).isBeeingDragged.Get());
            EXPECT_EQ(t.CardAt(i).handDraggingIt.Get(), Constants::DEFAULT_UINT);
        }
        EXPECT_EQ(t.Labels(t.GetBoard()), "H");
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
    }
}

TEST(DeckOperationsTest, TheSameSeedGivesTheSameShuffle) {
    std::map<std::uint64_t, std::string> orders;
    // Seed 7 runs twice and seed 8 once. The second 7 fails to emplace and is compared with the
    // stored order; 8 gives the order that has to differ.
    for (std::uint64_t seed : {7u, 7u, 8u}) {
        HostTable t(10, 1, seed);
        t.GetCommands().CmdShuffleDeck();
        const std::string order = t.Labels(t.GetDeck());
        const auto [known, fresh] = orders.emplace(seed, order);
        if (!fresh) {
            EXPECT_EQ(order, known->second) << seed;
        }
    }
    EXPECT_NE(orders[7], orders[8]);
}

// Collects what each card is, apart from which object carries it. Joining the fields into one
// string exposes a half-moved identity, such as one card's name with another's image, and a
// multiset keeps duplicates countable.
std::multiset<std::string> Identities(HostTable& t) {
    std::multiset<std::string> identities;
    for (const Card* card : t.Registry().AllCards())
        identities.insert(card->cardDefinitionId.Get() + "/" + card->name_en.Get() + "/" + card->name_fr.Get() + "/" +
                          card->front_image_path.Get() + "/" + std::to_string(card->initialIndex.Get()));
    return identities;
}

// A shuffle and a reset move the identities among the card objects: no object keeps its card for
// long, every identity stays whole and once there, a face-up card in the deck stays face up, and
// a reset still sorts.
TEST(DeckOperationsTest, AShuffleAndAResetDealTheIdentitiesAfresh) {
    HostTable t(10);
    HostCommands& commands = t.GetCommands();
    // The definition id stands for the card in the checks below, which needs every card of this
    // table to have a different one.
    const std::string faceUp = t.CardAt(3).cardDefinitionId.Get();
    commands.AddCardToBoard(t.Id(3), t.GetBoard().GetNetId(), {0, 0, 0});
    commands.CmdFlipCard(t.Id(3));
    commands.AddCardToDeck(t.Id(3), t.GetDeck().GetNetId());  // face up in a deck that shows backs
    const std::multiset<std::string> identities = Identities(t);
    std::map<NetId, std::string> before;
    for (const Card* card : t.Registry().AllCards()) before[card->GetNetId()] = card->cardDefinitionId.Get();
    // Counts objects that carry the same card as before the first shuffle. Objects that kept their
    // cards would give 20 * 10 = 200. With the face-up card staying and nine others dealt at
    // random, about 2 per shuffle or 40 in all are expected, so the bound of 80 leaves room for
    // chance.
    int kept = 0;
    for (int i = 0; i < 20; ++i) {
        commands.CmdShuffleDeck();
        EXPECT_EQ(Identities(t), identities);
        for (const Card* card : t.Registry().AllCards()) {
            kept += before[card->GetNetId()] == card->cardDefinitionId.Get();
            // The comparison works both ways: the face-up identity must show its face, and every
            // other card must show its back.
            EXPECT_EQ(card->cardDefinitionId.Get() == faceUp, !t.ShowsBack(*card)) << card->GetNetId();
        }
    }
    // Nine face-down cards dealt among themselves keep theirs one time in nine; the face-up one always.
    EXPECT_LT(kept, 20 * 4);
    // Gathers the object that carries card 0 after each reset. The labels are sorted every time,
    // so only the ids can show that the identities moved.
    std::set<NetId> firsts;
    for (int i = 0; i < 10; ++i) {
        commands.CmdResetGame();
        EXPECT_EQ(t.Labels(t.GetDeck()), "ABCDEFGHIJ");
        EXPECT_EQ(Identities(t), identities);
        firsts.insert(t.Id(0));
    }
    EXPECT_GT(firsts.size(), 1u) << "the first card of the composition stays on one object";
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

// Spreads cards over the board and both hands, turned and held in every way, deck faces shown.
void Scatter(HostTable& t) {
    HostCommands& commands = t.GetCommands();
    const NetId board = t.GetBoard().GetNetId();
    // Shuffling first leaves the later sort a real order to restore, even among cards that stay in
    // the deck.
    commands.CmdShuffleDeck();
    commands.AddCardToBoard(t.Id(0), board, {1, 1, 45});
    commands.AddCardToBoard(t.Id(3), board, {-2, 1, 0});
    commands.CmdFlipCard(t.Id(3));
    t.DealTo(t.OwnHand(), {4, 1});
    t.DealTo(t.OtherHand(), {2});
    commands.CmdFlipCard(t.Id(1));
    commands.CmdSetHandHoldingCard(t.OtherHand().GetNetId(), t.Id(2), true);
    // The deck turns last, after the other cards have left it, so it changes only the sides of
    // those still inside.
    commands.CmdFlipDeck();
    // Ten steps make half a second, so three are 0.15 s and the shuffle animation is still running
    // when the caller's next command arrives.
    t.Settle(3);
}

// Everything a sorted deck fixes about a card; the id is left out so two tables compare.
std::string Describe(HostTable& t, const Card& card) {
    // The y angle tells which way the card is turned over and the z angle how it lies. Both are
    // printed with six decimals, so differences smaller than that do not count.
    const Vec3 turn = card.rotation.Get().EulerAngles();
    return card.ownerType.Get() + " turn " + std::to_string(turn.y) + "/" + std::to_string(turn.z) + " at " +
           std::to_string(card.position.Get().x) + "," + std::to_string(card.position.Get().y) +
           (card.isBeeingDragged.Get() ? " held" : "") +
           (card.handDraggingIt.Get() == Constants::DEFAULT_UINT ? "" : " marked") +
           (t.ShowsBack(card) ? " back" : " face");
}

TEST(DeckOperationsTest, AResetGivesTheTableThatSetupGave) {
    // Stays untouched after its setup and serves as the reference for the played table.
    HostTable fresh(6, 1);
    HostTable played(6, 1);
    Scatter(played);
    played.GetCommands().CmdResetGame();
    EXPECT_EQ(played.Labels(played.GetDeck()), "ABCDEF");
    EXPECT_EQ(played.GetDeck().rotation.Get(), fresh.GetDeck().rotation.Get());
    for (const Pile* pile :
         std::initializer_list<const Pile*>{&played.GetBoard(), &played.OwnHand(), &played.OtherHand()})
        EXPECT_EQ(played.Order(*pile), std::vector<int>{});
    // Cards are paired by index, not by id, because a reset may put a given card on another
    // object.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Describe(played, played.CardAt(i)), Describe(fresh, fresh.CardAt(i))) << i;
    EXPECT_EQ(played.HostViolations(), std::vector<std::string>{});
}

TEST(DeckOperationsTest, SortingADeckThatShowsBacksStillSortsIt) {
    HostTable t(6);
    Scatter(t);
    // Scatter leaves the faces shown, so this flip makes the sort start from a deck already at
    // 180. Only card 5 is in it; the other five have to be gathered from the board and both hands.
    t.GetCommands().CmdFlipDeck();  // backs shown again
    t.GetCommands().CmdSortDeck();
    EXPECT_EQ(t.Labels(t.GetDeck()), "ABCDEF");
    EXPECT_EQ(Turns::Vertical(t.GetDeck().rotation.Get()), 180);
    // Cards 1 and 3 were flipped outside the deck, so the sort has to even out single cards as
    // well as their order.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(t.ShowsBack(t.CardAt(i))) << i;
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

TEST(DeckOperationsTest, SortingSkipsAnIndexWithoutACard) {
    HostTable t(5);
    t.DealTo(t.OtherHand(), {2});
    // The player leaves and takes the card with him.
    World& world = t.HostScene().GetWorld();
    world.Destroy(t.Id(2));
    world.Destroy(t.OtherHand().GetNetId());
    t.GetCommands().CmdFlipDeck();
    t.GetCommands().CmdSortDeck();
    // The missing index 2 must not end the gathering: D and E still follow B.
    EXPECT_EQ(t.Labels(t.GetDeck()), "ABDE");
    EXPECT_EQ(Turns::Vertical(t.GetDeck().rotation.Get()), 180);
}

}  // namespace
}  // namespace felt
