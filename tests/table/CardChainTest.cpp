/*
 * Checks how a pile reads its linked cards: walking by index or id, picking the top card, layering
 * the drawing orders and taking a card in as its child. The chains are written by hand on the host
 * over one set of eight cards, and linking a card again simply moves it to another pile. Facing
 * and layering are worked out during updates, so those tests step frames or call the update
 * themselves before looking.
 */
#include <gtest/gtest.h>

#include "input/TouchManager.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

using test::TableFixture;

class ChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Matches the eight cards spawned below; the walk's bound and the expected drawing orders
        // are computed from this number.
        t.SetFullDeckSize(8);
        deck = &t.SpawnOnHost<Deck>();
        board = &t.SpawnOnHost<Board>();
        hand = &t.SpawnOnHost<Hand>(true);
        for (int i = 0; i < 8; ++i) cards.push_back(&t.SpawnOnHost<Card>());
    }
    // The end is left out: Cards(0, 3) gives cards 0, 1 and 2.
    std::vector<Card*> Cards(int from, int to) { return {cards.begin() + from, cards.begin() + to}; }
    // Steps until the deck container has finished any turn.
    void Settle() { t.StepBoth(0.05f, 20); }

    TableFixture t;
    Deck* deck = nullptr;
    Board* board = nullptr;
    Hand* hand = nullptr;
    std::vector<Card*> cards;
};

TEST_F(ChainTest, GetCardAndGetIndexOfWalkTheChain) {
    EXPECT_EQ(board->GetCard(0), nullptr);  // empty pile
    TableFixture::LinkBoard(*board, Cards(0, 3));
    TableFixture::LinkHand(*hand, Cards(3, 5));
    struct Case {
        int index;
        Card* expected;
    };
    // The two ends differ: an index past the last card gives null, a negative one gives the first
    // card.
    for (const Case& c : {Case{0, cards[0]}, Case{2, cards[2]}, Case{3, nullptr}, Case{-1, cards[0]}})
        EXPECT_EQ(board->GetCard(c.index), c.expected) << c.index;
    EXPECT_EQ(board->GetIndexOf(cards[1]->GetNetId()), 1);
    EXPECT_EQ(board->GetIndexOf(cards[4]->GetNetId()), 3);  // in another pile: the chain's length
    EXPECT_EQ(hand->GetIndexOf(cards[4]->GetNetId()), 1);
}

TEST_F(ChainTest, ADamagedChainEndsTheWalk) {
    TableFixture::LinkBoard(*board, Cards(0, 3));
    cards[2]->hasNextCardId.Set(true);
    cards[2]->nextCardId.Set(cards[0]->GetNetId());  // a loop
    // No card has the id sought, so the walk goes round 0, 1, 2, 0 and on until the limit of eight
    // stops it.
    EXPECT_EQ(board->GetIndexOf(9999), 8);  // bounded by the number of cards
    cards[2]->nextCardId.Set(4242);          // an id that names nothing
    // Cards 0, 1 and 2 are counted before the unknown id ends the walk.
    EXPECT_EQ(board->GetIndexOf(9999), 3);
}

TEST_F(ChainTest, TheDeckTopFollowsItsFacing) {
    TableFixture::LinkDeck(*deck, Cards(0, 5));
    Settle();
    EXPECT_FALSE(deck->IsFacingVerso());
    EXPECT_EQ(deck->GetTopCard(), cards[4]);  // faces shown: the last card on top
    deck->rotation.Set(Quat::Euler(0, 180, 0));
    Settle();
    EXPECT_TRUE(deck->IsFacingVerso());
    EXPECT_EQ(deck->GetTopCard(), cards[0]);  // turned over: the first card on top
}

TEST_F(ChainTest, ADeckCardTurnedAgainstAVersoDeckShowsItsFace) {
    TableFixture::LinkDeck(*deck, Cards(0, 2));
    deck->rotation.Set(Quat::Euler(0, 180, 0));
    // Two half turns cancel out: card 0 shows its face although the deck is turned over, while
    // card 1, not turned itself, shows its back.
    cards[0]->rotation.Set(Quat::Euler(0, 180, 0));
    Settle();
    EXPECT_TRUE(deck->IsFacingVerso());
    EXPECT_FALSE(cards[0]->IsFacingVerso());
    EXPECT_TRUE(cards[1]->IsFacingVerso());
    // On the board the card's own turn alone decides.
    TableFixture::LinkBoard(*board, {cards[0]});
    Settle();
    EXPECT_TRUE(cards[0]->IsFacingVerso());
}

TEST_F(ChainTest, DrawingOrdersLayerThePiles) {
    TableFixture::LinkDeck(*deck, Cards(0, 2));
    TableFixture::LinkBoard(*board, Cards(2, 4));
    TableFixture::LinkHand(*hand, Cards(4, 7));
    Settle();
    // With a full deck of 8 the deck's shadows lie at 16 and its faces at 17. The board stays
    // below, at 15 for its first card and 13 for the next, and the third hand card is above both
    // at 23.
    const int full = 8;
    EXPECT_EQ(cards[0]->face.sortingOrder, 2 * full + 1);
    EXPECT_EQ(cards[1]->shadow.sortingOrder, 2 * full);
    EXPECT_EQ(cards[1]->currentIndex, 1);
    EXPECT_EQ(cards[2]->face.sortingOrder, 2 * full - 1);  // newest board card on top
    EXPECT_EQ(cards[3]->back.sortingOrder, 2 * (full - 1) - 1);
    EXPECT_EQ(cards[3]->shadow.sortingOrder, 2 * (full - 1) - 2);
    EXPECT_EQ(cards[6]->face.sortingOrder, 2 * (full + 2) + 3);
    EXPECT_EQ(cards[6]->currentIndex, 2);
}

TEST_F(ChainTest, AHeldHandCardLiftsOnceTheTouchIsLong) {
    TableFixture::LinkHand(*hand, Cards(0, 3));
    cards[1]->isBeeingDragged.Set(true);
    FingerTracker& finger = t.host.Touch().finger1;
    finger.active = true;
    finger.time = 0.1f;
    hand->UpdateCardsIndex();
    // A short touch leaves the card in its place in the hand: index 1 gives 2 * 9 + 3 = 21.
    EXPECT_EQ(cards[1]->face.sortingOrder, 2 * (8 + 1) + 3);
    // Reaching the limit exactly already counts as a long touch. The card then leaves the hand's
    // layers for 1000 and 1001, and its neighbour stays at 19.
    finger.time = Constants::SHORT_TIME;
    hand->UpdateCardsIndex();
    EXPECT_EQ(cards[1]->face.sortingOrder, 1001);
    EXPECT_EQ(cards[1]->shadow.sortingOrder, 1000);
    EXPECT_EQ(cards[0]->face.sortingOrder, 2 * 8 + 3);
}

TEST_F(ChainTest, ACardGoesToItsPileAndAsksItToRefresh) {
    TableFixture::LinkBoard(*board, {cards[0]});
    cards[0]->position.Set({4, -2, 0});
    cards[0]->rotation.Set(Quat::Euler(0, 0, 30));
    // Reset so that the 1 expected below can come only from UpdateOwner.
    board->updateRequestCount = 0;
    cards[0]->UpdateOwner();
    EXPECT_EQ(cards[0]->transform.Parent(), &board->transform);
    EXPECT_EQ(board->updateRequestCount, 1);
    cards[0]->UpdateTargetPositionAndRotation();
    EXPECT_EQ(cards[0]->targetPosition, Vec3(4, -2, 0));
    EXPECT_NEAR(cards[0]->targetRotation.EulerAngles().z, 30, 1e-4);

    // Another player's hand hides the card here.
    Hand& other = t.SpawnOnHost<Hand>(false);
    TableFixture::LinkHand(other, {cards[1]});
    cards[1]->UpdateOwner();
    cards[1]->UpdateCardShadow();
    EXPECT_FALSE(cards[1]->face.enabled);
    EXPECT_FALSE(cards[1]->collider.enabled);
    EXPECT_FALSE(cards[1]->shadow.enabled);
}

}  // namespace
}  // namespace felt
