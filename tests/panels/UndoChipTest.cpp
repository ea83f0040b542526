// The Undo chip on the demo table: the committed undo script drops the deck's top card on the board
// and takes it back with Ctrl+Z; the chip shows after the own move in the phone's language, goes
// with the undo and with a deck operation, and a refused undo puts its reason on the message strip.
#include <gtest/gtest.h>

#include <string>

#include "app/TableDemo.h"
#include "commands/Commands.h"
#include "feedback/DeckMenu.h"
#include "history/HistoryManager.h"
#include "panels/LogsManager.h"
#include "panels/UndoChip.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

void Play(TableDemo& demo, const std::string& name, const std::function<void(const std::string&)>& shot) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Load(std::string(FELT_INPUTS_DIR) + "/" + name, script, error)) << error;
    ScriptedInputSource source(script, 800);
    demo.Host().Input().SetSource(&source);
    for (ScriptRequest r = source.Next(); r != ScriptRequest::Done; r = source.Next()) {
        if (r == ScriptRequest::Frame) demo.Step(InputScript::kFrameTime);
        if (r == ScriptRequest::Shot) shot(source.ShotFile());
    }
    demo.Host().Input().SetSource(nullptr);
}

void Frames(TableDemo& demo, int n) {
    for (int i = 0; i < n; ++i) demo.Step(InputScript::kFrameTime);
}

TEST(UndoChipTest, TheDroppedCardIsTakenBackWithCtrlZAndTheChipGoesWithIt) {
    TableDemo demo(1600, 800);
    demo.Play();
    Scene& scene = demo.Host().GetScene();
    SceneManager& registry = demo.Host().Manager();
    const NetId card = registry.GetDeck()->GetTopCard()->GetNetId();
    const UndoChip& chip = *scene.Get<UndoChip>();
    // The demo's dealing is not the player's to take back.
    Frames(demo, 1);
    EXPECT_FALSE(chip.IsShown());
    int shots = 0;
    Play(demo, "undo.txt", [&](const std::string&) {
        ++shots;
        EXPECT_TRUE(registry.FindCard(card)->IsOwnedBy(Constants::Owner::board));
        EXPECT_TRUE(chip.IsShown());
        EXPECT_EQ(chip.Label().text, "Undo");
    });
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(registry.FindCard(card)->IsOwnedBy(Constants::Owner::deck));
    EXPECT_EQ(registry.GetDeck()->GetTopCard()->GetNetId(), card);
    EXPECT_FALSE(chip.IsShown());
    EXPECT_NE(scene.Get<HistoryManager>()->history.back().find("took back a move."), std::string::npos);
    EXPECT_FALSE(scene.Get<LogsManager>()->StripShown());
}

TEST(UndoChipTest, ARefusedUndoSaysSoOnTheStripAndDeckOperationsOfferNone) {
    TableDemo demo(1600, 800);
    demo.Play();
    Scene& scene = demo.Host().GetScene();
    SceneManager& registry = demo.Host().Manager();
    registry.languageSelection = "French";
    Commands host = *Commands::GetCommands(scene);
    Commands guest = *Commands::GetCommands(demo.Guest().GetScene());
    UndoChip& chip = *scene.Get<UndoChip>();

    const NetId card = registry.GetDeck()->GetTopCard()->GetNetId();
    host.CmdAddCardToBoard(card, registry.GetBoard()->GetNetId(), {-25, -25, 0});
    Frames(demo, 2);
    EXPECT_TRUE(chip.IsShown());
    EXPECT_EQ(chip.Label().text, "Annuler");
    // The guest's finger takes the card before the host's player taps Undo.
    guest.CmdSetHandHoldingCard(demo.Guest().Manager().LocalHand()->GetNetId(), card, true);
    Frames(demo, 30);
    chip.OnClick();
    Frames(demo, 30);
    EXPECT_FALSE(chip.IsShown());
    EXPECT_TRUE(registry.FindCard(card)->IsOwnedBy(Constants::Owner::board));
    EXPECT_TRUE(scene.Get<LogsManager>()->StripShown());
    EXPECT_EQ(scene.Get<LogsManager>()->log, "La carte a bougé depuis.");

    host.CmdAddCardToHand(registry.GetDeck()->GetTopCard()->GetNetId(), registry.LocalHand()->GetNetId(), 0);
    Frames(demo, 2);
    EXPECT_TRUE(chip.IsShown());
    host.CmdShuffleDeckHistory(registry.LocalHand()->GetNetId());
    host.CmdShuffleDeck();
    Frames(demo, 2);
    EXPECT_FALSE(chip.IsShown());
}

// The chip would stand over the deck menu's buttons: it steps aside while the menu is open, and the
// offer it stands for lasts.
TEST(UndoChipTest, TheChipStepsAsideWhileTheDeckMenuIsOpen) {
    TableDemo demo(1600, 800);
    demo.Play();
    Scene& scene = demo.Host().GetScene();
    SceneManager& registry = demo.Host().Manager();
    Commands host = *Commands::GetCommands(scene);
    const UndoChip& chip = *scene.Get<UndoChip>();
    host.CmdAddCardToBoard(registry.GetDeck()->GetTopCard()->GetNetId(), registry.GetBoard()->GetNetId(),
                           {-25, -25, 0});
    Frames(demo, 2);
    ASSERT_TRUE(chip.IsShown());
    scene.Get<DeckMenu>()->open = true;
    Frames(demo, 1);
    EXPECT_FALSE(chip.IsShown());
    scene.Get<DeckMenu>()->open = false;
    Frames(demo, 1);
    EXPECT_TRUE(chip.IsShown());
}

}  // namespace
}  // namespace felt
