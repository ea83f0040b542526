// Watching from the menus, on two phones running the whole shell over loopback: the new-game
// page's watchers setting, kept in the preferences; a room that takes watchers listed with its
// watchers and a Watch button; a watcher's phone that moves nothing, shows the watchers on the
// board, pans and zooms, and sits down with its "Sit down" button.
#include <gtest/gtest.h>

#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "menus/NewGameMenu.h"
#include "menus/PlayMenu.h"
#include "panels/PlayerBoard.h"
#include "panels/SitDownButton.h"
#include "panels/TableToolsCanvas.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Camera.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "support/ShellPhones.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "ui/StoredPreferences.h"

namespace felt {
namespace {

Scene& SceneOf(FeltApp& app) { return app.Phone().GetScene(); }
PlayMenu& PlayOf(FeltApp& app) { return *SceneOf(app).Get<PlayMenu>(); }
CustomNetworkDiscovery& DiscoveryOf(FeltApp& app) { return *SceneOf(app).Get<CustomNetworkDiscovery>(); }
NetworkSession& SessionOf(FeltApp& app) { return app.Phone().Session(); }
const std::string kWait = "wait 40\n";

// The host opens a room through the menus, its watchers setting switched `switches` times first;
// the guest lists it.
void OpenAndList(test::ShellPhones& phones, int switches) {
    std::string script = phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                         phones.Tap(0, "PlayMenuCanvas", "Window/Page/NewGameButton") + kWait;
    for (int i = 0; i < switches; ++i) script += phones.Tap(0, "NewGameMenuCanvas", "Window/Page/WatchersButton") + "wait 2\n";
    phones.Play(0, script + phones.Tap(0, "NewGameMenuCanvas", "Window/Page/ContinueButton") + kWait +
                       phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/StartButton") + "wait 2\n");
    DiscoveryOf(phones.Phone(1)).settings.port = DiscoveryOf(phones.Phone(0)).AdvertisingPort();
    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    ASSERT_TRUE(phones.RunUntil([&] { return !PlayOf(phones.Phone(1)).discoveredServers.empty(); }));
}

const RectTransform& DieButton(FeltApp& phone) {
    return *SceneOf(phone).Get<CanvasSet>()->Find(TableToolsCanvas::kName)->Root().Find("DieButton");
}

const RectTransform* WatchButton(FeltApp& guest) {
    return PlayOf(guest).roomListContent->Child(0).Find("WatchButton");
}

TEST(WatchLobbyTest, AWatcherJoinsFromTheRoomListMovesNothingAndSitsDown) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    OpenAndList(phones, 0);
    ASSERT_NE(WatchButton(guest), nullptr);
    EXPECT_EQ(WatchButton(guest)->Child(0).Get<Text>()->text, "Watch");

    phones.Play(1, phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/RoomList/Content/RoomButton/WatchButton"));
    ASSERT_TRUE(phones.RunUntil([&] {
        return SessionOf(host).WatcherCount() == 1 && guest.Phone().Manager().GetDeck() != nullptr;
    }));
    EXPECT_TRUE(SessionOf(guest).IsWatching());
    EXPECT_EQ(guest.Phone().Manager().LocalHand(), nullptr);
    ASSERT_TRUE(phones.RunUntil([&] {
        return SceneOf(host).Get<PlayerBoard>()->WatcherCountLabel().text == "1 watching" &&
               SceneOf(guest).Get<PlayerBoard>()->WatcherCountLabel().text == "1 watching";
    }));
    EXPECT_EQ(SceneOf(guest).Get<PlayerBoard>()->PlayerCountLabel().text, "1");

    // A drag from the deck into the bottom of the screen draws nothing on a watcher's phone, and a
    // tap on the deck opens no menu; nothing of the table moves.
    const std::int32_t deck = host.Phone().Manager().GetDeck()->size.Get();
    phones.Play(1, "down 245 320\nwait 2\nglide 20 800 760\nwait 2\nup\nwait 60\ndown 245 320\nup\nwait 30\n");
    EXPECT_EQ(host.Phone().Manager().GetDeck()->size.Get(), deck);
    EXPECT_EQ(host.Phone().GetWorld().All<Hand>().size(), 1u);
    EXPECT_FALSE(SceneOf(guest).Get<DeckMenu>()->open);
    EXPECT_FALSE(SceneOf(guest).Get<Shadow>()->IsShown());
    EXPECT_FALSE(DieButton(guest).ActiveSelf()) << "a watcher rolls no dice";

    // He pans and zooms the table as a player does, and a double tap brings the camera home.
    const Camera& camera = *SceneOf(guest).Get<Camera>();
    const Vec3 home = camera.transform.Position();
    phones.Play(1, "down 1200 500\nwait 1\nglide 20 900 400\nup\nwait 90\n");
    const Vec3 panned = camera.transform.Position();
    EXPECT_GT(panned.x - home.x, 1.0f) << "dragged left, the view goes right";
    phones.Play(1, "move 1200 500\nwheel -3\nwait 90\n");
    EXPECT_NE(camera.transform.Position().z, panned.z);
    phones.Play(1, "down 1200 500\nup\nwait 5\ndown 1200 500\nup\nwait 120\n");
    EXPECT_LT((camera.transform.Position() - home).Magnitude(), 0.01f);

    // The room has seats: the watcher takes one and is a player as a join makes him.
    ASSERT_TRUE(phones.RunUntil([&] { return SceneOf(guest).Get<SitDownButton>()->IsShown(); }));
    EXPECT_EQ(SceneOf(guest).Get<SitDownButton>()->Label().text, "Sit down");
    phones.Play(1, phones.Tap(1, SitDownButton::kName, "SitDownButton"));
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Phone().Manager().LocalHand() != nullptr; }));
    EXPECT_FALSE(SessionOf(guest).IsWatching());
    EXPECT_TRUE(DieButton(guest).ActiveSelf());
    ASSERT_TRUE(phones.RunUntil([&] {
        return SceneOf(host).Get<PlayerBoard>()->WatcherCountLabel().text.empty() &&
               !SceneOf(guest).Get<SitDownButton>()->IsShown() && host.Phone().GetWorld().All<Hand>().size() == 2;
    }));
}

TEST(WatchLobbyTest, ARoomOpenedWithoutWatchersIsListedWithoutAWatchButtonAndTheChoiceIsKept) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    phones.Run(2.5f);
    OpenAndList(phones, 1);
    EXPECT_FALSE(SessionOf(host).WatchersAllowed());
    EXPECT_EQ(SceneOf(host).Get<StoredPreferences>()->GetInt(NewGameMenu::kWatchersKey, 1), 0);
    EXPECT_EQ(SceneOf(host).Get<NewGameMenu>()->watchersSelection->text, "not allowed");
    EXPECT_EQ(WatchButton(phones.Phone(1)), nullptr);
    EXPECT_FALSE(PlayOf(phones.Phone(1)).discoveredServers.begin()->second.watchersAllowed);
}

TEST(WatchLobbyTest, ARoomEntryCountsItsWatchersInThePlayersLanguage) {
    DiscoveryResponse room;
    room.name = "Kitchen";
    room.nbrOfPlayers = 16;
    room.maxNbrOfPlayers = 16;
    const struct {
        int watchers;
        const char* language;
        const char* label;
    } cases[] = {
        {0, "English", "Kitchen (16/16)"},
        {1, "English", "Kitchen (16/16, 1 watching)"},
        {3, "English", "Kitchen (16/16, 3 watching)"},
        {1, "French", "Kitchen (16/16, 1 spectateur)"},
        {3, "French", "Kitchen (16/16, 3 spectateurs)"},
    };
    for (const auto& c : cases) {
        room.nbrOfWatchers = c.watchers;
        EXPECT_EQ(PlayMenu::RoomLabel(room, c.language), c.label);
    }
}

}  // namespace
}  // namespace felt
