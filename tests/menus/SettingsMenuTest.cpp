// The settings menu as a player meets it: the defaults it shows, every step of a choice showing
// at once on every menu while the stored preferences wait for the first page to be left, the name
// cut and never left empty, the colour stepping round its list (and from a name outside it), the
// account and rate buttons; then the committed settings script, and a second phone on the same
// preferences file that comes up with the stored choices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/FeltApp.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/PlayMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "platform/math/Color.h"
#include "platform/services/RecordedLinks.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "services/GamesServiceManager.h"
#include "session/RoomUri.h"
#include "support/ScriptedInput.h"
#include "support/ShellPhones.h"
#include "ui/PlayerChoices.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

namespace fs = std::filesystem;

// One phone runs the whole shell, and the accessors look up its scene's components at each call,
// so the tests read live state. Most tests call the menu's click handlers directly, which needs no
// resting window. The others play taps, which reach a page only once its window has stopped
// sliding.
class SettingsMenuTest : public ::testing::Test {
  protected:
    // One frame is enough for the tests that call handlers. The two that play taps run another 2.5
    // seconds first, so that the main menu is at rest.
    void SetUp() override { phones.Frame(); }
    Scene& GetScene() { return phones.Phone(0).Phone().GetScene(); }
    SettingsMenu& Settings() { return *GetScene().Get<SettingsMenu>(); }
    SceneManager& Manager() { return phones.Phone(0).Phone().Manager(); }
    UIManager& Menus() { return *GetScene().Get<UIManager>(); }
    StoredPreferences& Preferences() { return *GetScene().Get<StoredPreferences>(); }

    // GoogleTest builds a new fixture for each test, so each one starts on its own phone, and its
    // expectations count from the defaults.
    test::ShellPhones phones{{true}};
};

TEST_F(SettingsMenuTest, WithNothingStoredTheMenuShowsTheDefaults) {
    EXPECT_EQ(Settings().languageSelection->text, "English");
    // The label shows a wording, not the stored name: the default style is "Golden" in the manager
    // and reads "Dark" here, while "Classic" reads as the light one.
    EXPECT_EQ(Settings().cardSelection->text, "Dark");
    EXPECT_EQ(Settings().boardSelection->text, "Red");
    EXPECT_EQ(Settings().colorSelection->text, "White");
    EXPECT_EQ(Settings().colorSelection->style.color, Color::White());
    EXPECT_EQ(Settings().postProcessingSelection->text, "Disabled");
    EXPECT_EQ(Settings().playerNameInputField->Text(), "Player");
    EXPECT_EQ(Settings().rateButtonLabel->text, Wordings::LEAVE_A_REVIEW);
    EXPECT_EQ(Menus().background[0].texturePath, "Boards/Red");
}

// The steps go from Red to Green, English to French and Golden to Classic. Pictures and labels
// must follow before anything is stored.
TEST_F(SettingsMenuTest, AChoiceShowsAtOnceAndIsStoredOnlyOnLeavingTheFirstPage) {
    Settings().OnClickNextBoardButton();
    Settings().OnClickNextLanguageButton();
    Settings().OnClickNextCardButton();
    EXPECT_EQ(Menus().background[0].texturePath, "Boards/Green");
    // The style and the language are both parts of the picture's path, so this one path shows that
    // both steps arrived.
    EXPECT_EQ(Menus().FindWindow(Constants::UIType::settings, 1)->renderer.texturePath,
              "UI/UI_Windows/Classic/French/settings_1");
    // The language is shown by its own name, "Français", while the manager and the preferences
    // hold "French".
    EXPECT_EQ(Settings().languageSelection->text, "Français");
    EXPECT_EQ(Settings().cardSelection->text, *Wordings::Translation(Wordings::LIGHT, "French"));
    EXPECT_EQ(Settings().boardSelection->text, *Wordings::Translation("Green", "French"));
    // The fallback "none" is no board's name, so getting it back proves that the key has not been
    // written yet.
    EXPECT_EQ(Preferences().GetString(PlayerChoices::kBoardSelection, "none"), "none");
    // The other menus' labels follow too: the play menu's back button.
    const RectTransform* back = GetScene().Get<CanvasSet>()->Find("PlayMenuCanvas")->Root().Find("Window/Page/BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Child(0).Get<Text>()->text, *Wordings::Translation(Wordings::BACK, "French"));

    // Leaving the first page is what writes the choices. They are read back from the preferences,
    // not from the manager, which already held them.
    Settings().OnClickBackButtonFromPage1();
    const PlayerChoices stored = PlayerChoices::Read(Preferences());
    EXPECT_EQ(stored.boardSelection, "Green");
    EXPECT_EQ(stored.languageSelection, "French");
    EXPECT_EQ(stored.cardSelection, "Classic");
    // Language and style wrap round: a second step forward is back where they started.
    Settings().OnClickNextLanguageButton();
    // The style goes back by the Previous button, from Classic to Golden. The ink test below steps
    // forward twice instead.
    Settings().OnClickPreviousCardButton();
    EXPECT_EQ(Settings().languageSelection->text, "English");
    EXPECT_EQ(Manager().cardSelection, "Golden");
}

// The pages' own buttons and row titles come from the message table and follow a language step.
TEST_F(SettingsMenuTest, ThePagesOwnTextsFollowTheLanguage) {
    // Each wording is both the English text and the key to its translations, so the one table
    // serves the checks before and after the language step.
    const struct {
        const char* canvas;
        const char* path;
        std::string_view wording;
    } labels[] = {
        {"PlayMenuCanvas", "Window/Page/NewGameButton/Label", Wordings::NEW_GAME},
        {"PlayMenuCanvas", "Window/Page/JoinGameButton/Label", Wordings::JOIN_A_GAME},
        {"SettingsMenuCanvas", "Window/Page/PlayerSettingsButton/Label", Wordings::PLAYER},
        {"SettingsMenuCanvas", "Window/Page/GameSettingsButton/Label", Wordings::GAME},
        {"PlayerSettingsMenuCanvas", "Window/Page/PlayerNameTitle", Wordings::NAME},
        {"PlayerSettingsMenuCanvas", "Window/Page/ColorTitle", Wordings::COLOUR},
        {"GameSettingsMenuCanvas", "Window/Page/LanguageTitle", Wordings::LANGUAGE},
        {"GameSettingsMenuCanvas", "Window/Page/CardTitle", Wordings::CARDS},
        {"GameSettingsMenuCanvas", "Window/Page/BoardTitle", Wordings::BOARD},
        {"GameSettingsMenuCanvas", "Window/Page/PostProcTitle", Wordings::EFFECTS},
    };
    // Each lookup is guarded, so a renamed canvas or element fails the comparison with its path in
    // the message and does not stop the run on a null pointer.
    const auto textOf = [&](const char* canvas, const char* path) -> std::string {
        const Canvas* found = GetScene().Get<CanvasSet>()->Find(canvas);
        const RectTransform* element = found ? found->Root().Find(path) : nullptr;
        const Text* text = element ? element->Get<Text>() : nullptr;
        return text ? text->text : std::string("(no text at ") + canvas + "/" + path + ")";
    };
    // Felt's own advertisements speak the language too.
    const auto adsSay = [&](const std::string& language) {
        // The bold name and the two spaces after it are the same in both languages. Only the words
        // that follow are looked up.
        EXPECT_EQ(textOf("AdBannerCanvas", "Banner/Text"),
                  "<b>Felt</b>  " + Wordings::TranslationOrEnglish(Wordings::HOUSE_AD_BANNER, language));
        EXPECT_EQ(textOf("AdCanvas", "Ad/Text"), Wordings::TranslationOrEnglish(Wordings::HOUSE_AD_TEXT, language));
    };
    for (const auto& label : labels) EXPECT_EQ(textOf(label.canvas, label.path), label.wording);
    adsSay("English");
    Settings().OnClickNextLanguageButton();
    // A wording with no French entry becomes "(none)", which no label shows, so the gap is
    // reported as a failed comparison.
    for (const auto& label : labels)
        EXPECT_EQ(textOf(label.canvas, label.path), Wordings::Translation(label.wording, "French").value_or("(none)"))
            << label.path;
    adsSay("French");
    // This text is written out in full because the checks above take their expected words from the
    // same table as the menus and could not notice a wrong entry.
    EXPECT_EQ(textOf("AdBannerCanvas", "Banner/Text"), "<b>Felt</b>  une table, tous les téléphones");
}

// The light style's pages, list rows and room entries are parchment: the lettering drawn on them
// turns dark, while buttons and panels keep their light lettering.
TEST_F(SettingsMenuTest, TheLabelsOnTheWindowPicturesTakeTheInkOfTheCardStyle) {
    const CanvasSet& canvases = *GetScene().Get<CanvasSet>();
    // A missing element gives null, which the first loop over the texts asserts before any colour
    // is read.
    auto label = [&](const char* canvas, const char* path) {
        const RectTransform* element = canvases.Find(canvas)->Root().Find(path);
        return element != nullptr ? element->Get<Text>() : nullptr;
    };
    // These four stand directly on the window pictures, so their ink has to change with the style.
    const Text* onPages[] = {label("MainMenuCanvas", "Window/Page/VersionLabel"),
                             label("TutorialMenuCanvas", "Window/Page/TutorialText"),
                             label("NewGameMenuCanvas", "Window/Page/RoomNameCaption"),
                             label("NewGameMenuCanvas", "Window/Page/PlayerLimitSelection")};
    const RectTransform* back = canvases.Find("TutorialMenuCanvas")->Root().Find("Window/Page/BackButton");
    ASSERT_NE(back, nullptr);
    PlayMenu& play = *GetScene().Get<PlayMenu>();
    DeckBuilderMenu& deck = *GetScene().Get<DeckBuilderMenu>();
    // Run once per style with the ink expected on the pictures. The deck preview is updated and a
    // room added each time, so the rows are looked at under the style now chosen.
    auto lists = [&](Color ink) {
        deck.UpdateDeckPreview();
        DiscoveryResponse found;
        found.name = "Room";
        found.nbrOfPlayers = 1;
        found.maxNbrOfPlayers = 8;
        found.version = "V";
        found.deckDefinitionId = "deck_1";
        found.watchersAllowed = true;
        play.CreateRoomButton(found);
        const RectTransform& row = deck.cardsListContent->Child(0);
        EXPECT_EQ(row.Find("PreviewButton")->Child(0).Get<Text>()->style.color, ink);
        EXPECT_EQ(row.Find("CountLabel")->Get<Text>()->style.color, ink);
        // A button's own lettering is compared with the light ink and not with the parameter,
        // because it must stay light in both styles.
        EXPECT_EQ(row.Find("PlusButton")->Child(0).Get<Text>()->style.color, MenuWidgets::kInk);
        // The last child is taken as the room just added, since the entry from an earlier call may
        // still be in the list.
        const RectTransform& room = play.roomListContent->Child(play.roomListContent->ChildCount() - 1);
        EXPECT_EQ(room.Find("Label")->Get<Text>()->style.color, ink);
        EXPECT_EQ(room.Find("WatchButton")->Child(0).Get<Text>()->style.color, MenuWidgets::kInk);
    };
    for (const Text* text : onPages) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->style.color, MenuWidgets::kInk);
    }
    lists(MenuWidgets::kInk);
    Settings().OnClickNextCardButton();
    // The dark ink below is right only for Classic, so the test stops here if the step led
    // elsewhere.
    ASSERT_EQ(Manager().cardSelection, "Classic");
    for (const Text* text : onPages) EXPECT_EQ(text->style.color, MenuWidgets::kDarkInk) << text->text;
    EXPECT_EQ(back->Child(0).Get<Text>()->style.color, MenuWidgets::kInk);
    lists(MenuWidgets::kDarkInk);
    // A second step returns to the first style, which shows that the ink also turns back and is
    // not changed once for good.
    Settings().OnClickNextCardButton();
    for (const Text* text : onPages) EXPECT_EQ(text->style.color, MenuWidgets::kInk) << text->text;
}

TEST_F(SettingsMenuTest, TheColourStepsRoundItsListAndFromAnUnknownName) {
    struct Case {
        const char* from;
        bool forward;
        const char* to;
    };
    // Red and White are the two ends of the list, so stepping past either wraps to the other. Teal
    // is not in the list: forward it gives White, as Red does, but backward it gives "Dark
    // orange", not the Red that White steps back to.
    for (const Case& c : {Case{"Red", true, "White"}, Case{"White", false, "Red"}, Case{"Blue", true, "Dark blue"},
                          Case{"Teal", true, "White"}, Case{"Teal", false, "Dark orange"}}) {
        // The name is set straight in the manager, so each case starts from its own colour
        // whatever the last one left.
        Manager().colorSelection = c.from;
        if (c.forward)
            Settings().OnClickNextColorButton();
        else
            Settings().OnClickPreviousColorButton();
        EXPECT_EQ(Manager().colorSelection, c.to) << c.from;
        EXPECT_EQ(Settings().colorSelection->text, c.to);
        // "Hexadecimal" is used like a language of the message table: translating a colour's name
        // into it gives the HTML colour that the label is drawn in.
        EXPECT_EQ(Settings().colorSelection->style.color,
                  *Color::ParseHtml(*Wordings::Translation(c.to, "Hexadecimal")));
    }
}

TEST_F(SettingsMenuTest, TheNameIsCutLikeTheHostsAndNeverLeftEmpty) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // An empty name falls back to "Player", angle brackets are dropped while the accent stays, and
    // 30 letters are cut to 24.
    for (const Case& c : {Case{"", "Player"}, Case{"Zoé <b>", "Zoé b"}, Case{std::string(30, 'x'), std::string(24, 'x')}}) {
        // With French chosen, the fallback for an empty name is still the untranslated "Player".
        Manager().languageSelection = "French";
        Settings().playerNameInputField->SetText(c.typed);
        Settings().OnClickBackButtonFromPage1();
        EXPECT_EQ(Manager().playerName, c.stored) << c.typed;
        EXPECT_EQ(Preferences().GetString(PlayerChoices::kPlayerName, ""), c.stored);
        // The cleaned name is also written back into the field, so the player sees what was stored
        // and not what was typed.
        EXPECT_EQ(Settings().playerNameInputField->Text(), c.stored);
    }
    // The field's own limit must agree with the cut to 24 above.
    EXPECT_EQ(Settings().playerNameInputField->characterLimit, 24u);
}

TEST_F(SettingsMenuTest, PostProcessingTogglesAndItsInfoShowsOnTheMessageStrip) {
    Settings().OnClickNextPostProcButton();
    EXPECT_EQ(Manager().postProcessingSelection, "Enabled");
    Settings().OnClickNextPostProcButton();
    EXPECT_EQ(Manager().postProcessingSelection, "Disabled");
    // There are only two values, so Previous from Disabled wraps round to Enabled, just as Next
    // does.
    Settings().OnClickPreviousPostProcButton();
    EXPECT_EQ(Settings().postProcessingSelection->text, "Enabled");
    // Only the manager is changed and no language step is made, so the message comes out in French
    // only if the button looks the language up when pressed.
    Manager().languageSelection = "French";
    Settings().OnClickPostProcInfoButton();
    EXPECT_EQ(GetScene().Get<LogsManager>()->log, *Wordings::Translation(Wordings::POST_PROCESSING_INFO, "French"));
}

TEST_F(SettingsMenuTest, TheAccountButtonSignsOutAndInAndTheRateButtonOpensTheStoreOrTheProjectPage) {
    phones.Run(2.5f);
    GamesServiceManager& account = *GetScene().Get<GamesServiceManager>();
    // The taps below toggle the account, so their expected results hold only if the phone starts
    // signed in.
    ASSERT_TRUE(account.IsLoggedIn());
    EXPECT_EQ(Settings().googleAccountLabel->text, Wordings::GOOGLE_SIGN_OUT);
    // The wait lets the next window come to rest, because a tap on a page that is still sliding
    // does nothing.
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "SettingsButton") + "wait 40\n");
    phones.Play(0, phones.Tap(0, "SettingsMenuCanvas", "Window/Page/PlayerSettingsButton") + "wait 40\n");
    phones.Play(0, phones.Tap(0, "PlayerSettingsMenuCanvas", "Window/Page/GoogleAccountButton"));
    EXPECT_FALSE(account.IsLoggedIn());
    EXPECT_EQ(Settings().googleAccountLabel->text, Wordings::GOOGLE_SIGN_IN);
    // Signing out was checked straight after its tap, while signing in is given a short wait
    // before it is checked.
    phones.Play(0, phones.Tap(0, "PlayerSettingsMenuCanvas", "Window/Page/GoogleAccountButton") + "wait 2\n");
    EXPECT_TRUE(account.IsLoggedIn());
    EXPECT_EQ(Settings().googleAccountLabel->text, Wordings::GOOGLE_SIGN_OUT);

    // A desktop has no store app to take the store address: it opens the project's web page.
    RecordedLinks& links = *GetScene().Get<RecordedLinks>();
    // The rate button is on the first settings page, so the test has to go back there from the
    // player's page.
    phones.Play(0, phones.Tap(0, "PlayerSettingsMenuCanvas", "Window/Page/BackButton") + "wait 40\n");
    phones.Play(0, phones.Tap(0, "SettingsMenuCanvas", "Window/Page/RateButton"));
    // The same button is tapped before and after this switch, so the list of opened links must
    // hold the project page first and the store page second.
    links.storePages = true;
    phones.Play(0, phones.Tap(0, "SettingsMenuCanvas", "Window/Page/RateButton"));
    EXPECT_EQ(links.opened, (std::vector<std::string>{Settings().projectPageAddress, Settings().storePageAddress}));
    // A search backward from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(Settings().projectPageAddress.rfind("https://", 0), 0u);
}

TEST_F(SettingsMenuTest, TheBackKeyLeavesTheSettingsKeepingTheChoices) {
    phones.Run(2.5f);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "SettingsButton") + "wait 40\n");
    phones.Play(0, phones.Tap(0, "SettingsMenuCanvas", "Window/Page/GameSettingsButton") + "wait 40\n");
    // The key is pressed on the game settings page, not the first one, and must still store the
    // step from Red to Green.
    phones.Play(0, phones.Tap(0, "GameSettingsMenuCanvas", "Window/Page/NextBoardButton") + "key escape\nwait 60\n");
    EXPECT_EQ(Preferences().GetString(PlayerChoices::kBoardSelection, ""), "Green");
    // One press leads straight to the main menu: its window is the one now heading for the visible
    // place.
    EXPECT_EQ(Menus().FindWindow(Constants::UIType::neutral, 0)->targetPosition, Constants::VISIBLE_UI_WINDOW_POSITION);
}

// The committed script on a phone with a preferences file, then a fresh phone on that file.
TEST(SettingsScriptTest, TheStoredChoicesComeBackOnASecondPhone) {
    // mkdtemp writes the folder's real name over the six X's, so the pattern must be a writable
    // string, and the path can be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "felt-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    ShellOptions options;
    options.room.listenAddress = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the test does not depend on a fixed one being
    // unused.
    options.room.port = 0;
    // Both phones are built from these same options, and this file is how the choices pass from
    // the first to the second.
    options.preferencesFile = folder / "preferences";
    std::ifstream file(FELT_INPUTS_DIR "/settings.txt");
    // A file that did not open would read as an empty script, and the failures would then show up
    // far from their cause.
    ASSERT_TRUE(file.good());
    // The extra parentheses round the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    {
        // The inner block ends the first phone before the second is built, so the two never use
        // the file at the same time.
        FeltApp first(1600, 800, nullptr, options);
        test::ScriptedInputOptions play;
        // The script moves the app on through this callback, a sixtieth of a second per frame. It
        // holds a reference to the app, so it must not outlive the block.
        play.frame = [&first] { first.Step(1.0f / 60); };
        test::PlayInput(first.Phone(), script, play);
        const SceneManager& manager = first.Phone().Manager();
        EXPECT_EQ(manager.playerName, "Zoé");
        EXPECT_EQ(manager.colorSelection, "Orange");
        EXPECT_EQ(first.Phone().GetScene().Get<UIManager>()->background[0].texturePath, "Boards/Green");
    }
    FeltApp second(1600, 800, nullptr, options);
    // One step is made before anything is read, as in the fixture above.
    second.Step(1.0f / 60);
    const SceneManager& manager = second.Phone().Manager();
    EXPECT_EQ(manager.playerName, "Zoé");
    EXPECT_EQ(manager.languageSelection, "French");
    EXPECT_EQ(manager.cardSelection, "Classic");
    EXPECT_EQ(manager.boardSelection, "Green");
    EXPECT_EQ(manager.colorSelection, "Orange");
    // The manager holding the choices is not enough: the field, the labels, the background and the
    // tabs' pictures must show them without any button being pressed.
    const Scene& scene = second.Phone().GetScene();
    const SettingsMenu& settings = *scene.Get<SettingsMenu>();
    EXPECT_EQ(settings.playerNameInputField->Text(), "Zoé");
    EXPECT_EQ(settings.languageSelection->text, "Français");
    EXPECT_EQ(settings.colorSelection->style.color, *Color::ParseHtml(*Wordings::Translation("Orange", "Hexadecimal")));
    const UIManager& menus = *scene.Get<UIManager>();
    EXPECT_EQ(menus.background[0].texturePath, "Boards/Green");
    EXPECT_EQ(menus.uiCards.front()->renderer.texturePath.find("Classic/French") != std::string::npos, true)
        << menus.uiCards.front()->renderer.texturePath;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace felt
