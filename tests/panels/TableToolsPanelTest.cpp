// The table tools' panel on a phone of a room over real TCP: the roller asks for the dice chosen
// (bounded to 1..6), the roll shows in the middle of the board until a tap takes it away, and the
// sort button shows once the own hand holds two cards and sends the sort; the die button stays
// clear of the quit button on every screen.
#include <gtest/gtest.h>

#include "app/FeltApp.h"
#include "catalogue/DeckBuilder.h"
#include "commands/Commands.h"
#include "commands/DiceTray.h"
#include "lifecycle/GameLifecycle.h"
#include "panels/TableToolsCanvas.h"
#include "panels/TableToolsPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "support/ShellPhones.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

TEST(TableToolsPanelTest, TheRollerAsksForTheChosenDiceAndTheRollShowsUntilATap) {
    MultiPhoneHarness room;
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    TableToolsPanel& tools = *ann.GetScene().Get<TableToolsPanel>();
    tools.OnClickDieButton();
    EXPECT_TRUE(tools.Parts().roller->ActiveSelf());
    for (int i = 0; i < 9; ++i) tools.ChangeDiceCount(+1);
    EXPECT_EQ(tools.diceCount, 6);
    tools.ChooseSides(20);
    tools.OnClickRollButton();
    EXPECT_FALSE(tools.Parts().roller->ActiveSelf());
    DiceTray& seen = *bob.GetScene().Get<DiceTray>();
    ASSERT_TRUE(room.RunUntil([&] { return seen.RollsSeen() == 1 && ann.GetScene().Get<DiceTray>()->RollsSeen() == 1; }));
    EXPECT_EQ(seen.Last()->sides, 20);
    EXPECT_EQ(seen.Last()->faces.size(), 6u);
    for (int face : seen.Last()->faces) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 20);
    }
    // On Ann's phone: shown while it tumbles and after, gone at a tap on it.
    room.Frame();
    EXPECT_TRUE(tools.Parts().diceView->ActiveSelf());
    for (int i = 0; i < 120; ++i) room.Frame();
    EXPECT_TRUE(tools.Parts().diceView->ActiveSelf());
    EXPECT_EQ(tools.Parts().faces[0]->text, std::to_string(seen.Last()->faces[0]));
    tools.Parts().diceView->Get<Button>()->onClick();
    room.Frame();
    EXPECT_FALSE(tools.Parts().diceView->ActiveSelf());
}

TEST(TableToolsPanelTest, TheSortButtonShowsForTwoCardsAndSortsTheOwnHand) {
    MultiPhoneHarness room;
    PhoneScene& ann = room.Join("Ann", "Red");
    ASSERT_TRUE(room.Settle());
    TableToolsPanel& tools = *ann.GetScene().Get<TableToolsPanel>();
    room.Frame();
    EXPECT_FALSE(tools.Parts().sortButton->Owner().ActiveSelf());
    Commands host = *Commands::GetCommands(room.Host().GetScene());
    const NetId hand = ann.Manager().LocalHand()->GetNetId();
    // The deck's top two cards: the first lower in the deck's order, so the hand starts unsorted.
    for (int i = 0; i < 2; ++i) host.CmdAddCardToHand(room.Host().Manager().GetDeck()->TopCardId(), hand, 0);
    ASSERT_TRUE(room.Settle());
    EXPECT_TRUE(tools.Parts().sortButton->Owner().ActiveSelf());
    const auto first = [&] { return room.Host().Manager().FindHand(hand)->GetCard(0)->initialIndex.Get(); };
    const int before = first();
    tools.OnClickSortButton();
    ASSERT_TRUE(room.Settle());
    EXPECT_NE(first(), before);
    EXPECT_LT(first(), room.Host().Manager().FindHand(hand)->GetCard(1)->initialIndex.Get());
}

UiRect OnScreen(const Canvas& canvas, const RectTransform& element) {
    const UiRect rect = element.Rect();
    const float scale = canvas.ScaleFactor();
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// Upright the player board's header leaves no room for the die beside the X (whose canvas is
// scaled otherwise): the die then stands under the X; elsewhere it stays beside the header.
TEST(TableToolsPanelTest, TheDieButtonKeepsClearOfTheQuitButtonOnEveryScreen) {
    test::ShellPhones phones({true});
    FeltApp& app = phones.Phone(0);
    phones.Run(2.5f);
    ASSERT_TRUE(app.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 2));
    ASSERT_TRUE(phones.RunUntil([&] { return app.Lifecycle().gameState == Constants::GameState::InGame; }));
    CanvasSet& canvases = *app.Phone().GetScene().Get<CanvasSet>();
    const struct {
        int width, height;
        float dpi;
        bool beside;
    } screens[] = {{1600, 800, 160, true}, {800, 400, 160, true}, {2400, 1080, 420, true},
                   {1080, 2400, 160, true}, {1080, 2400, 420, false}, {1080, 2400, 1000, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
                     std::to_string(int(screen.dpi)));
        app.View().FitScreen(screen.width, screen.height, screen.dpi);
        phones.Frame();
        const Canvas& game = *canvases.Find(GameLifecycle::kGameCanvas);
        const Canvas& tools = *canvases.Find(TableToolsCanvas::kName);
        ASSERT_TRUE(game.IsEnabled());
        const RectTransform& die = app.Phone().GetScene().Get<TableToolsPanel>()->Parts().dieButton->Owner();
        const UiRect dieRect = OnScreen(tools, die);
        const UiRect quitRect = OnScreen(game, *game.Root().Find(GameLifecycle::kQuitButton));
        EXPECT_TRUE(UiRect::Intersect(dieRect, quitRect).Empty());
        EXPECT_EQ(die.Rect() == TableToolsCanvas::DieBesideHeader(tools.Size()), screen.beside);
        EXPECT_GE(dieRect.x, 0);
        EXPECT_LE(dieRect.Right(), float(screen.width));
    }
}

}  // namespace
}  // namespace felt
