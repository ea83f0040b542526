/*
 * Drives the host's card commands on a fresh HostTable and checks the resulting order, links,
 * rotation and holder. Cards are named by letters, A being the first card, and Labels reads a
 * hand, deck or board back as such a string. Most scenarios finish by comparing HostViolations
 * with an empty list, so a broken link fails the test even when the visible order looks right. The
 * last test covers ids that name nothing or the wrong kind of object.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/Turns.h"
#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

int Index(char label) {
    return label - 'A';
}

// Deals the hand its cards from the deck, left to right.
void Deal(HostTable& t, const Hand& hand, const std::string& labels) {
    for (char label : labels) t.DealTo(hand, {Index(label)});
}

// A card lands just right of the one it is dropped on, so B on C and C on A both give ACB. The
// exception is a drop on the left neighbour: B on A makes the two change places, giving BAC.
TEST(CardMovesTest, DropsOnACardOfTheSameHand) {
    // The caller passes the position of the card under the finger, plus one.
    struct Case {
        char moved, onto;
        const char* expected;
    };
    for (const Case& c : {Case{'B', 'C', "ACB"}, Case{'C', 'A', "ACB"}, Case{'B', 'A', "BAC"}}) {
        HostTable t(3);
        Hand& hand = t.OwnHand();
        Deal(t, hand, "ABC");
        t.GetCommands().AddCardToHand(t.Id(Index(c.moved)), hand.GetNetId(),
                                      hand.GetIndexOf(t.Id(Index(c.onto))) + 1);
        EXPECT_EQ(t.Labels(hand), c.expected) << c.moved << " on " << c.onto;
        // A move within one hand takes the card out and puts it back, so the count must end where
        // it began.
        EXPECT_EQ(hand.size.Get(), 3);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the violations.
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
    }
}

// The index names a gap in the hand as it stands before the move: 0 is left of the first card and
// 3 is right of the last card of ABC. Values outside that range are pulled to the nearest end.
TEST(CardMovesTest, GapsAtAndBeyondTheEndsOfAHand) {
    struct Case {
        const char* hand;
        char moved;  // from the deck when the hand does not hold it
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"ABC", 'A', 3, "BCA"},   // to the end of its own hand
        {"ABC", 'A', 0, "ABC"},   // to the left end of its own hand, where it already is
        {"A", 'A', 0, "A"},       // the only card, dropped at the left end again
        {"ABC", 'C', 7, "ABC"},   // beyond the end of its own hand
        {"ABC", 'B', -4, "BAC"},  // before the start
        {"ABC", 'D', 9, "ABCD"},  // from the deck, beyond the end
        {"ABC", 'D', 0, "DABC"}, {"ABC", 'D', 2, "ABDC"}, {"", 'D', 5, "D"},  // an empty hand has one gap
    };
    for (const Case& c : cases) {
        // Four cards, so that D is still in the deck after ABC has been dealt.
        HostTable t(4);
        Hand& hand = t.OwnHand();
        Deal(t, hand, c.hand);
        t.GetCommands().AddCardToHand(t.Id(Index(c.moved)), hand.GetNetId(), c.index);
        EXPECT_EQ(t.Labels(hand), c.expected) << c.hand << " + " << c.moved << " at " << c.index;
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{})
            << c.hand << " + " << c.moved << " at " << c.index;
    }
}

TEST(CardMovesTest, TakingTheTopOfTheDeckInBothFacings) {
    // The card expected on top and the two that stay, in link order from first to last.
    struct Case {
        bool facesShown;
        char top;
        const char* left;
    };
    // Setup leaves the deck showing backs, card A first and on top.
    for (const Case& c : {Case{false, 'A', "BC"}, Case{true, 'C', "AB"}}) {
        HostTable t(3);
        Deck& deck = t.GetDeck();
        // Flipping the deck does not relink it. The top simply becomes the last card, C, and
        // taking it leaves AB in the same order as before.
        if (c.facesShown) t.GetCommands().CmdFlipDeck();
        t.GetCommands().AddCardToHand(t.Id(Index(c.top)), t.OwnHand().GetNetId(), 0);
        EXPECT_EQ(t.Labels(deck), c.left);
        EXPECT_EQ(deck.firstCardId.Get(), t.Id(Index(c.left[0])));
        // The new ends must not point at the card that left: the first has no previous card and
        // the last has no next one.
        EXPECT_FALSE(t.CardAt(Index(c.left[0])).hasPrevCardId.Get());
        EXPECT_EQ(deck.lastCardId.Get(), t.Id(Index(c.left[1])));
        EXPECT_FALSE(t.CardAt(Index(c.left[1])).hasNextCardId.Get());
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
    }
}

// A lone card is both first and last, so removing it has to clear both ends of the deck in one
// move.
TEST(CardMovesTest, TakingTheOnlyCardEmptiesTheDeck) {
    HostTable t(1);
    t.GetCommands().AddCardToBoard(t.Id(0), t.GetBoard().GetNetId(), {1, 2, 0});
    const Deck& deck = t.GetDeck();
    EXPECT_EQ(deck.size.Get(), 0);
    EXPECT_FALSE(deck.hasFirstCardId.Get());
    EXPECT_FALSE(deck.hasLastCardId.Get());
    const Card& card = t.CardAt(0);
    EXPECT_FALSE(card.hasPrevCardId.Get());  // the board's only card
    EXPECT_FALSE(card.hasNextCardId.Get());
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

// Cards keep the side they show when they leave or enter the deck: a card in the deck shows the
// deck's side when its own turn is 0.
TEST(CardMovesTest, FacingConversionKeepsTheSideShown) {
    enum class Move { DeckToHand, DeckToBoard, HandToDeck };
    // Turns are in degrees, 0 or 180. ownTurn is the card's stored turn just before the move and
    // expectedTurn the one just after it.
    struct Case {
        Move move;
        float deckTurn, ownTurn, expectedTurn;
    };
    // In each row the expected turn is the deck's turn plus the card's own, modulo 360: 180 + 180
    // gives 0 and 0 + 180 gives 180. The same sum serves for leaving and for entering the deck.
    const Case cases[] = {
        {Move::DeckToHand, 180, 0, 180}, {Move::DeckToHand, 180, 180, 0},  {Move::DeckToHand, 0, 0, 0},
        {Move::DeckToHand, 0, 180, 180}, {Move::DeckToBoard, 180, 0, 180}, {Move::DeckToBoard, 180, 180, 0},
        {Move::HandToDeck, 180, 180, 0}, {Move::HandToDeck, 180, 0, 180},  {Move::HandToDeck, 0, 0, 0},
        {Move::HandToDeck, 0, 180, 180},
    };
    for (const Case& c : cases) {
        HostTable t(2);
        HostCommands& commands = t.GetCommands();
        const NetId card = t.Id(0);
        Hand& hand = t.OwnHand();
        // Must come before the flips, because leaving the deck can itself change the card's turn.
        // The next two lines then set the turns the case asks for, flipping only what differs.
        if (c.move == Move::HandToDeck) commands.AddCardToHand(card, hand.GetNetId(), 0);
        if (Turns::Vertical(t.CardAt(0).rotation.Get()) != c.ownTurn) commands.CmdFlipCard(card);
        if (Turns::Vertical(t.GetDeck().rotation.Get()) != c.deckTurn) commands.CmdFlipDeck();
        // Recorded after the setup and before the move, so the final check compares the sides
        // shown across the move alone.
        const bool back = t.ShowsBack(t.CardAt(0));
        if (c.move == Move::DeckToHand) commands.AddCardToHand(card, hand.GetNetId(), 0);
        if (c.move == Move::DeckToBoard) commands.AddCardToBoard(card, t.GetBoard().GetNetId(), {0, 0, 0});
        if (c.move == Move::HandToDeck) commands.AddCardToDeck(card, t.GetDeck().GetNetId());
        const std::string what = "move " + std::to_string(int(c.move)) + ", deck " +
                                 std::to_string(c.deckTurn) + ", own " + std::to_string(c.ownTurn);
        EXPECT_EQ(Turns::Vertical(t.CardAt(0).rotation.Get()), c.expectedTurn) << what;
        EXPECT_EQ(t.ShowsBack(t.CardAt(0)), back) << what;
    }
}

// A card seen from behind turns the other way for the same angle about z, so 30 is stored as 360 -
// 30 = 330. This depends on the side shown, not on where the card came from.
TEST(CardMovesTest, ABoardAngleIsNegatedForACardThatShowsItsBack) {
    enum class From { FaceInHand, BackInHand, DeckShowingBacks, DeckShowingFaces };
    struct Case {
        From from;
        float expectedAngle;
    };
    const Case cases[] = {{From::FaceInHand, 30},
                          {From::BackInHand, 330},
                          {From::DeckShowingBacks, 330},
                          {From::DeckShowingFaces, 30}};
    for (const Case& c : cases) {
        HostTable t(2);
        HostCommands& commands = t.GetCommands();
        const NetId card = t.Id(1);
        if (c.from == From::DeckShowingFaces) commands.CmdFlipDeck();
        if (c.from == From::FaceInHand || c.from == From::BackInHand) {
            commands.AddCardToHand(card, t.OwnHand().GetNetId(), 0);  // out of a deck showing backs
            if (c.from == From::FaceInHand) commands.CmdFlipCard(card);
        }
        t.Settle();  // the side the player sees is the one on screen
        // The third component is the angle and not a height, which is why the stored position ends
        // in 0.
        commands.AddCardToBoard(card, t.GetBoard().GetNetId(), {3, -4, 30});
        const Card& placed = t.CardAt(1);
        EXPECT_EQ(Turns::AboutZ(placed.rotation.Get()), c.expectedAngle) << int(c.from);
        EXPECT_EQ(placed.position.Get(), (Vec3{3, -4, 0}));
        EXPECT_EQ(t.GetBoard().firstCardId.Get(), card);
    }
}

TEST(CardMovesTest, APlacedBoardCardComesToTheFront) {
    HostTable t(3);
    HostCommands& commands = t.GetCommands();
    const NetId board = t.GetBoard().GetNetId();
    for (int i : {0, 1, 2}) commands.AddCardToBoard(t.Id(i), board, {float(i), 0, 0});
    EXPECT_EQ(t.Labels(t.GetBoard()), "CBA");  // newest first
    // Card A is already on the board at the back. Placing it again moves it to the front and
    // leaves C and B in their order, so CBA becomes ACB.
    commands.AddCardToBoard(t.Id(0), board, {9, 9, 0});
    EXPECT_EQ(t.Labels(t.GetBoard()), "ACB");
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

TEST(CardMovesTest, TheFirstHolderKeepsTheCard) {
    HostTable t(2, 2);
    HostCommands& commands = t.GetCommands();
    const NetId first = t.OwnHand().GetNetId(), second = t.OtherHand(0).GetNetId();
    const NetId id = t.Id(0);
    const Card& card = t.CardAt(0);
    commands.CmdSetHandHoldingCard(first, id, true);
    // Neither the second hand's claim nor its release has an effect while the first hand holds the
    // card.
    commands.CmdSetHandHoldingCard(second, id, true);
    commands.CmdSetHandHoldingCard(second, id, false);
    EXPECT_TRUE(card.isBeeingDragged.Get());
    EXPECT_EQ(card.handDraggingIt.Get(), first);
    // Letting go keeps the last holder named.
    commands.CmdSetHandHoldingCard(first, id, false);
    EXPECT_FALSE(card.isBeeingDragged.Get());
    EXPECT_EQ(card.handDraggingIt.Get(), first);
    // The card still names the first hand here, yet the second may take it: the dragged flag
    // decides whether a card is free, not the remembered holder.
    commands.CmdSetHandHoldingCard(second, id, true);
    EXPECT_EQ(card.handDraggingIt.Get(), second);
    // A move lets go of the card.
    commands.AddCardToBoard(id, t.GetBoard().GetNetId(), {0, 0, 0});
    EXPECT_FALSE(card.isBeeingDragged.Get());
    EXPECT_EQ(card.handDraggingIt.Get(), second);
}

// A hold ends with the hand that made it. Otherwise a player leaving in mid-drag would lock the
// card for everyone else.
TEST(CardMovesTest, AHolderThatLeftKeepsNothing) {
    HostTable t(2, 2);
    HostCommands& commands = t.GetCommands();
    const NetId leaving = t.OtherHand(1).GetNetId();
    commands.CmdSetHandHoldingCard(leaving, t.Id(0), true);
    t.HostScene().GetWorld().Destroy(leaving);
    commands.CmdSetHandHoldingCard(t.OwnHand().GetNetId(), t.Id(0), true);
    EXPECT_EQ(t.CardAt(0).handDraggingIt.Get(), t.OwnHand().GetNetId());
}

// Card A starts in the deck, so a command that unlinked it before checking its target would leave
// a trace. Each id must therefore be checked before anything is changed.
TEST(CardMovesTest, IdsThatNameNothingChangeNothing) {
    HostTable t(3);
    HostCommands& commands = t.GetCommands();
    const NetId card = t.Id(0), hand = t.OwnHand().GetNetId();
    const NetId deck = t.GetDeck().GetNetId(), board = t.GetBoard().GetNetId();
    constexpr NetId kNothing = 9999;
    // Each entry spoils one argument, either with an id nobody has or with a real object of the
    // wrong kind.
    const std::function<void()> calls[] = {
        [&] { commands.AddCardToHand(kNothing, hand, 0); },
        [&] { commands.AddCardToHand(card, kNothing, 0); },
        [&] { commands.AddCardToHand(card, board, 0); },  // not a hand
        [&] { commands.AddCardToDeck(kNothing, deck); },
        [&] { commands.AddCardToDeck(card, board); },  // not the deck
        [&] {
            commands.AddCardToBoard(kNothing, board, {0, 0, 0});
        },
        [&] {
            commands.AddCardToBoard(card, kNothing, {0, 0, 0});
        },
        [&] { commands.CmdSetHandHoldingCard(hand, kNothing, true); },
        [&] { commands.CmdSetHandHoldingCard(kNothing, card, true); },
        [&] { commands.CmdFlipCard(kNothing); },
        [&] { commands.AddCardToHand(deck, hand, 0); },  // not a card
    };
    World& world = t.HostScene().GetWorld();
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        // Clearing the marks first means that a mark found after the call was set by that call,
        // not by the table's setup or an earlier entry.
        for (NetId id : world.Ids()) world.FindObject(id)->ClearDirty();
        calls[i]();
        // Looks at every object in the world, not just those named in the call, so a change to a
        // neighbouring card or a container's count is caught too.
        for (NetId id : world.Ids())
            EXPECT_EQ(world.FindObject(id)->DirtyMask(), 0u) << "call " << i << ", object " << id;
    }
}

}  // namespace
}  // namespace felt
