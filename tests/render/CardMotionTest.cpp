/*
 * Runs a staged table frame by frame and checks where cards are placed, how they travel and which
 * sprites they show. Tests link cards into the deck, the board or a hand and change fields such as
 * position, rotation or holder. They then step by a fixed time to measure motion, or let the stage
 * settle to look at the resting state. Offsets towards the viewer are negative z throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "input/TouchManager.h"
#include "platform/math/Angles.h"
#include "platform/scene/Physics2D.h"
#include "render/TableStage.h"
#include "table/TableView.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

using test::TableFixture;
using test::TableStage;

// Degrees turned about the y axis; a card halfway between face and back is at 90.
float VerticalTurn(const Transform& t) {
    return t.localRotation.EulerAngles().y;
}

TEST(CardMotionTest, HandCardsSitAlongTheBottomInTheirLayout) {
    struct Case {
        int cards;
        bool extended;
        std::vector<float> x;  // of the first cards
    };
    // A closed hand starts at x -8.7 with cards 0.5 apart, or 4.875 / 12 = 0.40625 apart for
    // twelve, which puts the second at -8.29375. A spread hand is centred: twelve cards 1.625
    // apart have 11 gaps, 17.875 in all, so the first sits at -8.9375.
    const Case cases[] = {
        {4, false, {-8.7f, -8.2f, -7.7f, -7.2f}},
        {12, true, {-8.9375f, -7.3125f, -5.6875f}},  // 19.5 / 12 = 1.625 apart
        {10, true, {-9, -7, -5}},                    // up to 10 cards, 2 apart, centred
        {12, false, {-8.7f, -8.29375f}},             // 4.875 / 12 apart
    };
    for (const Case& c : cases) {
        // The stage holds twelve cards in each case, but only those linked below count for the
        // spacing.
        TableStage stage(12);
        TableFixture::LinkHand(*stage.own, stage.Cards(0, c.cards));
        stage.own->extended = c.extended;
        // One step is enough, since the checks read the place a card is heading for and not where
        // it has got to.
        stage.Step();
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            const Vec3 place = stage.cards[i]->GetCardPositionInHand();
            EXPECT_NEAR(place.x, c.x[i], 1e-4) << c.cards << " cards, card " << i;
            EXPECT_NEAR(place.y, stage.own->yCard, 1e-6);
            EXPECT_EQ(stage.cards[i]->targetPosition, place);
        }
    }
}

TEST(CardMotionTest, ACardLeavingTheDeckKeepsItsPlaceThenGlidesAndTurnsAtItsSpeeds) {
    TableStage stage(6);
    stage.deck->rotation.Set(Quat::Euler(0, 180, 0));  // backs shown
    TableFixture::LinkDeck(*stage.deck, stage.Cards(0, 6));
    stage.Settle();
    Card& card = *stage.cards[0];  // on top of a deck that shows backs
    // World values are kept because the card's parent changes below, after which its local ones
    // could not be compared.
    const Vec3 shownAt = card.transform.Position();
    const Quat shownAs = card.transform.Rotation();

    TableFixture::LinkDeck(*stage.deck, stage.Cards(1, 6));
    TableFixture::LinkBoard(*stage.board, {&card});
    card.position.Set({6, -2, 0});
    card.rotation.Set(Quat::Identity());  // lands face up
    // Moving to the new pile must keep the card's pose in the world, or it would jump on screen
    // before gliding. The result is true only if the pile is found.
    ASSERT_TRUE(card.UpdateOwner());
    EXPECT_EQ(card.transform.Parent(), &stage.board->transform);
    EXPECT_LT(Vec3::Distance(card.transform.Position(), shownAt), 1e-4f);
    EXPECT_LT(Quat::Angle(card.transform.Rotation(), shownAs), 0.01f);

    const float dt = 1.0f / 60;
    stage.Step(dt);
    // Speed times time holds only while the goal is farther off than one frame's travel; a nearer
    // goal would be reached early and the distance would fall short.
    EXPECT_NEAR(Vec3::Distance(card.transform.Position(), shownAt), Constants::CARD_MOVEMENT_SPEED * dt,
                1e-3);
    EXPECT_NEAR(Quat::Angle(card.transform.Rotation(), shownAs), Constants::CARD_ROTATION_SPEED * dt, 0.01);
    EXPECT_TRUE(card.isMoving);
    stage.Settle();
    EXPECT_EQ(card.transform.localPosition, Vec3(6, -2, 0));
    EXPECT_FALSE(card.isMoving);
    EXPECT_FALSE(card.IsFacingVerso());
}

TEST(CardMotionTest, ABoardCardRisesUpToThreeUnitsWhileItTurnsOver) {
    TableStage stage(2);
    TableFixture::LinkBoard(*stage.board, {stage.cards[0]});
    Card& card = *stage.cards[0];
    card.position.Set({1, 1, 0});
    stage.Settle();
    ASSERT_EQ(card.transform.localPosition.z, 0);

    card.rotation.Set(Quat::Euler(0, 180, 0));
    float highest = 0, turnWhenHighest = 0;
    // The half turn takes about 180 frames at a degree each, and the 400 frames leave the rest for
    // the card to come down again.
    for (int frame = 0; frame < 400; ++frame) {
        stage.Step(0.002f);  // a degree a frame
        const float rise = -card.transform.localPosition.z;
        // The strict comparison keeps the first frame at the peak, so the turn noted belongs to
        // the moment the card got highest.
        if (rise > highest) {
            highest = rise;
            turnWhenHighest = VerticalTurn(card.transform);
        }
    }
    EXPECT_NEAR(highest, Constants::ROTATING_CARD_SMALL_OFFSET, 0.05);
    // The peak belongs at the middle of the turn, when the card stands on edge; the small frame
    // step keeps the sampled angle close to it.
    EXPECT_NEAR(turnWhenHighest, 90, 3);
    EXPECT_EQ(card.transform.localPosition, Vec3(1, 1, 0));  // settled back on the table
    EXPECT_TRUE(card.IsFacingVerso());
}

TEST(CardMotionTest, DeckCardsSwayApartByIndexParityUntilTheShuffleEnds) {
    TableStage stage(4);
    TableFixture::LinkDeck(*stage.deck, stage.Cards(0, 4));
    stage.Settle();
    Card& even = *stage.cards[2];
    Card& odd = *stage.cards[1];
    // Setting the timer is all it takes to start the sway; each step then counts it down.
    stage.deck->shufflingTimer = Constants::SHUFFLING_TIME;
    const float dt = 0.01f;
    int checked = 0;
    while (stage.deck->shufflingTimer > 0) {
        stage.Step(dt);
        // The timer is read after the step. Once it has run out the blurred pictures are no longer
        // expected, so the loop leaves before checking them.
        const float timer = stage.deck->shufflingTimer;
        if (timer <= 0) break;
        EXPECT_EQ(even.face.texturePath, "BlurCards/Test/face2");
        EXPECT_EQ(odd.back.texturePath, "BlurCards/Test/back");
        const float sway = std::sin(timer * Constants::SHUFFLING_SPEED);
        // Near a zero of the sine both cards are close to the centre and their side says little,
        // so those frames are passed over, as are those with the timer above 0.9.
        if (timer > 0.9f || std::abs(sway) < 0.3f) continue;
        ++checked;
        EXPECT_NEAR(even.transform.localPosition.x, -odd.transform.localPosition.x, 1e-5);
        EXPECT_GT(odd.transform.localPosition.x * sway, 0) << timer;  // odd cards follow the sway
        // Faces shown: lifted towards the viewer.
        EXPECT_NEAR(odd.transform.localPosition.z, -Constants::SHUFFLING_HEIGHT - Constants::CARD_THICKNESS,
                    0.05);
    }
    // Without this count the test would also pass if every frame had been passed over.
    EXPECT_GT(checked, 20);
    EXPECT_EQ(stage.deck->shufflingTimer, 0);
    EXPECT_EQ(even.face.texturePath, "Cards/Test/face2");
    EXPECT_EQ(odd.back.texturePath, "Cards/Test/back");
    stage.Settle();
    // At rest each card is lifted by its index times the card thickness: one for card 1, two for
    // card 2.
    EXPECT_EQ(odd.transform.localPosition, Vec3(0, 0, -Constants::CARD_THICKNESS));
    EXPECT_EQ(even.transform.localPosition, Vec3(0, 0, -2 * Constants::CARD_THICKNESS));
}

TEST(CardMotionTest, TheHeldCardMarkerShowsWhoHoldsACard) {
    const Color red = *Color::ParseHtml("#e53f2e");
    const Color blue = *Color::ParseHtml(*Wordings::Translation("Blue", "Hexadecimal"));
    enum class Place { Board, OwnHand, OtherHand };
    struct Case {
        const char* what;
        Place place;
        // Holding and holder are separate: a card that was let go still names its last holder,
        // which gives the marker its colour while the card glides.
        bool held;
        bool byOwnPlayer;  // else by the other player
        bool moving;
        bool shown;
    };
    // On the board the marker shows while a card is held or still gliding. In a hand it shows only
    // while that hand's own player holds the card, and only on that player's phone.
    const Case cases[] = {
        {"dropped on the board, gliding", Place::Board, false, true, true, true},
        {"dropped on the board, at rest", Place::Board, false, true, false, false},
        {"held over the board by the other player", Place::Board, true, false, false, true},
        {"held in its holder's hand, on the holder's phone", Place::OwnHand, true, true, false, true},
        {"held in its holder's hand, on another phone", Place::OtherHand, true, false, false, false},
        {"held in a hand by someone else", Place::OwnHand, true, false, false, false},
        {"let go in a hand, gliding", Place::OwnHand, false, true, true, false},
    };
    for (const Case& c : cases) {
        TableStage stage(3);
        Card& card = *stage.cards[0];
        Hand& holder = c.byOwnPlayer ? *stage.own : *stage.other;
        if (c.place == Place::Board) TableFixture::LinkBoard(*stage.board, {&card});
        if (c.place == Place::OwnHand) TableFixture::LinkHand(*stage.own, {&card});
        if (c.place == Place::OtherHand) TableFixture::LinkHand(*stage.other, {&card});
        card.handDraggingIt.Set(holder.GetNetId());
        card.isBeeingDragged.Set(c.held);
        // Settling first makes each row start from rest. Rows that need motion then displace the
        // card, and one short step is too little to bring it back.
        stage.Settle();
        if (c.moving) {
            card.transform.localPosition = {-8, 5, 0};  // far from its place
            stage.Step(0.02f);
        }
        // Confirms that the row's setup took effect before the marker is judged by it.
        ASSERT_EQ(card.isMoving, c.moving) << c.what;
        EXPECT_EQ(card.marker.enabled, c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(card.marker.color, c.byOwnPlayer ? red : blue) << c.what;
        // One order above the face draws the marker over its own card.
        EXPECT_EQ(card.marker.sortingOrder, card.face.sortingOrder + 1) << c.what;
    }
}

// A card whose pile has not arrived on this phone yet waits: no re-attachment, no new place, and
// its shadow stays as it was, until the pile's own changes ask it to refresh again.
TEST(CardMotionTest, ARefreshWaitsForTheCardsPile) {
    TableStage stage(2);
    Card& card = *stage.cards[0];
    TableFixture::LinkBoard(*stage.board, {&card});
    card.position.Set({2, 2, 0});
    stage.Settle();
    card.ownerType.Set("hand");
    card.ownerId.Set(4242);  // no such hand here
    // The owner cannot be resolved during these steps, so the parent and target checked below must
    // still be those from the board.
    stage.Settle();
    EXPECT_EQ(card.transform.Parent(), &stage.board->transform);
    EXPECT_EQ(card.targetPosition, Vec3(2, 2, 0));
    EXPECT_TRUE(card.shadow.enabled);
    EXPECT_FALSE(card.UpdateOwner());
}

TEST(CardMotionTest, AnotherPlayersHandCardsAreNeitherDrawnNorTouchedHere) {
    TableStage stage(4);
    TableFixture::LinkHand(*stage.other, stage.Cards(0, 2));
    TableFixture::LinkHand(*stage.own, stage.Cards(2, 4));
    stage.Settle();
    std::vector<const SpriteRenderer*> sprites;
    TableView::CollectSprites(stage.t.host.GetWorld(), sprites);
    // Both conditions are needed: a collected sprite may be disabled, and an enabled one may have
    // been left out of the collection.
    const auto drawn = [&](const SpriteRenderer& s) {
        return s.enabled && std::find(sprites.begin(), sprites.end(), &s) != sprites.end();
    };
    std::vector<ColliderBody> bodies;
    TableView::CollectColliders(stage.t.host.GetWorld(), bodies);
    for (int i = 0; i < 4; ++i) {
        const Card& card = *stage.cards[i];
        const bool mine = i >= 2;
        // Either side counts as drawn, so the check does not depend on which way the card faces.
        EXPECT_EQ(drawn(card.face) || drawn(card.back), mine) << i;
        EXPECT_EQ(drawn(card.shadow), mine) << i;
        EXPECT_FALSE(drawn(card.marker)) << i;
        // Touching where the card is finds it only in the own hand.
        const Camera& camera = stage.MainCamera();
        // The ray goes through the card's own projected position, so a miss cannot come from poor
        // aim. Hits are matched by id and tag because neighbouring cards may lie under the same
        // point.
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(card.transform.Position()).XY());
        const auto hits = Physics2D::GetRayIntersectionAll(ray, bodies);
        const bool hit = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) {
            return h.objectId == card.GetNetId() && h.tag == TableView::kCardTag;
        });
        EXPECT_EQ(hit, mine) << i;
    }
    // A card in another player's hand gets no place along the bottom edge here, just the hand's
    // origin.
    EXPECT_EQ(stage.cards[0]->GetCardPositionInHand(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace felt
