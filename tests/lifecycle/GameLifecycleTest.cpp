// The game's life on two phones over loopback, driven by what their players press: main menu,
// a room hosted from the menus and joined, the host quitting through its popup and an
// advertisement, the other phone's disconnected screen and its way back to the menus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "catalogue/DeckBuilder.h"
#include "history/HistoryManager.h"
#include "lifecycle/GameOverManager.h"
#include "ui/MemoryPreferences.h"
#include "menus/PlayMenu.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "panels/PlayerBoard.h"
#include "panels/ReconnectingCover.h"
#include "platform/net/NetworkSession.h"
#include "platform/services/HouseAdService.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "session/Reconnector.h"
#include "session/TableKeeper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MultiPhoneHarness.h"
#include "support/ShellPhones.h"
#include "table/Card.h"
#include "table/Hand.h"

namespace felt {
namespace {

using State = Constants::GameState;

Scene& SceneOf(FeltApp& app) { return app.Phone().GetScene(); }
bool CanvasOn(FeltApp& app, const char* name) { return SceneOf(app).Get<CanvasSet>()->Find(name)->IsEnabled(); }
std::size_t Cards(FeltApp& app) { return app.Phone().GetWorld().All<Card>().size(); }

TEST(GameLifecycleTest, TheStartShowsTheCoverThenTheMainMenuWhateverTheSignInSays) {
    for (const bool fail : {false, true}) {
        ShellOptions options;
        options.failSignIn = fail;
        FeltApp app(1600, 800, nullptr, options);
        GameLifecycle& life = app.Lifecycle();
        EXPECT_TRUE(life.loadingScreenCanvas.IsShown());
        EXPECT_TRUE(SceneOf(app).Get<UIManager>()->uiCards.empty());  // not before the answer
        app.Step(1.0f / 60);
        EXPECT_EQ(life.gameState, State::MainMenu);
        EXPECT_EQ(SceneOf(app).Get<UIManager>()->uiCards.size(), 4u);
        EXPECT_EQ(SceneOf(app).Get<UIManager>()->uiWindows.size(), 9u);
        EXPECT_GT(life.loadingTimer, GameLifecycle::kFirstLoadCover - 0.02f);
        EXPECT_TRUE(SceneOf(app).Get<HouseAdService>()->BannerShown());
        EXPECT_EQ(SceneOf(app).Get<HouseAdService>()->BannerSize(), AdSize::SmartBanner);
        for (int frame = 0; frame < 119; ++frame) app.Step(1.0f / 60);
        EXPECT_TRUE(life.loadingScreenCanvas.IsShown());
        app.Step(1.0f / 60);
        app.Step(1.0f / 60);
        EXPECT_FALSE(life.loadingScreenCanvas.IsShown()) << fail;
    }
}

TEST(GameLifecycleTest, AHostThatQuitsReturnsToTheMenusThroughTheAdAndTheOtherPhoneIsDisconnected) {
    test::ShellPhones phones({false, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    ASSERT_EQ(host.Lifecycle().gameState, State::MainMenu);

    // The host opens a room from the menus.
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + "wait 40\n" +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/NewGameButton") + "wait 40\n" +
                       phones.Tap(0, "NewGameMenuCanvas", "Window/Page/ContinueButton") + "wait 40\n" +
                       phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/StartButton"));
    ASSERT_EQ(host.Lifecycle().gameState, State::InGame);
    EXPECT_TRUE(host.Phone().Session().IsHost());
    EXPECT_TRUE(CanvasOn(host, "GameCanvas"));
    EXPECT_FALSE(CanvasOn(host, "MainMenuCanvas"));
    EXPECT_FALSE(SceneOf(host).Get<HouseAdService>()->BannerShown());

    guest.Lifecycle().JoinGame("127.0.0.1", host.Phone().Session().ListeningPort(),
                               std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_TRUE(phones.RunUntil([&] {
        return guest.Phone().Manager().LocalHand() != nullptr && Cards(guest) == Cards(host) && Cards(host) > 0;
    }));
    EXPECT_EQ(guest.Lifecycle().gameState, State::InGame);
    phones.Run(1.1f);  // the loading cover takes every touch until it is gone
    EXPECT_FALSE(host.Lifecycle().loadingScreenCanvas.IsShown());

    // The host quits, looking at its hand with the history open: its popup turns the view back to
    // the board and closes the history; "Yes", then the interstitial, which it closes.
    host.Phone().Manager().LocalHand()->extended = true;
    PlayerBoard& board = *SceneOf(host).Get<PlayerBoard>();
    board.OnClickHistoryButtonWithoutSound();
    ASSERT_TRUE(board.historyIsShowing);
    phones.Play(0, phones.Tap(0, "GameCanvas", "QuitButton") + "wait 2\n");
    EXPECT_TRUE(host.Lifecycle().quitPopup.IsShown());
    EXPECT_FALSE(host.Phone().Manager().LocalHand()->extended);
    EXPECT_FALSE(board.historyIsShowing);
    EXPECT_EQ(host.Lifecycle().quitPopup.Question(), "Go back to the main menu ?");
    phones.Play(0, phones.Tap(0, "QuitPopupCanvas", "QuitPopup/YesButton") + "wait 2\n");
    EXPECT_FALSE(host.Lifecycle().quitPopup.IsShown());
    EXPECT_FALSE(host.Phone().Session().IsActive());
    EXPECT_EQ(Cards(host), 0u);
    EXPECT_TRUE(SceneOf(host).Get<HouseAdService>()->InterstitialShown());
    EXPECT_TRUE(host.Lifecycle().loadingScreenCanvas.IsShown());

    ASSERT_TRUE(phones.RunUntil([&] { return guest.Lifecycle().gameState == State::GameOver; }));
    GameOverManager& over = *SceneOf(guest).Get<GameOverManager>();
    EXPECT_TRUE(over.IsShown());
    EXPECT_EQ(over.ScreenText(), "You have been disconnected");
    EXPECT_EQ(over.ReasonText(), "The host closed the room.");
    EXPECT_EQ(over.BackButtonText(), "Back to the menu");
    EXPECT_EQ(Cards(guest), 0u);
    EXPECT_TRUE(SceneOf(guest).Get<HistoryManager>()->history.empty());
    EXPECT_EQ(SceneOf(guest).Get<HouseAdService>()->BannerSize(), AdSize::Banner);
    // The share popup takes the disconnected screen's place until it is closed.
    phones.Play(1, phones.Tap(1, "GameOverCanvas", "ShareButton"));
    EXPECT_TRUE(guest.Lifecycle().qrCodePopup.IsShown());
    // Out of a room it leads to the game's page, and there is no address to type.
    EXPECT_EQ(guest.Lifecycle().qrCodePopup.Link(), QRCodePopup::kGamePage);
    EXPECT_TRUE(guest.Lifecycle().qrCodePopup.AddressText().empty());
    EXPECT_FALSE(CanvasOn(guest, "GameOverCanvas"));
    phones.Play(1, phones.Tap(1, "QRCodePopupCanvas", "QRCodePopup/CloseButton"));
    EXPECT_FALSE(guest.Lifecycle().qrCodePopup.IsShown());
    EXPECT_TRUE(CanvasOn(guest, "GameOverCanvas"));

    phones.Play(0, phones.Tap(0, "AdCanvas", "Ad/Close"));
    EXPECT_EQ(host.Lifecycle().gameState, State::MainMenu);
    EXPECT_TRUE(host.Lifecycle().loadingScreenCanvas.IsShown());
    phones.Run(0.6f);
    EXPECT_FALSE(host.Lifecycle().loadingScreenCanvas.IsShown());
    EXPECT_TRUE(CanvasOn(host, "MainMenuCanvas"));
    EXPECT_FALSE(CanvasOn(host, "GameCanvas"));

    // Its quit popup takes the place of the screen's line, which comes back with "No".
    const RectTransform& line = *SceneOf(guest).Get<CanvasSet>()->Find("GameOverCanvas")->Root().Find("Text");
    phones.Play(1, phones.Tap(1, "GameOverCanvas", "QuitButton"));
    EXPECT_TRUE(over.quitPopup.IsShown());
    EXPECT_FALSE(line.ActiveSelf());
    phones.Play(1, phones.Tap(1, "GameOverQuitPopupCanvas", "QuitPopup/NoButton"));
    EXPECT_FALSE(over.quitPopup.IsShown());
    EXPECT_TRUE(line.ActiveSelf());

    // The other phone leaves its disconnected screen; its advertisement fails to load.
    phones.Play(1, phones.Tap(1, "GameOverCanvas", "QuitButton") +
                       phones.Tap(1, "GameOverQuitPopupCanvas", "QuitPopup/YesButton"));
    EXPECT_EQ(guest.Lifecycle().gameState, State::MainMenu);
    EXPECT_FALSE(over.IsShown());
    phones.Run(1);
    EXPECT_TRUE(CanvasOn(guest, "MainMenuCanvas"));
    EXPECT_FALSE(guest.Lifecycle().loadingScreenCanvas.IsShown());

    // Both can play again: a new room, joined by the other phone.
    ASSERT_TRUE(host.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_2", std::nullopt), 2));
    guest.Lifecycle().JoinGame("127.0.0.1", host.Phone().Session().ListeningPort(),
                               std::make_shared<DeckBuilder>("deck_2", std::nullopt));
    EXPECT_TRUE(phones.RunUntil([&] {
        return guest.Phone().Manager().LocalHand() != nullptr && Cards(guest) == Cards(host) && Cards(host) > 0;
    }));
    EXPECT_EQ(guest.Lifecycle().gameState, State::InGame);
}

// A guest whose host went silent tries to take its seat back; if its player gives up and quits
// meanwhile, it stays in the menus: it neither tries again nor sits back down when the host returns.
TEST(GameLifecycleTest, AGuestThatQuitsWhileReconnectingStaysInTheMenusWhenItsHostComesBack) {
    test::ShellPhones phones({false, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    ASSERT_TRUE(host.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 2));
    guest.Lifecycle().JoinGame("127.0.0.1", host.Phone().Session().ListeningPort(),
                               std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_TRUE(phones.RunUntil([&] {
        return guest.Phone().Manager().LocalHand() != nullptr && Cards(guest) == Cards(host) && Cards(host) > 0;
    }));
    phones.Run(1.1f);

    const Reconnector& reconnector = *SceneOf(guest).Get<Reconnector>();
    phones.Freeze(0);
    ASSERT_TRUE(phones.RunUntil([&] { return reconnector.IsReconnecting(); }, 1200));
    phones.Play(1, phones.Tap(1, "GameCanvas", "QuitButton") + "wait 2\n");
    ASSERT_TRUE(guest.Lifecycle().quitPopup.IsShown());
    // The popup lies over the "Reconnecting…" strip, not under it.
    const CanvasSet& canvases = *SceneOf(guest).Get<CanvasSet>();
    EXPECT_TRUE(canvases.Find(std::string(ReconnectingCover::kName))->IsEnabled());
    EXPECT_GT(canvases.Find("QuitPopupCanvas")->sortOrder, canvases.Find(std::string(ReconnectingCover::kName))->sortOrder);
    phones.Play(1, phones.Tap(1, "QuitPopupCanvas", "QuitPopup/YesButton") + "wait 2\n");
    EXPECT_EQ(guest.Lifecycle().gameState, State::MainMenu);
    EXPECT_FALSE(canvases.Find(std::string(ReconnectingCover::kName))->IsEnabled());
    EXPECT_FALSE(reconnector.IsReconnecting());

    phones.Freeze(0, false);
    phones.Run(6);  // three of the reconnector's retry intervals
    EXPECT_FALSE(reconnector.IsReconnecting());
    EXPECT_FALSE(guest.Phone().Session().IsActive());
    EXPECT_EQ(guest.Phone().Manager().LocalHand(), nullptr);
    EXPECT_EQ(guest.Phone().GetWorld().Count(), 0u);
    EXPECT_EQ(guest.Lifecycle().gameState, State::MainMenu);
    EXPECT_TRUE(CanvasOn(guest, "MainMenuCanvas"));
}

// A phone that quits before its own hand arrived still leaves the room; one whose room does not
// answer ends on the disconnected screen.
TEST(GameLifecycleTest, LeavingWithoutAHandStopsTheSessionAndARefusedJoinEndsDisconnected) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(0.1f);
    ASSERT_TRUE(host.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 4));
    const std::uint16_t port = host.Phone().Session().ListeningPort();
    guest.Lifecycle().JoinGame("127.0.0.1", port, std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_EQ(guest.Phone().Manager().LocalHand(), nullptr);
    guest.Lifecycle().QuitGame();
    EXPECT_FALSE(guest.Phone().Session().IsActive());
    EXPECT_EQ(guest.Lifecycle().gameState, State::MainMenu);

    host.Lifecycle().QuitGame();  // nobody listens on that port any more
    phones.Frame();
    guest.Lifecycle().JoinGame("127.0.0.1", port, std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Lifecycle().gameState == State::GameOver; }, 600));
    EXPECT_FALSE(guest.Phone().Session().IsActive());
    EXPECT_EQ(SceneOf(guest).Get<GameOverManager>()->ReasonText(), "The room could not be reached.");
}

TEST(GameLifecycleTest, AFullRoomSaysSoInThePlayersLanguageAndTheScreenLeadsStraightBackToTheMenu) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    guest.Phone().Manager().languageSelection = "French";
    ASSERT_TRUE(host.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 1));
    guest.Lifecycle().JoinGame("127.0.0.1", host.Phone().Session().ListeningPort(),
                               std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Lifecycle().gameState == State::GameOver; }, 600));
    GameOverManager& over = *SceneOf(guest).Get<GameOverManager>();
    EXPECT_EQ(over.ScreenText(), "Vous avez été déconnecté");
    EXPECT_EQ(over.ReasonText(), "Le salon est complet (1/1).");
    EXPECT_EQ(over.BackButtonText(), "Retour au menu");
    phones.Run(1.1f);  // the loading cover of the game takes every touch until it is gone
    phones.Play(1, phones.Tap(1, "GameOverCanvas", "BackButton"));
    EXPECT_FALSE(over.IsShown());
    EXPECT_FALSE(over.quitPopup.IsShown());
}

TEST(GameLifecycleTest, ARoomThatCannotListenLeavesThePlayerInTheMenusWithAMessage) {
    test::ShellPhones phones({true});
    FeltApp& first = phones.Phone(0);
    phones.Frame();
    ASSERT_TRUE(first.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 4));
    ShellOptions options;
    options.room.listenAddress = "127.0.0.1";
    options.room.port = first.Phone().Session().ListeningPort();  // taken
    FeltApp second(1600, 800, nullptr, options);
    second.Step(1.0f / 60);
    EXPECT_FALSE(second.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 4));
    EXPECT_EQ(second.Lifecycle().gameState, State::MainMenu);
    EXPECT_FALSE(second.Phone().Session().IsActive());
    EXPECT_EQ(SceneOf(second).Get<LogsManager>()->log.rfind("Error : ", 0), 0u);
    EXPECT_TRUE(SceneOf(second).Get<UIManager>()->shown);
}

TEST(GameLifecycleTest, TheBackKeyStepsBackFromWhereThePlayerIs) {
    test::ShellPhones phones({true});
    FeltApp& app = phones.Phone(0);
    phones.Run(2.5f);
    phones.Play(0, "key back\n");  // not while the cover is up
    EXPECT_TRUE(app.Lifecycle().quitRequested);
    app.Lifecycle().quitRequested = false;
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "SettingsButton") + "wait 60\nkey escape\nwait 60\n");
    EXPECT_FALSE(app.Lifecycle().quitRequested);
    EXPECT_TRUE(CanvasOn(app, "MainMenuCanvas"));

    ASSERT_TRUE(app.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 2));
    EXPECT_EQ(app.Lifecycle().loadingScreenCanvas.LoadingText(), "Loading");
    EXPECT_FLOAT_EQ(app.Lifecycle().loadingTimer, GameLifecycle::kGameLoadCover);
    phones.Play(0, "key back\n");  // the cover of the game's first second takes it
    EXPECT_FALSE(app.Lifecycle().quitPopup.IsShown());
    phones.Run(1.1f);
    EXPECT_FALSE(app.Lifecycle().loadingScreenCanvas.IsShown());
    phones.Play(0, "key back\n");
    EXPECT_TRUE(app.Lifecycle().quitPopup.IsShown());
    phones.Play(0, "key back\n");
    EXPECT_FALSE(app.Lifecycle().quitPopup.IsShown());
    EXPECT_EQ(app.Lifecycle().gameState, State::InGame);
    EXPECT_FALSE(app.Lifecycle().quitRequested);
}

TEST(GameLifecycleTest, TheCameraBacksAwayOnANarrowScreenAndTheZoomIsStored) {
    for (const auto& [width, height, backs] : {std::tuple{1600, 800, false}, std::tuple{800, 1600, true}}) {
        FeltApp app(width, height);
        app.Step(1.0f / 60);
        const float z = app.Phone().Manager().zCamera;
        EXPECT_EQ(z < -10, backs) << width << "x" << height;
        EXPECT_FLOAT_EQ(SceneOf(app).Get<MemoryPreferences>()->GetFloat("zCamera", 0), z);
    }
}

// A room saved by a host that died is offered on the play page with its name, its players and its
// age, in the player's language; pressing the offer opens it again on its old port with its table,
// and quitting it on purpose takes the file away, and the offer with it.
TEST(GameLifecycleTest, ASavedRoomIsOfferedOnThePlayPageAndResumedFromThereOnItsOldPort) {
    const auto file = std::filesystem::temp_directory_path() / ("felt-offer-" + std::to_string(::getpid())) /
                      "room.felt-room";
    std::uint16_t port = 0;
    {
        test::MultiPhoneHarness room;
        room.Join("Ann", "Red");
        ASSERT_TRUE(room.Settle());
        room.Host().GetScene().Get<TableKeeper>()->Keep(file, SavedRoom{"Den", 4, "deck_1", std::nullopt, 0, 0, {}},
                                                       [] { return std::int64_t(1000); });
        room.Host().GetScene().Get<TableKeeper>()->SaveNow();
        room.Host().GetScene().Get<TableKeeper>()->Finish();
        port = room.Host().Session().ListeningPort();
    }
    ShellOptions options;
    options.room.listenAddress = "127.0.0.1";
    options.keeping = {true, file, [] { return std::int64_t(1000 + 300); }};
    FeltApp app(1600, 800, nullptr, options);
    app.Step(1.0f / 60);
    PlayMenu& play = *SceneOf(app).Get<PlayMenu>();
    ASSERT_NE(play.resumeButton, nullptr);
    EXPECT_TRUE(play.resumeButton->Owner().ActiveSelf());
    EXPECT_EQ(play.resumeButton->Owner().Child(0).Get<Text>()->text, "Resume Den (2 players, 5 min ago)");
    EXPECT_EQ(PlayMenu::ResumeLabel("Den", 3, 2 * 86400 + 5, "French"), "Reprendre Den (3 joueurs, il y a 2 j)");

    play.OnClickResumeButton();
    EXPECT_EQ(app.Lifecycle().gameState, State::InGame);
    EXPECT_TRUE(app.Phone().Session().IsHost());
    EXPECT_EQ(app.Phone().Session().ListeningPort(), port);
    EXPECT_EQ(app.Phone().GetWorld().All<Hand>().size(), 2u);
    EXPECT_EQ(Cards(app), 54u);
    app.Lifecycle().QuitGame();
    EXPECT_FALSE(std::filesystem::exists(file));
    app.Lifecycle().OfferSavedRoom();
    EXPECT_FALSE(play.resumeButton->Owner().ActiveSelf());
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace felt
