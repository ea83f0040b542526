// The drag feedback and the blur on one phone hosting its own table: the carried card's turn, tint,
// size and place, the target's place, and which layer each part of the table is in as the focus
// moves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "feedback/AddCard.h"
#include "feedback/BlurManager.h"
#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "input/TouchManager.h"
#include "platform/math/Angles.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SecondaryCamera.h"
#include "registry/SceneManager.h"
#include "panels/PlayerBoard.h"
#include "support/FingerPlay.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::FingerPlay;
using test::MultiPhoneHarness;
using BlurState = Constants::BlurState;

// Entries 2 to 5 of the 54 get one card each, the four cards that the fixture waits for.
MultiPhoneHarness::Options SmallTable() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 6; ++i) options.cardsCount[i] = 1;
    return options;
}

// One phone plays alone here, the host of its own table, and a scripted finger drives it. Tests
// look at its scene directly between frames, so the number of frames they run is part of what they
// check.
class FeedbackTest : public ::testing::Test {
  protected:
    FeedbackTest() : room(SmallTable()) {
        // The hand and the deck appear only once the table has started, and the deck may exist
        // before it is full. Waiting for its size of 4 keeps the tests from touching a table that
        // is still being dealt.
        EXPECT_TRUE(room.RunUntil([&] {
            const Deck* deck = Registry().GetDeck();
            return Registry().LocalHand() != nullptr && deck != nullptr && deck->size.Get() == 4;
        }));
        // Created after the wait and not in the initialiser list, so that the finger starts on a
        // finished table. Being declared after the room, it is also destroyed before it.
        play = std::make_unique<FingerPlay>(room, room.Host());
        Rest();
    }
    SceneManager& Registry() { return room.Host().Manager(); }
    Scene& GetScene() { return room.Host().GetScene(); }
    Shadow& GetShadow() { return *GetScene().Get<Shadow>(); }
    BlurManager& Blur() { return *GetScene().Get<BlurManager>(); }
    // Settling covers the state of the table; the 60 further frames let glides and other motion on
    // the screen run out, so that places read afterwards are final.
    void Rest() {
        ASSERT_TRUE(room.Settle());
        play->Frames(60);
    }

    MultiPhoneHarness room;
    std::unique_ptr<FingerPlay> play;
};

// The angle counts counterclockwise from straight up: a second finger above gives 0, to the left
// 90, down left 135 and to the right 270.
TEST_F(FeedbackTest, TheShadowTurnsFromTheFirstFingerToTheSecondAndKeepsItsTurnWhenTheyMeet) {
    struct Case {
        Vec3 second;
        float z;
    };
    for (const Case& c : {Case{{1, 0, 0}, 270}, Case{{0, 1, 0}, 0}, Case{{-1, 0, 0}, 90}, Case{{-1, -1, 0}, 135}}) {
        GetShadow().Rotate({0, 0, 0}, c.second);
        EXPECT_NEAR(GetShadow().Angle(), c.z, 1e-3) << c.second.x << "," << c.second.y;
        // Two fingers at the same point have no direction between them, so the previous angle must
        // stay. Otherwise the card would jump as the fingers meet.
        GetShadow().Rotate({2, 2, 0}, {2, 2, 0});
        EXPECT_NEAR(GetShadow().Angle(), c.z, 1e-3);
    }
}

TEST_F(FeedbackTest, TheShadowIsTintedWhileItOverlapsTheDeckAndHidesWithItsBoard) {
    Card& top = *Registry().GetDeck()->GetTopCard();
    const Vec3 deck = Registry().GetDeck()->transform.Position();
    play->Down(0, play->DeckOnScreen());
    play->Frame();
    // At 2.5 units beside the deck's centre the finger is off the deck, but the carried card still
    // reaches over it. That overlap is what sets the tint.
    play->MoveTo(0, play->ScreenOf(deck + Vec3{2.5f, 0, 0}));
    play->Frames(2);
    EXPECT_TRUE(GetShadow().IsShown());
    EXPECT_TRUE(GetShadow().collisionDetected);
    EXPECT_EQ(GetShadow().renderer.color, Constants::COLISION_COLOR);
    // The shadow shows the side that the top card shows, so dragging a card that lies face down
    // does not reveal it.
    EXPECT_EQ(GetShadow().renderer.texturePath, top.IsFacingVerso() ? top.back.texturePath : top.face.texturePath);
    play->MoveTo(0, play->BoardPoint(6, 3));
    play->Frames(2);
    EXPECT_FALSE(GetShadow().collisionDetected);
    EXPECT_EQ(GetShadow().renderer.color, Constants::NO_COLISION_COLOR);
    // While shown, the shadow hangs under the board's transform. On release it is detached, and
    // the null parent is checked below.
    EXPECT_EQ(GetShadow().renderer.transform.Parent(), &Registry().GetBoard()->transform);
    play->Up(0);
    play->Frame();
    EXPECT_FALSE(GetShadow().IsShown());
    EXPECT_EQ(GetShadow().renderer.transform.Parent(), nullptr);
}

// Over the deck a drop puts the card back on it, so the card that overlaps the deck is not shown
// refused there; it shrinks and rides above the finger, clear of the deck's outline, and glides
// back to its full size, centred on the finger, once the board is under the finger again.
TEST_F(FeedbackTest, OverAMarkTheCarriedCardShrinksAboveTheFingerAndIsNeverShownRefused) {
    // The renderer marks the place under the finger, while the carried sprite is the card drawn
    // for the player. The two coincide over the board and part over a mark.
    const Shadow& shadow = GetShadow();
    const Vec3 deck = Registry().GetDeck()->transform.Position();
    // OverMark runs from 0, over the board, to 1, fully over a mark. At 0 the carried card must
    // sit exactly on the renderer with its full board size, both before the glide and after the
    // return.
    const auto expectCentredAtFullSize = [&] {
        EXPECT_EQ(shadow.OverMark(), 0.0f);
        EXPECT_EQ(shadow.carried.size, Card::SizeOnBoard());
        EXPECT_NEAR(Vec3::Distance(shadow.carried.transform.Position(), shadow.renderer.transform.Position()), 0, 1e-4);
    };
    play->Down(0, play->DeckOnScreen());
    play->Frame();
    // Overlapping the deck with the finger still beside it: here the refusal tint is right, and
    // the card has not begun to shrink.
    play->MoveTo(0, play->ScreenOf(deck + Vec3{2.5f, 0, 0}));
    play->Frames(2);
    ASSERT_TRUE(shadow.collisionDetected);
    EXPECT_EQ(shadow.carried.color, Constants::COLISION_COLOR);
    expectCentredAtFullSize();

    play->MoveTo(0, play->DeckOnScreen());
    // After a single frame the value must lie strictly between 0 and 1, which proves that the card
    // glides and does not jump.
    play->Frame();
    EXPECT_GT(shadow.OverMark(), 0.0f);
    EXPECT_LT(shadow.OverMark(), 1.0f);
    // The glide time in seconds becomes frames at 60 per second, and one more makes up for the
    // rounding down. A glide of 0.25 would take 15 + 1 = 16 frames.
    play->Frames(int(Shadow::kGlideTime * 60) + 1);
    EXPECT_EQ(shadow.OverMark(), 1.0f);
    // The overlap is still detected, but the tint no longer follows it: over the mark the finger's
    // place decides, not the card's outline.
    EXPECT_TRUE(shadow.collisionDetected);
    EXPECT_EQ(shadow.carried.color, Constants::NO_COLISION_COLOR);
    EXPECT_EQ(shadow.carried.size, Card::SizeOnBoard() * Shadow::kOverMarkScale);
    // Its lower edge clears the finger, whatever its turn, and its cast shadow falls beneath it.
    const Vec3 finger = shadow.renderer.transform.Position();
    const Vec3 carried = shadow.carried.transform.Position();
    const float turn = shadow.Angle() * float(Angles::kRadPerDeg);
    const Vec2 size = shadow.carried.size;
    // Half the height of the box around the turned card. At 0 degrees that is size.y / 2, at 90
    // degrees size.x / 2, and in between both sides contribute. Subtracting it from the card's
    // centre gives the lower edge, whatever the angle.
    const float halfExtent = (std::abs(std::cos(turn)) * size.y + std::abs(std::sin(turn)) * size.x) / 2;
    EXPECT_NEAR(carried.x, finger.x, 1e-4);
    EXPECT_NEAR(carried.y - halfExtent - finger.y, Shadow::kRideGap, 1e-3);
    const Vec3 drop = shadow.drop.transform.Position();
    // The cast shadow lies to the right of the card and below it.
    EXPECT_GT(drop.x, carried.x);
    EXPECT_LT(drop.y, carried.y);
    EXPECT_EQ(shadow.Sprites().back(), &shadow.carried);

    play->MoveTo(0, play->BoardPoint(6, 3));
    // The way back glides as well, so it needs the same number of frames before the full size can
    // be expected.
    play->Frames(int(Shadow::kGlideTime * 60) + 1);
    EXPECT_FALSE(shadow.collisionDetected);
    expectCentredAtFullSize();
    play->Up(0);
    play->Frame();
    EXPECT_FALSE(shadow.carried.enabled);
    EXPECT_FALSE(shadow.drop.enabled);
}

TEST_F(FeedbackTest, TheTargetLiesExactlyOverTheHandCardUnderTheFinger) {
    // Two cards are dragged from the deck to the hand at the bottom of the screen. The rest after
    // each lets it arrive, so the next drag starts from a still table.
    for (int i = 0; i < 2; ++i) {
        play->Drag(play->DeckOnScreen(), FingerPlay::BottomBand());
        Rest();
    }
    Hand& hand = *Registry().LocalHand();
    Card& under = *hand.GetCard(1);
    play->Down(0, play->DeckOnScreen());
    play->Frame();
    // A third card is carried over card 1 of the hand without being dropped, which is when the
    // target has to show.
    play->MoveTo(0, play->ScreenOf(under));
    play->Frame();
    const Target& target = *GetScene().Get<Target>();
    ASSERT_TRUE(target.IsShown());
    // Sharing the card's parent makes the local scales below comparable and keeps the target on
    // the card when the hand moves.
    EXPECT_EQ(target.renderer.transform.Parent(), under.transform.Parent());
    EXPECT_LT(Vec3::Distance(target.renderer.transform.Position(), under.transform.Position()), 1e-4f);
    EXPECT_LT(Quat::Angle(target.renderer.transform.Rotation(), under.transform.Rotation()), 1e-2f);
    EXPECT_EQ(target.renderer.transform.localScale, under.transform.localScale);
    // One step above the card's face, so the target is drawn over the card it marks.
    EXPECT_EQ(target.renderer.sortingOrder, under.face.sortingOrder + 1);
    play->Up(0);
    play->Frame();
    EXPECT_FALSE(target.IsShown());
}

TEST_F(FeedbackTest, TheFocusFollowsTheHandTheDeckMenuAndTheHistory) {
    // One card goes to the hand first, so that hand, deck and board each have something whose
    // layer can be checked.
    play->Drag(play->DeckOnScreen(), FingerPlay::BottomBand());
    Rest();
    Card& inHand = *Registry().LocalHand()->GetCard(0);
    Card& inDeck = *Registry().GetDeck()->GetTopCard();
    const SecondaryCamera& secondary = *GetScene().Get<SecondaryCamera>();

    // Spreading the hand blurs board and deck once the finger has lifted.
    play->Down(0, play->ScreenOf(inHand));
    play->Frame();
    // Touching the card is not enough: the state changes only in the frame after the finger lifts.
    EXPECT_EQ(Blur().blurState, BlurState::NoBlur);
    play->Up(0);
    play->Frame();
    EXPECT_EQ(Blur().blurState, BlurState::BlurBoard);
    EXPECT_TRUE(secondary.enabled);
    // The background layer is the blurred one. A board tile, the deck's edge and a deck card stand
    // for the parts out of focus, while the card in the hand stays in the foreground.
    EXPECT_EQ(Registry().GetBoard()->tiles[0].layer, Constants::BACKGROUND_LAYER);
    EXPECT_EQ(Registry().GetDeck()->edge.layer, Constants::BACKGROUND_LAYER);
    EXPECT_EQ(inDeck.face.layer, Constants::BACKGROUND_LAYER);
    EXPECT_EQ(inHand.face.layer, Constants::FOREGROUND_LAYER);
    // A finger on the screen brings everything back into focus while it is down.
    play->Down(0, play->BoardPoint(5, 5));
    play->Frame();
    EXPECT_EQ(Blur().blurState, BlurState::NoBlur);
    EXPECT_FALSE(secondary.enabled);
    EXPECT_EQ(inDeck.face.layer, Constants::FOREGROUND_LAYER);
    play->Up(0);
    play->Frame();  // the tap on the board folded the hand

    // With the deck menu open the roles swap: the deck stays sharp and the hand goes to the
    // background.
    play->Tap(play->DeckOnScreen());
    play->Frame();
    EXPECT_EQ(Blur().blurState, BlurState::BlurAllButDeck);
    EXPECT_EQ(inDeck.face.layer, Constants::FOREGROUND_LAYER);
    EXPECT_EQ(inHand.face.layer, Constants::BACKGROUND_LAYER);
    // Opening the history closes the deck menu.
    play->Board().OnClickHistoryButtonWithoutSound();
    // The menu closes within the click itself, before any frame has run; the blur catches up in
    // the next frame.
    EXPECT_FALSE(GetScene().Get<DeckMenu>()->open);
    play->Frame();
    EXPECT_EQ(Blur().blurState, BlurState::BlurAll);
    EXPECT_EQ(inDeck.face.layer, Constants::BACKGROUND_LAYER);
    // The same button closes the history again, and with nothing open everything returns to the
    // foreground.
    play->Board().OnClickHistoryButtonWithoutSound();
    play->Frame();
    EXPECT_EQ(Blur().blurState, BlurState::NoBlur);
    EXPECT_EQ(inHand.face.layer, Constants::FOREGROUND_LAYER);
}

TEST_F(FeedbackTest, ACardThatChangesPileTakesTheFocusOfItsNewPlaceUnlessPostProcessingIsOff) {
    Card& card = *Registry().GetDeck()->GetTopCard();
    // The menu is opened directly and no frame runs in this test, so any change of layer comes
    // from FixCardBlur alone.
    GetScene().Get<DeckMenu>()->Show();
    Registry().postProcessingSelection = "Disabled";
    card.face.layer = Constants::FOREGROUND_LAYER;
    // Only the owner is set, without moving the card through a command. With the deck menu open, a
    // card of the board belongs in the background.
    card.ownerType.Set("board");
    // With post-processing off the layer must be left alone, even though the new owner would call
    // for the other one. The same call after switching it on moves both sides of the card.
    Blur().FixCardBlur(card);
    EXPECT_EQ(card.face.layer, Constants::FOREGROUND_LAYER);
    Registry().postProcessingSelection = "Enabled";
    Blur().FixCardBlur(card);
    EXPECT_EQ(card.face.layer, Constants::BACKGROUND_LAYER);
    EXPECT_EQ(card.back.layer, Constants::BACKGROUND_LAYER);
}

// The indicator's height is found in steps of kStep, and two checks pin it down. Its top is on the
// screen, at a viewport y of 0 or more, and one step lower it would be below the bottom edge.
TEST_F(FeedbackTest, TheHandIndicatorSitsAtTheLowestStepThatShowsItsTop) {
    const AddCard& indicator = *GetScene().Get<AddCard>();
    const Camera& camera = *GetScene().Get<Camera>();
    ASSERT_EQ(indicator.renderer.transform.Parent(), &Registry().LocalHand()->transform);
    const Vec3 top = indicator.renderer.transform.Position() + Constants::CALIBRATION_POINT_FOR_HAND_INDICATOR;
    EXPECT_GE(camera.WorldToViewportPoint(top).y, 0);
    EXPECT_LT(camera.WorldToViewportPoint(top - Vec3{0, AddCard::kStep, 0}).y, 0);
    EXPECT_EQ(indicator.renderer.color, Color::ParseHtml("#ffffff"));  // the host plays in white
}

TEST_F(FeedbackTest, TheDeckMenuSpeaksThePlayersLanguage) {
    DeckMenu& menu = *GetScene().Get<DeckMenu>();
    // The labels stand in the order shuffle, flip, reset, close. Both languages are set on the
    // same menu, one after the other, so the second pass also shows that the texts can be
    // replaced.
    for (const auto& [language, labels] :
         {std::pair{"French", std::array{"Mélanger", "Retourner", "Réinitialiser", "Fermer"}},
          std::pair{"English", std::array{"Shuffle", "Flip", "Reset", "Close"}}}) {
        menu.InitializeText(language);
        EXPECT_EQ(menu.shuffleButtonLabel->text, labels[0]);
        EXPECT_EQ(menu.flipButtonLabel->text, labels[1]);
        EXPECT_EQ(menu.resetButtonLabel->text, labels[2]);
        EXPECT_EQ(menu.closeButtonLabel->text, labels[3]);
        // Each label stays on one line inside its button, in either language.
        for (const Text* label :
             {menu.shuffleButtonLabel, menu.flipButtonLabel, menu.resetButtonLabel, menu.closeButtonLabel}) {
            EXPECT_LE(label->PreferredWidth(), label->Owner().Rect().width) << label->text;
            // Less than one and a half font sizes leaves room for a single line only. With a size
            // of 20 the limit is 30, and two lines would need about 40.
            EXPECT_LT(label->PreferredHeight(), 1.5f * label->style.fontSize) << label->text;
        }
    }
}

}  // namespace
}  // namespace felt
