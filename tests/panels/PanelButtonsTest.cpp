// The player board's buttons pressed with scripted pointers on a phone's screen: what each opens,
// the click heard on the pressing phone only, the highlight while pressed, and the quit popup
// that silences them. The demo's open-history script does what it says.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/TableDemo.h"
#include "audio/AudioManager.h"
#include "audio/ButtonHighlighter.h"
#include "input/ScreenCovers.h"
#include "panels/PlayerBoard.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/MultiPhoneHarness.h"
#include "table/Constants.h"

namespace felt {
namespace {

// The screen size given to the canvas set before a script is built. kHeight is also used to turn
// heights over in At and is handed to the script source, so these must agree or presses land off
// their buttons.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Makes a new recording device on each call, with every name in SOUND_NAMES given a length of 0.1.
// The function itself is also passed as the room's audio option, so a phone's plays can be counted
// apart from another's.
std::unique_ptr<AudioDevice> Recorder() {
    std::map<std::string, float, std::less<>> lengths;
    for (const std::string_view name : AudioManager::SOUND_NAMES) lengths.emplace(std::string(name), 0.1f);
    return std::make_unique<RecordingAudioDevice>(lengths);
}

// Adds up the plays named "click" in the device's whole record and resets nothing, so a test
// compares with zero or with a count taken earlier. A phone built without Recorder's kind of
// device makes the reference cast throw.
int Clicks(PhoneScene& phone) {
    int clicks = 0;
    for (const auto& played : dynamic_cast<RecordingAudioDevice&>(phone.Device()).Plays())
        clicks += played.name == "click";
    return clicks;
}

PlayerBoard& BoardOf(PhoneScene& phone) {
    return *phone.GetScene().Get<PlayerBoard>();
}

// "X Y" of the element's centre in script pixels (from the top left of the screen).
std::string At(const RectTransform& element) {
    const UiRect rect = element.Rect();
    const Vec2 screen =
        element.GetCanvas()->CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // Canvas heights grow upwards and script heights downwards, hence the subtraction: on the 600
    // pixel screen a centre at y 450 is written as 150. Fractions are cut to whole pixels.
    return std::to_string(int(screen.x)) + " " + std::to_string(int(float(kHeight) - screen.y));
}

// Plays `text` on `phone`, running `frame` for every frame the script asks for.
void Play(PhoneScene& phone, const std::string& text, const std::function<void()>& frame) {
    InputScript script;
    std::string error;
    // A failed parse leaves only this function; the calling test records the failure and carries
    // on without a frame having been run.
    ASSERT_TRUE(InputScriptParser::Parse(text, script, error)) << error;
    ScriptedInputSource source(script, kHeight);
    phone.Input().SetSource(&source);
    for (ScriptRequest r = source.Next(); r != ScriptRequest::Done; r = source.Next())
        if (r == ScriptRequest::Frame) frame();
    // The source lives on this function's stack, so the phone must let go of it before the return.
    phone.Input().SetSource(nullptr);
}

// The position is read when the text is built, not when it is played. Clicks joined into one
// script all use the layout from before the first of them.
std::string Click(const Button& button) {
    return "down " + At(button.Owner()) + "\nup\nwait 1\n";
}

struct OnePhone : ::testing::Test {
    OnePhone() : phone(PhoneOptions{{}, Recorder(), 7}) {
        phone.GetScene().Get<CanvasSet>()->SetScreenSize(kWidth, kHeight);
    }
    // Plays `text`; `after` looks at the phone after each frame.
    void Press(const std::string& text, const std::function<void()>& after = {}) {
        Play(phone, text, [&] {
            // The clock is a member, so it keeps rising from one Press to the next within a test.
            time += InputScript::kFrameTime;
            phone.Step({InputScript::kFrameTime, InputScript::kFrameTime, time});
            if (after) after();
        });
    }

    // Must stay the first member: the references below are bound from it, in order of declaration.
    PhoneScene phone;
    PlayerBoard& board = BoardOf(phone);
    ScreenCovers& popups = *phone.GetScene().Get<ScreenCovers>();
    const PlayerBoardParts& parts = board.Parts();
    double time = 0;
};

TEST_F(OnePhone, WhileTheQuitPopupIsUpTheBoardsButtonsDoNothingAndMakeNoSound) {
    popups.quitPopupShown = true;
    Press(Click(*parts.playerBoardButton) + Click(*parts.historyButton) + Click(*parts.qrCodeButton));
    // The list starts out shown, so a press that got through would have folded it.
    EXPECT_TRUE(board.playerListIsShowing);
    EXPECT_FALSE(board.historyIsShowing);
    EXPECT_FALSE(popups.qrCodePopupShown);
    EXPECT_EQ(Clicks(phone), 0);
    popups.quitPopupShown = false;
    Press(Click(*parts.qrCodeButton));
    EXPECT_TRUE(popups.qrCodePopupShown);
    Press(Click(*parts.qrCodeButton));
    EXPECT_FALSE(popups.qrCodePopupShown);
    Press(Click(*parts.playerBoardButton));
    EXPECT_FALSE(board.playerListIsShowing);
    // One click each for opening the share popup, closing it and folding the list; the three
    // presses under the quit popup added none.
    EXPECT_EQ(Clicks(phone), 3);
}

TEST_F(OnePhone, OpeningTheHistoryHidesTheSharePopupAndTheListButtonClosesIt) {
    popups.qrCodePopupShown = true;
    Press(Click(*parts.historyButton));
    EXPECT_TRUE(board.historyIsShowing);
    EXPECT_FALSE(popups.qrCodePopupShown);
    // While the history is open this button brings the list back instead of folding it.
    Press(Click(*parts.playerBoardButton));
    EXPECT_FALSE(board.historyIsShowing);
    EXPECT_TRUE(board.playerListIsShowing);
    EXPECT_FALSE(board.HistoryScrollArea().ActiveSelf());
}

// The names are the drop targets for giving a card: closing the history gives the list back as
// it was before the history opened, shown or folded.
TEST_F(OnePhone, ClosingTheHistoryGivesTheListBackAsItWas) {
    for (const bool listShown : {true, false}) {
        // Both rounds use the same phone. The first ends with the list shown, so the second
        // presses once to fold it before the history opens.
        if (board.playerListIsShowing != listShown) Press(Click(*parts.playerBoardButton));
        ASSERT_EQ(board.playerListIsShowing, listShown);
        // Counted before the history opens, because opening it empties the displayed players.
        const std::size_t entries = board.displayedPlayers.size();
        Press(Click(*parts.historyButton));
        ASSERT_TRUE(board.historyIsShowing);
        EXPECT_TRUE(board.displayedPlayers.empty());
        Press(Click(*parts.historyButton));
        EXPECT_FALSE(board.historyIsShowing);
        EXPECT_FALSE(board.HistoryScrollArea().ActiveSelf());
        EXPECT_EQ(board.playerListIsShowing, listShown) << "list shown before: " << listShown;
        EXPECT_EQ(board.displayedPlayers.size(), entries);
    }
}

TEST_F(OnePhone, AButtonIsHighlightedFromThePressToTheRelease) {
    const RectTransform& highlight = *parts.historyButton->Owner().Find(ButtonHighlighter::kHighlightName);
    EXPECT_EQ(highlight.Get<Image>()->color, Constants::BUTTON_HIGHLIGHT_COLOR);
    EXPECT_FALSE(highlight.ActiveSelf());
    std::vector<bool> lit, open;
    // The look after each frame gives three entries: two for the wait while pressed, one for the
    // wait after the release.
    Press("down " + At(parts.historyButton->Owner()) + "\nwait 2\nup\nwait 1\n", [&] {
        lit.push_back(highlight.ActiveSelf());
        open.push_back(board.historyIsShowing);
    });
    // Pressed for two frames; the release closes the highlight and opens the panel.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(open, (std::vector<bool>{false, false, true}));
}

TEST(PanelButtonsTest, AButtonsClickIsHeardOnThePhoneThatPressedItOnly) {
    test::MultiPhoneHarness::Options options;
    options.audio = Recorder;
    test::MultiPhoneHarness room(options);
    PhoneScene& guest = room.Join("Guest", "Red");
    ASSERT_TRUE(room.Settle());
    guest.GetScene().Get<CanvasSet>()->SetScreenSize(kWidth, kHeight);
    // The host may have clicked before this point, so its count is compared with this one and not
    // with zero.
    const int hostClicks = Clicks(room.Host());
    // Each script frame advances the whole room, not just the guest, so the host has its chance to
    // react.
    Play(guest, Click(*BoardOf(guest).Parts().historyButton), [&room] { room.Frame(); });
    // Ten further frames let anything the press sent arrive before the host is checked for
    // silence.
    for (int i = 0; i < 10; ++i) room.Frame();
    EXPECT_TRUE(BoardOf(guest).historyIsShowing);
    EXPECT_FALSE(BoardOf(room.Host()).historyIsShowing);
    EXPECT_EQ(Clicks(guest), 1);
    EXPECT_EQ(Clicks(room.Host()), hostClicks);
}

TEST(PanelButtonsTest, TheOpenHistoryScriptOpensTheDemoHostsHistory) {
    TableDemo demo(1600, 800);
    demo.Play();
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Load(FELT_INPUTS_DIR "/open-history.txt", script, error)) << error;
    // The height matches the demo's 800 pixel screen, not kHeight.
    ScriptedInputSource source(script, 800);
    demo.Host().Input().SetSource(&source);
    for (ScriptRequest r = source.Next(); r != ScriptRequest::Done; r = source.Next())
        if (r == ScriptRequest::Frame) demo.Step(InputScript::kFrameTime);
    demo.Host().Input().SetSource(nullptr);
    const PlayerBoard& board = BoardOf(demo.Host());
    EXPECT_TRUE(board.historyIsShowing);
    // The open history takes the place of the player list, as on a single phone.
    EXPECT_TRUE(board.displayedPlayers.empty());
    const std::string& shown = board.Parts().historyText->Get<Text>()->text;
    EXPECT_NE(shown.find("joined the game."), std::string::npos) << shown;
    // The script drives the host alone, and opening a panel there leaves the guest's board as it
    // was.
    EXPECT_FALSE(BoardOf(demo.Guest()).historyIsShowing);
}

}  // namespace
}  // namespace felt
