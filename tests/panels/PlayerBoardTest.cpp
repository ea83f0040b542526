// The player board of one phone: the list's size for the number of players, the list following
// players who join and leave, entries that show their own player, and the history panel that
// folds the list away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "history/HistoryManager.h"
#include "panels/PanelPictures.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "panels/PlayerListSize.h"
#include "platform/input/InputSource.h"
#include "platform/input/PhoneInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/TableFixture.h"
#include "table/ConnectionMark.h"

namespace felt {
namespace {

struct Board : test::TableFixture, ::testing::Test {
    PlayerBoard& board = *host.GetScene().Get<PlayerBoard>();

    Hand& Join(const std::string& name, const std::string& color, int cards = 0) {
        Hand& hand = SpawnOnHost<Hand>();
        hand.name.Set(name);
        hand.color.Set(color);
        hand.size.Set(cards);
        // As the join's broadcast does on every phone.
        host.Manager().SetAllHands(host.GetWorld().All<Hand>());
        return hand;
    }
    void Frame() { host.Step(FrameTime{1.0f / 60, 1.0f / 60, 0}); }
    std::vector<std::uint32_t> Shown() const {
        std::vector<std::uint32_t> ids;
        for (const PlayerBoardElement* element : board.displayedPlayers) ids.push_back(element->playerId);
        return ids;
    }
    static const std::string& Label(const PlayerBoardElement& element, std::size_t child) {
        return element.Owner().Child(child).Get<Text>()->text;
    }
};

// Entries are 30 units tall where the board's canvas has its full 720 units, 40 on a phone's
// screen, where 30 would be a 5.3 mm target.
TEST_F(Board, TheListGrowsWithThePlayersUpToItsVisibleHeightAndThenScrolls) {
    struct Case {
        int players;
        float content;
        float visible;
    };
    const Case wide[] = {{1, 32, 32}, {3, 92, 92}, {7, 212, 212}, {8, 242, 220}, {12, 362, 220}};
    host.GetScene().Get<CanvasSet>()->SetScreenSize(1600, 800, 160);
    int joined = 0;
    for (const Case& c : wide) {
        SCOPED_TRACE(c.players);
        for (; joined < c.players; ++joined) Join("P" + std::to_string(joined), "Blue");
        Frame();
        ASSERT_EQ(board.displayedPlayers.size(), std::size_t(c.players));
        EXPECT_FLOAT_EQ(board.PlayerList().Size().y, c.content);
        EXPECT_FLOAT_EQ(board.PlayerBoardScrollView().Size().y, c.visible);
        EXPECT_FLOAT_EQ(board.PlayerBoardScrollView().Size().x, PlayerListSize::WIDTH);
        EXPECT_EQ(board.PlayerCountLabel().text, std::to_string(c.players));
    }
    // Turned into an upright phone's screen, the entries shown grow, and the list with them.
    host.GetScene().Get<CanvasSet>()->SetScreenSize(1080, 2400, 420);
    Frame();
    for (const PlayerBoardElement* element : board.displayedPlayers) EXPECT_FLOAT_EQ(element->Owner().Size().y, 40);
    EXPECT_FLOAT_EQ(board.PlayerList().Size().y, 12 * 40 + 2);
    EXPECT_FLOAT_EQ(board.PlayerBoardScrollView().Size().y, 220);
    // The list hangs 10 units in and 80 below the top of the board, under its buttons.
    const RectTransform& panel = *board.PlayerBoardScrollView().Parent();
    EXPECT_FLOAT_EQ(board.PlayerBoardScrollView().Rect().x - panel.Rect().x, 10);
    EXPECT_FLOAT_EQ(panel.Rect().Top() - board.PlayerBoardScrollView().Rect().Top(), 80);
}

TEST_F(Board, EachEntryShowsItsPlayersNameAndCardsInThePlayersColour) {
    Join("Ann", "Red", 3);
    Hand& bob = Join("Bob", "Light blue", 0);
    Frame();
    ASSERT_EQ(board.displayedPlayers.size(), 2u);
    const PlayerBoardElement& first = *board.displayedPlayers[0];
    const PlayerBoardElement& second = *board.displayedPlayers[1];
    EXPECT_EQ(Label(first, 2), "Ann");
    EXPECT_EQ(Label(first, 3), "3");
    EXPECT_EQ(first.Owner().Child(2).Get<Text>()->style.color, *Color::ParseHtml("#e53f2e"));
    EXPECT_EQ(first.Owner().Child(3).Get<Text>()->style.color, *Color::ParseHtml("#e53f2e"));
    EXPECT_EQ(Label(second, 2), "Bob");
    // A hand whose name or cards change updates its own entry only.
    bob.name.Set("Bobby");
    bob.size.Set(4);
    EXPECT_EQ(Label(second, 2), "Bobby");
    EXPECT_EQ(Label(second, 3), "4");
    EXPECT_EQ(Label(first, 2), "Ann");
    EXPECT_EQ(Label(first, 3), "3");
    // A name too long for its place is cut with an ellipsis, clear of the card count.
    bob.name.Set(std::string(24, 'W'));
    const Text& name = *second.Owner().Child(2).Get<Text>();
    EXPECT_EQ(name.text.rfind("WWW", 0), 0u);
    EXPECT_EQ(name.text.substr(name.text.size() - 3), "\u2026");
    EXPECT_LE(name.PreferredWidth(), name.Owner().Rect().width);
    EXPECT_EQ(second.playerName, std::string(24, 'W'));
    bob.name.Set("Bob");
    EXPECT_EQ(Label(second, 2), "Bob");
    // Beside the score and the own entry's "you" tag, a numbered name still reads whole.
    const_cast<PlayerBoardElement&>(second).SetLocalPlayer(true);
    bob.name.Set("Player 12");
    EXPECT_EQ(Label(second, 2), "Player 12");
}

TEST_F(Board, ALeaveAndAJoinInOneFrameLeaveNoEntryForThePlayerWhoLeft) {
    Hand& ann = Join("Ann", "Red");
    Hand& bob = Join("Bob", "Blue");
    Frame();
    ASSERT_EQ(Shown(), (std::vector<std::uint32_t>{ann.GetNetId(), bob.GetNetId()}));
    const std::uint32_t gone = bob.GetNetId();
    host.GetWorld().Destroy(gone);
    Hand& cleo = Join("Cleo", "Green");
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{ann.GetNetId(), cleo.GetNetId()}));
    EXPECT_EQ(Label(*board.displayedPlayers[1], 2), "Cleo");
}

TEST_F(Board, ThePlayerUnderAPointIsTheOneWhoseEntryLiesThere) {
    Join("Ann", "Red");
    Hand& bob = Join("Bob", "Blue");
    Frame();
    const RectTransform& entry = board.displayedPlayers[1]->Owner();
    const Canvas& canvas = *entry.GetCanvas();
    const UiRect rect = entry.Rect();
    EXPECT_EQ(board.PlayerIdAt(canvas.CanvasToScreen({rect.x + 20, rect.y + rect.height / 2})),
              bob.GetNetId());
    const UiRect header = board.Parts().header->Rect();
    EXPECT_EQ(board.PlayerIdAt(canvas.CanvasToScreen({header.x + 1, header.y + 1})), std::nullopt);
    board.OnClickHistoryButtonWithoutSound();
    EXPECT_EQ(board.PlayerIdAt(canvas.CanvasToScreen({rect.x + 20, rect.y + rect.height / 2})), std::nullopt);
}

TEST_F(Board, ThePicturesFollowTheInterfaceStyle) {
    Join("Ann", "Red");
    Frame();
    const auto classicRows = [this] {
        for (const PlayerBoardElement* element : board.displayedPlayers)
            EXPECT_EQ(element->Owner().Child(0).Get<Image>()->sprite,
                      PanelPictures::PathOf(PanelPictures::Kind::Entry, "Classic"));
    };
    host.Manager().cardSelection = "Classic";
    Frame();
    EXPECT_EQ(board.Parts().header->Get<Image>()->sprite,
              PanelPictures::PathOf(PanelPictures::Kind::Header, "Classic"));
    classicRows();
    Join("Bob", "Blue");  // made from the template
    Frame();
    classicRows();
}

TEST_F(Board, OnlyTheEntryOfThePlayerUnderTheCardIsHighlighted) {
    host.Manager().colorSelection = "Orange";
    Join("Ann", "Red");
    Hand& bob = Join("Bob", "Blue");
    Join("Cleo", "Green");
    Frame();
    board.HighlightPlayer(bob.GetNetId());
    std::vector<bool> lit;
    for (const PlayerBoardElement* element : board.displayedPlayers)
        lit.push_back(element->highlighted && element->Owner().Child(1).ActiveSelf());
    EXPECT_EQ(lit, (std::vector<bool>{false, true, false}));
    // In this phone's own player's colour: where his card would go.
    EXPECT_EQ(board.displayedPlayers[1]->Owner().Child(1).Get<Image>()->color,
              PlayerBoardElement::ColorOf(host.Manager().colorSelection));
    board.ClearHighlight();
    for (const PlayerBoardElement* element : board.displayedPlayers)
        EXPECT_FALSE(element->Owner().Child(1).ActiveSelf());
}

TEST_F(Board, OpeningTheHistoryFoldsTheListUntilItsButtonIsPressed) {
    Hand& ann = Join("Ann", "Red");
    Join("Bob", "Blue");
    Join("Cleo", "Green");
    HistoryManager& history = *host.GetScene().Get<HistoryManager>();
    for (int i = 0; i < 40; ++i) history.AddAction(history.Join(ann) + std::to_string(i));
    Frame();
    board.OnClickHistoryButton();
    EXPECT_TRUE(board.historyIsShowing);
    EXPECT_TRUE(board.HistoryScrollArea().ActiveSelf());
    EXPECT_FALSE(board.playerListIsShowing);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(board.displayedPlayers.empty());
    EXPECT_EQ(board.PlayerCountLabel().text, "3");
    // The whole log is there to scroll through, and the newest entries are in view.
    const RectTransform& text = board.HistoryScrollArea().Child(0).Child(0);
    EXPECT_EQ(text.Get<Text>()->text, history.historyText);
    EXPECT_GT(text.Size().y, board.HistoryScrollArea().Size().y);
    EXPECT_NEAR(board.HistoryScrollArea().Child(0).Get<ScrollRect>()->VerticalNormalizedPosition(), 0, 1e-4);
    // A move that arrives while the panel is open grows it at once.
    const float height = text.Size().y;
    history.AddAction(history.Leave(ann));
    EXPECT_GT(text.Size().y, height);
    board.OnClickPlayerBoardButton();
    Frame();
    EXPECT_FALSE(board.historyIsShowing);
    EXPECT_FALSE(board.HistoryScrollArea().ActiveSelf());
    EXPECT_EQ(board.displayedPlayers.size(), 3u);
}

TEST_F(Board, TheHistoryKeepsItsReadersPlaceWhileEntriesKeepComingInALiveGame) {
    Hand& ann = Join("Ann", "Red");
    HistoryManager& history = *host.GetScene().Get<HistoryManager>();
    // Frames as long and as uneven as a busy window's, with moves filed while the panel is shut.
    const float frames[] = {0.016f, 0.25f, 0.004f, 0.7f, 0.033f};
    auto play = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            history.AddAction(history.Join(ann) + std::to_string(i));
            const float dt = frames[std::size_t(i) % std::size(frames)];
            host.Step(FrameTime{dt, dt, 0});
        }
    };
    play(30);
    board.OnClickHistoryButton();
    const RectTransform& text = board.HistoryScrollArea().Child(0).Child(0);
    ScrollRect& view = *board.HistoryScrollArea().Child(0).Get<ScrollRect>();
    auto fitted = [&] { EXPECT_NEAR(text.Size().y, text.Get<Text>()->PreferredHeight(), 1e-3); };
    fitted();
    EXPECT_GT(view.ScrollRange(), 0);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);
    // A reader at the newest entry goes on seeing the newest one as the moves come in.
    play(7);
    fitted();
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);
    // A reader who went up stays on what he reads, and can still reach the bottom.
    view.SetScrollOffset(view.ScrollRange() / 3);
    const float reading = view.ScrollOffset();
    play(5);
    fitted();
    EXPECT_NEAR(view.ScrollOffset(), reading, 1e-3);
    view.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(view.ScrollOffset(), view.ScrollRange(), 1e-3);
}

// Input that stays the same from frame to frame: a mouse resting, or one finger held still.
struct HeldInput : InputSource {
    InputFrame frame;
    InputFrame Collect(float) override {
        InputFrame next = frame;
        for (Touch& touch : frame.touches) touch.phase = TouchPhase::Stationary;
        return next;
    }
};

TEST_F(Board, EachEntryMarksItsConnectionAndShowsTheRoundTripUnderAHoverOrALongPress) {
    Hand& ann = Join("Ann", "Red");
    Hand& bob = Join("Bob", "Blue");
    ann.roundTripMs.Set(42);
    bob.roundTripMs.Set(480);
    bob.connectionMark.Set(std::uint32_t(ConnectionMark::Kind::Slow));
    Frame();
    const auto dot = [](const PlayerBoardElement& e) { return e.Owner().Child(4).Get<Text>()->style.color; };
    const PlayerBoardElement& annEntry = *board.displayedPlayers[0];
    const PlayerBoardElement& bobEntry = *board.displayedPlayers[1];
    EXPECT_NE(dot(annEntry), dot(bobEntry));
    EXPECT_FALSE(annEntry.Owner().Child(5).ActiveSelf());

    const Canvas& canvas = *bobEntry.Owner().GetCanvas();
    const UiRect rect = bobEntry.Owner().Rect();
    const Vec2 onBob = canvas.CanvasToScreen({rect.x + 20, rect.y + rect.height / 2});
    HeldInput input;
    host.Input().SetSource(&input);
    input.frame.mouse.present = true;
    input.frame.mouse.position = onBob;
    Frame();
    EXPECT_TRUE(bobEntry.Owner().Child(5).ActiveSelf());
    EXPECT_FALSE(bobEntry.Owner().Child(2).ActiveSelf());  // the name makes room
    EXPECT_EQ(Label(bobEntry, 5), "480 ms");
    EXPECT_FALSE(annEntry.Owner().Child(5).ActiveSelf());

    // A finger must rest first: a touch on an entry may be the start of a drag.
    input.frame.mouse.present = false;
    input.frame.touches = {Touch{0, TouchPhase::Began, onBob, {}, 0, false}};
    Frame();
    EXPECT_FALSE(bobEntry.Owner().Child(5).ActiveSelf());
    for (int i = 0; i < int(PlayerBoard::LONG_PRESS_TIME * 60) + 2; ++i) Frame();
    EXPECT_TRUE(bobEntry.Owner().Child(5).ActiveSelf());

    // A player away shows faded and says so, in the phone's language.
    host.Manager().languageSelection = "French";
    bob.connectionMark.Set(std::uint32_t(ConnectionMark::Kind::Reconnecting));
    EXPECT_EQ(Label(bobEntry, 5), "Reconnexion…");
    EXPECT_LT(bobEntry.Owner().Child(2).Get<Text>()->style.color.a, 1);
    EXPECT_EQ(annEntry.Owner().Child(2).Get<Text>()->style.color.a, 1);
    host.Input().SetSource(nullptr);
}

}  // namespace
}  // namespace felt
