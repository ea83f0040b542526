// One phone hosting its own table, played with fingers and with the mouse: the finger records
// through the phases of a touch, and the gestures whose outcome hangs on a detail (which finger,
// how long, where it lifts, what covers the table).
#include <gtest/gtest.h>

#include "feedback/AddCard.h"
#include "feedback/DeckMenu.h"
#include "feedback/ResetConfirmation.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "history/HistoryManager.h"
#include "input/ActionManager.h"
#include "input/FingerChecker.h"
#include "input/ScreenCovers.h"
#include "input/TouchManager.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "support/FingerPlay.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::FingerPlay;
using test::MultiPhoneHarness;

MultiPhoneHarness::Options SmallTable() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 8; ++i) options.cardsCount[i] = 1;
    return options;
}

class GestureEdgeTest : public ::testing::Test {
  protected:
    GestureEdgeTest() : room(SmallTable()) {
        EXPECT_TRUE(room.RunUntil([&] {
            const Deck* deck = Registry().GetDeck();
            return Registry().LocalHand() != nullptr && deck != nullptr && deck->size.Get() == 6;
        }));
        play = std::make_unique<FingerPlay>(room, room.Host());
        Rest();
    }

    SceneManager& Registry() { return room.Host().Manager(); }
    Scene& GetScene() { return room.Host().GetScene(); }
    TouchManager& Touch() { return room.Host().Touch(); }
    Hand& Own() { return *Registry().LocalHand(); }
    Deck& GetDeck() { return *Registry().GetDeck(); }
    const std::vector<std::string>& History() { return GetScene().Get<HistoryManager>()->history; }
    void Rest() {
        ASSERT_TRUE(room.Settle());
        play->Frames(60);
    }
    // The deck's top card, dragged onto the board at (x, y) and left to settle.
    Card& DealToBoard(float x, float y) {
        Card& card = *GetDeck().GetTopCard();
        play->Drag(play->DeckOnScreen(), play->BoardPoint(x, y));
        Rest();
        return card;
    }
    Card& DrawIntoHand() {
        Card& card = *GetDeck().GetTopCard();
        play->Drag(play->DeckOnScreen(), FingerPlay::BottomBand());
        Rest();
        return card;
    }

    MultiPhoneHarness room;
    std::unique_ptr<FingerPlay> play;
};

TEST_F(GestureEdgeTest, AThirdFingerIsNeverTrackedEvenAfterAnotherLifts) {
    play->Down(0, play->BoardPoint(2, 2));
    play->Down(1, play->BoardPoint(5, 2));
    play->Frame();
    play->Down(2, play->BoardPoint(-3, -1));
    play->Frame();
    play->Up(0);
    play->Frame();
    EXPECT_EQ(Touch().GetFingerCount(), 1);
    // The third finger's moves and lift reach no record.
    play->MoveTo(2, play->BoardPoint(-1, -1));
    play->Frame();
    EXPECT_EQ(Touch().GetFingerCount(), 1);
    EXPECT_NE(Touch().finger1.fingerId, 2);
    EXPECT_NE(Touch().finger2.fingerId, 2);
    play->Up(2);
    play->Up(1);
    play->Frame();
    EXPECT_EQ(Touch().GetFingerCount(), 0);
}

TEST_F(GestureEdgeTest, ACardLiftedOverTheOwnNameGoesFirstIntoTheOwnHand) {
    Card& earlier = DrawIntoHand();
    Card& top = *GetDeck().GetTopCard();
    const Vec2 name = play->NameOf(Own().GetNetId());
    play->Down(0, play->DeckOnScreen());
    play->Frame();
    play->MoveTo(0, name);
    play->Frame();
    // The board lies under the name, yet the finger is over the player's entry.
    EXPECT_EQ(Touch().finger1.endTargetType, "hand");
    EXPECT_EQ(Touch().finger1.endTargetId, Own().GetNetId());
    EXPECT_EQ(play->Highlighted(), Own().GetNetId());
    play->Up(0);
    play->Frame();
    EXPECT_EQ(play->Highlighted(), 0u);
    Rest();
    EXPECT_EQ(Own().GetIndexOf(top.GetNetId()), 0);
    EXPECT_EQ(Own().GetIndexOf(earlier.GetNetId()), 1);
    EXPECT_EQ(History().back(), GetScene().Get<HistoryManager>()->DeckToOtherHand(Own(), top, Own()));
}

TEST_F(GestureEdgeTest, ALongPressDoesNothingButHideTheFeedback) {
    Card& card = DealToBoard(3, 1);
    const bool showedBack = card.IsFacingVerso();
    const std::size_t entries = History().size();
    play->Down(0, play->ScreenOf(card));
    play->Frames(20);
    play->Up(0);
    play->Frame();
    Rest();
    EXPECT_EQ(card.IsFacingVerso(), showedBack);
    EXPECT_EQ(History().size(), entries);
    EXPECT_FALSE(card.isBeeingDragged.Get());
    EXPECT_FALSE(GetScene().Get<Shadow>()->IsShown());
    EXPECT_FALSE(GetScene().Get<AddCard>()->IsShown());
}

TEST_F(GestureEdgeTest, ATapOnTheFoldedHandOnlySpreadsItAndTheNextTapFlips) {
    Card& card = DrawIntoHand();
    const bool showedBack = card.IsFacingVerso();
    play->Tap(play->ScreenOf(card));
    Rest();
    EXPECT_TRUE(Own().extended);
    EXPECT_EQ(card.IsFacingVerso(), showedBack);
    play->Tap(play->ScreenOf(card));
    Rest();
    EXPECT_NE(card.IsFacingVerso(), showedBack);
    EXPECT_FALSE(card.isBeeingDragged.Get());
    // A tap on the board folds the hand again.
    play->Tap(play->BoardPoint(4, 3));
    EXPECT_FALSE(Own().extended);
}

TEST_F(GestureEdgeTest, ACardOfTheHandMovesBehindTheCardItIsDroppedOnOrFirstInTheBand) {
    const std::uint32_t c = DrawIntoHand().GetNetId(), b = DrawIntoHand().GetNetId(), a = DrawIntoHand().GetNetId();
    const auto order = [&] {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < Own().size.Get(); ++i) ids.push_back(Own().GetCard(i)->GetNetId());
        return ids;
    };
    ASSERT_EQ(order(), (std::vector<std::uint32_t>{a, b, c}));
    const auto screenOf = [&](std::uint32_t id) { return play->ScreenOf(*Registry().FindCard(id)); };
    // The folded hand's cards overlap, later ones on top: the first shows only its left edge.
    const auto leftEdgeOf = [&](std::uint32_t id) {
        return play->ScreenOf(Registry().FindCard(id)->transform.Position() + Vec3{-1.5f, 0, 0});
    };
    const std::size_t entries = History().size();

    // Lifted over itself, even in the bottom band, it stays.
    play->Drag(screenOf(c), screenOf(c) + Vec2{3, 2});
    Rest();
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{a, b, c}));
    // Dropped on another card of the hand, right behind it.
    // Held a moment over it: the card rising out of the hand passes over its neighbours first.
    play->Drag(leftEdgeOf(a), screenOf(c), 12, 6);
    Rest();
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{b, c, a}));
    // Dropped in the band away from the cards, first.
    play->Drag(screenOf(a), FingerPlay::BottomBand());
    Rest();
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{a, b, c}));
    // Moves within the own hand are not written in the history.
    EXPECT_EQ(History().size(), entries);
}

TEST_F(GestureEdgeTest, APinchZoomsWithinItsLimitsAndTwoFingersNeverPan) {
    const Vec3 before = Own().targetPosition;
    play->Down(0, play->BoardPoint(0, 0));
    play->Frame();
    play->Down(1, play->BoardPoint(1, 0));
    play->Frame();
    Vec2 first;
    for (int i = 0; i < 30; ++i) {
        first = play->BoardPoint(-0.3f * float(i), 0);
        play->MoveTo(1, play->BoardPoint(1.0f + 0.5f * float(i), 0));
        play->MoveTo(0, first);
        play->Frame();
        EXPECT_LE(Own().targetPosition.z, Constants::MAX_ZOOM);
    }
    EXPECT_EQ(Own().targetPosition.z, Constants::MAX_ZOOM);
    EXPECT_EQ(Own().targetPosition.x, before.x);
    EXPECT_EQ(Own().targetPosition.y, before.y);
    // Closer together than when the second came down: a pinch, repeated on every event.
    for (int i = 0; i < 100; ++i) {
        play->MoveTo(1, first + Vec2{2, 0});
        play->Frame();
        EXPECT_GE(Own().targetPosition.z, Constants::MIN_ZOOM);
    }
    EXPECT_EQ(Own().targetPosition.z, Constants::MIN_ZOOM);
    play->Up(1);
    play->Up(0);
    play->Frame();
}

TEST_F(GestureEdgeTest, ACoveredTableTracksNothingAndForgetsAFingerThatLiftedMeanwhile) {
    Card& card = DealToBoard(-2, -1);
    const Vec3 placed = card.position.Get();
    ScreenCovers& covers = *GetScene().Get<ScreenCovers>();
    play->Down(0, play->ScreenOf(card));
    play->Frame();
    play->MoveTo(0, play->BoardPoint(4, 2));
    play->Frame();
    covers.quitPopupShown = true;
    play->MoveTo(0, play->BoardPoint(6, 2));
    play->Frame();
    // Still down, still active, not moved on.
    EXPECT_TRUE(Touch().finger1.active);
    EXPECT_NE(Touch().finger1.endPosition.x, 6);
    play->Up(0);
    play->Frame();
    EXPECT_TRUE(Touch().finger1.active);
    covers.quitPopupShown = false;
    play->Frame();
    EXPECT_FALSE(Touch().finger1.active);
    Rest();
    // The drag was never released onto the board.
    EXPECT_EQ(card.position.Get(), placed);
    EXPECT_FALSE(card.isBeeingDragged.Get());
    EXPECT_FALSE(GetScene().Get<Shadow>()->IsShown());
}

TEST_F(GestureEdgeTest, TheDeckMenuOpensOnATapAndLetsHeldCardsGo) {
    DeckMenu& menu = *GetScene().Get<DeckMenu>();
    play->Down(0, play->DeckOnScreen());
    play->Frame();
    play->Up(0);
    play->Frame();
    EXPECT_TRUE(menu.open);
    EXPECT_EQ(Own().targetPosition.z, Constants::HAND_POSITION_ON_DECK_OPEN.z);
    // The open menu takes the table's touches.
    play->Tap(play->DeckOnScreen());
    EXPECT_TRUE(menu.open);
    menu.OnClickCloseButton();
    EXPECT_FALSE(menu.open);
}

TEST_F(GestureEdgeTest, TheMouseDragsACardTurnedByTheWheelAndZoomsWithIt) {
    Card& card = *GetDeck().GetTopCard();
    const Vec2 from = play->DeckOnScreen(), to = play->BoardPoint(4, -1);
    play->MouseFrame(from, true);
    for (int i = 1; i <= 10; ++i) play->MouseFrame(from + (to - from) * (float(i) / 10), true);
    play->MouseFrame(to, true, 2);  // two notches away: 30 degrees anticlockwise
    play->MouseFrame(to, true);
    play->MouseFrame(to, false);
    play->MouseFrame(to, false);
    Rest();
    EXPECT_TRUE(card.IsOwnedBy(Constants::Owner::board));
    EXPECT_NEAR(card.position.Get().x, 4, 0.05);
    EXPECT_NEAR(card.position.Get().y, -1, 0.05);
    const float turn = card.rotation.Get().EulerAngles().z;
    EXPECT_NEAR(card.IsFacingVerso() ? 360 - turn : turn, 30, 0.5);

    // Without a card the wheel zooms, within the pinch's limits.
    const float z = Own().targetPosition.z;
    play->MouseFrame(to, false, -3);
    EXPECT_EQ(Own().targetPosition.z, std::max(Constants::MIN_ZOOM, z - 3 * ActionManager::kWheelZoom));
    for (int i = 0; i < 30; ++i) play->MouseFrame(to, false, 1);
    EXPECT_EQ(Own().targetPosition.z, Constants::MAX_ZOOM);
}

TEST_F(GestureEdgeTest, TapsThatJitterStillFlipOpenTheMenuAndSpreadTheHandAtAnyDensity) {
    DeckMenu& menu = *GetScene().Get<DeckMenu>();
    for (const float dpi : {160.0f, 480.0f}) {
        SCOPED_TRACE(dpi);
        // Fitted again to a screen of that density.
        play.reset();
        play = std::make_unique<FingerPlay>(room, room.Host(), dpi);
        Rest();
        Card& card = DealToBoard(2, 1);
        const bool showedBack = card.IsFacingVerso();
        play->JitteredTap(play->ScreenOf(card), 3);
        Rest();
        EXPECT_NE(card.IsFacingVerso(), showedBack);

        play->JitteredTap(play->DeckOnScreen(), 3);
        EXPECT_TRUE(menu.open);
        menu.OnClickCloseButton();
        Rest();

        Card& held = DrawIntoHand();
        play->JitteredTap(play->ScreenOf(held), 3);
        EXPECT_TRUE(Own().extended);
        play->JitteredTap(play->BoardPoint(6, 4), 3);
        EXPECT_FALSE(Own().extended);
        Rest();
    }
    // Beyond the slop a touch is a drag: this one, 12 px on a 160 DPI screen, moves the card.
    play.reset();
    play = std::make_unique<FingerPlay>(room, room.Host());
    Rest();
    Card& card = DealToBoard(-3, 2);
    const bool showedBack = card.IsFacingVerso();
    const Vec2 at = play->ScreenOf(card);
    play->Drag(at, at + Vec2{12, 0}, 2);
    Rest();
    EXPECT_EQ(card.IsFacingVerso(), showedBack);
    EXPECT_GT(card.position.Get().x, -3);
}

TEST_F(GestureEdgeTest, ATapOnTheEmptyDecksPlaceOpensItsMenuSoThatTheGameCanBeReset) {
    while (GetDeck().hasFirstCardId.Get()) DrawIntoHand();
    DeckMenu& menu = *GetScene().Get<DeckMenu>();
    play->JitteredTap(play->DeckOnScreen(), 3);
    ASSERT_TRUE(menu.open);
    const RectTransform* reset = menu.ButtonLabelled("Reset");
    ASSERT_NE(reset, nullptr);
    play->Tap(FingerPlay::CenterOf(*reset));
    play->Tap(FingerPlay::CenterOf(*GetScene().Get<ResetConfirmation>()->ButtonLabelled("Yes")));
    Rest();
    EXPECT_EQ(GetDeck().size.Get(), 6);
}

}  // namespace
}  // namespace felt
