// The lobby on phones over loopback, driven by what their players press: a room opened from the
// new-game page and the deck builder, found in the other phone's room list and joined; the
// deck builder's limits and paging; what the room list does with odd or hostile announcements.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "catalogue/DeckBuilder.h"
#include "catalogue/Inventory.h"
#include "lifecycle/GameOverManager.h"
#include "menus/AddressJoin.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/NewGameMenu.h"
#include "menus/PlayMenu.h"
#include "panels/LogsManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "support/ShellPhones.h"
#include "table/Card.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

using State = Constants::GameState;

// Scene lookups go through this helper, and the ones below dereference what they find, so the
// component or canvas asked for has to exist in that phone's scene.
Scene& SceneOf(FeltApp& app) { return app.Phone().GetScene(); }
bool CanvasOn(FeltApp& app, const char* name) { return SceneOf(app).Get<CanvasSet>()->Find(name)->IsEnabled(); }
std::size_t Cards(FeltApp& app) { return app.Phone().GetWorld().All<Card>().size(); }
// Returns a copy, so a message taken before a press can still be compared after a later one has
// replaced the log.
std::string Message(FeltApp& app) { return SceneOf(app).Get<LogsManager>()->log; }
PlayMenu& PlayOf(FeltApp& app) { return *SceneOf(app).Get<PlayMenu>(); }
DeckBuilderMenu& DeckOf(FeltApp& app) { return *SceneOf(app).Get<DeckBuilderMenu>(); }
CustomNetworkDiscovery& DiscoveryOf(FeltApp& app) { return *SceneOf(app).Get<CustomNetworkDiscovery>(); }

// Goes after each tap that opens another page, so the next tap meets the new page and not the one
// being left. The newline matters because script pieces are joined by plain concatenation.
const std::string kWait = "wait 40\n";

// From the main menu to the deck builder's page.
std::string ToDeckBuilder(test::ShellPhones& phones, std::size_t phone) {
    // All three taps are put into words before the first is played, so Tap has to find buttons on
    // pages that are not open yet.
    return phones.Tap(phone, "MainMenuCanvas", "PlayButton") + kWait +
           phones.Tap(phone, "PlayMenuCanvas", "Window/Page/NewGameButton") + kWait +
           phones.Tap(phone, "NewGameMenuCanvas", "Window/Page/ContinueButton") + kWait;
}

// Expects the deck builder's page to be open already. It presses start with whatever counts the
// rows hold, so tests change the rows first and play this afterwards.
std::string Start(test::ShellPhones& phones, std::size_t phone) {
    return phones.Tap(phone, "DeckBuilderMenuCanvas", "Window/Page/StartButton") + "wait 2\n";
}

std::string Script(const char* name) {
    // FELT_INPUTS_DIR comes from the build. A missing file is only an EXPECT failure, since ASSERT
    // cannot be used in a function that returns a value; the test then goes on with an empty
    // script.
    std::ifstream file(std::string(FELT_INPUTS_DIR) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An announcement as another phone would send it, handed straight to the menu without a network.
// The id tells rooms apart, 1 of 8 players gives the label "(1/8)", and the running version keeps
// the room joinable. No card counts are set, so a test that wants an odd deck or version changes
// the returned copy.
DiscoveryResponse Room(std::int64_t id, std::string name) {
    DiscoveryResponse room;
    room.serverId = id;
    room.name = std::move(name);
    room.uri = *RoomUri::Parse("tcp4://127.0.0.1:9");
    room.nbrOfPlayers = 1;
    room.maxNbrOfPlayers = 8;
    room.version = std::string(Constants::APP_VERSION);
    room.deckDefinitionId = "deck_1";
    return room;
}

// Goes the whole way by taps: the host opens a room, the guest's search finds it through the
// discovery port, and a tap on the entry joins. The end compares both worlds, cards and hands, not
// just the menus' state.
TEST(LobbyTest, ARoomOpenedThroughTheMenusIsListedOnceAndJoiningGivesBothPhonesTheSameTable) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);

    // The host opens the new-game page: 8 players and the default name, which it empties.
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/NewGameButton") + kWait);
    NewGameMenu& newGame = *SceneOf(host).Get<NewGameMenu>();
    EXPECT_EQ(newGame.playerLimitSelection->text, "8");
    EXPECT_EQ(newGame.roomNameInputField->Text(), "Gaming room");
    newGame.roomNameInputField->SetText("");
    // The emptied name is not refused: the room opens under the default name, which the check on
    // roomName below shows.
    phones.Play(0, phones.Tap(0, "NewGameMenuCanvas", "Window/Page/ContinueButton") + kWait + Start(phones, 0));
    ASSERT_EQ(host.Lifecycle().gameState, State::InGame);
    ASSERT_TRUE(DiscoveryOf(host).IsAdvertising());
    EXPECT_EQ(DiscoveryOf(host).roomName, "Gaming room");

    // The guest looks for rooms on the host's discovery port; many answers, one entry.
    DiscoveryOf(guest).settings.port = DiscoveryOf(host).AdvertisingPort();
    // The host's discovery port is only known once it advertises, so the guest is pointed at it
    // after the room opens and before its own join page starts searching.
    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    ASSERT_TRUE(phones.RunUntil([&] { return !PlayOf(guest).discoveredServers.empty(); }));
    phones.Run(1);  // ten more requests, each answered
    // Comparing the whole list, not just its first label, is what shows that repeated answers from
    // one room did not add entries.
    EXPECT_EQ(PlayOf(guest).RoomLabels(), std::vector<std::string>{"Gaming room (1/8)"});

    phones.Play(1, phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/RoomList/Content/RoomButton"));
    // Cards(host) > 0 is needed because two empty tables would also count as equal. The guest's
    // hand alone is not enough either, as its cards may still be arriving.
    ASSERT_TRUE(phones.RunUntil([&] {
        return guest.Phone().Manager().LocalHand() != nullptr && Cards(guest) == Cards(host) && Cards(host) > 0;
    }));
    EXPECT_EQ(guest.Lifecycle().gameState, State::InGame);
    // In a game the search rests: no request leaves every few seconds.
    EXPECT_FALSE(DiscoveryOf(guest).IsSearching());
    EXPECT_EQ(Cards(host), 54u);
    // One hand for the host and one for the guest, and each phone has to know both.
    EXPECT_EQ(host.Phone().GetWorld().All<Hand>().size(), 2u);
    EXPECT_EQ(guest.Phone().GetWorld().All<Hand>().size(), 2u);
}

// Plays the script files as they are, so a change to a page's layout or timing that breaks them
// fails here. The two run one after the other because the guest's discovery port has to be set
// from the host's in between.
TEST(LobbyTest, TheCommittedScriptsOpenARoomAndJoinIt) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Play(0, Script("lobby-host.txt"));
    ASSERT_EQ(host.Lifecycle().gameState, State::InGame);
    EXPECT_EQ(DiscoveryOf(host).roomName, "Gaming room");
    DiscoveryOf(guest).settings.port = DiscoveryOf(host).AdvertisingPort();
    phones.Play(1, Script("lobby-join.txt"));
    // The label still reads 1 of 8 although the guest is now seated: the list keeps the last
    // answer it got before the join.
    EXPECT_EQ(PlayOf(guest).RoomLabels(), std::vector<std::string>{"Gaming room (1/8)"});
    EXPECT_EQ(guest.Lifecycle().gameState, State::InGame);
    EXPECT_EQ(guest.Phone().GetWorld().All<Hand>().size(), 2u);
    EXPECT_EQ(Cards(guest), Cards(host));
}

// Covers both limits of the deck builder: a single row stays within 0 and 200, and the deck as a
// whole must hold 1 to 200 cards before a room opens.
TEST(LobbyTest, TheDeckBuilderRefusesTooManyOrNoCardsAndTheRowsStayWithinTheirLimits) {
    test::ShellPhones phones({true});
    FeltApp& phone = phones.Phone(0);
    phones.Run(2.5f);
    phones.Play(0, ToDeckBuilder(phones, 0));
    DeckBuilderMenu& deck = DeckOf(phone);
    ASSERT_EQ(deck.rows.size(), 54u);
    const std::string row = "Window/Page/CardsList/Content/Row/";

    // The first row from 1 down to 0 and no lower; its face in the preview.
    phones.Play(0, phones.Tap(0, "DeckBuilderMenuCanvas", row + "MinusButton") +
                       phones.Tap(0, "DeckBuilderMenuCanvas", row + "MinusButton"));
    // The row starts at 1, so the first tap takes it to 0 and the second has to leave it there
    // instead of going to -1.
    EXPECT_EQ(deck.rows[0]->count, 0);
    EXPECT_EQ(deck.rows[0]->cardCountLabel->text, "0");
    EXPECT_EQ(deck.deckPreviewImage->sprite, "Cards/" + deck.rows[0]->cardDefinition->front_image_path);
    // Written straight into the row to reach the upper limit without 200 taps; the plus button
    // then has to leave it unchanged.
    deck.rows[0]->count = 200;
    phones.Play(0, phones.Tap(0, "DeckBuilderMenuCanvas", row + "PlusButton"));
    EXPECT_EQ(deck.rows[0]->count, 200);

    // 200 + 53 cards: refused, and the player stays on the page.
    const struct {
        int first;
        int others;
        std::string_view message;
    } refused[] = {{200, 1, Wordings::DECK_SIZE_LIMIT_INFO}, {0, 0, Wordings::DECK_SIZE_EMPTY_INFO},
                   {148, 1, Wordings::DECK_SIZE_LIMIT_INFO}};  // 201
    // With 54 rows, the others add 53 times their count: 200 + 53 = 253, then 0, then 148 + 53 =
    // 201, which is just one card over the limit.
    for (const auto& c : refused) {
        // Sets every row, the first included, so the first row's own count has to be written after
        // the loop.
        for (auto& r : deck.rows) r->count = c.others;
        deck.rows[0]->count = c.first;
        phones.Play(0, Start(phones, 0));
        EXPECT_EQ(Message(phone), c.message) << c.first;
        EXPECT_EQ(phone.Lifecycle().gameState, State::MainMenu);
        // The refusal comes before anything listens: no session is left running, and the page
        // stays open for the next case to press start again.
        EXPECT_FALSE(phone.Phone().Session().IsActive());
        EXPECT_TRUE(CanvasOn(phone, "DeckBuilderMenuCanvas"));
    }
    // The tried counts stay in the menu's catalogue: paging away and back shows them.
    phones.Play(0, phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/NextDeckButton") +
                       phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/PrevDeckButton"));
    // 148 is the first row's count from the last refused start, so pressing start stores the
    // counts even when the deck is turned down. Edits that never reached a start are dropped by
    // paging, as the next test shows.
    EXPECT_EQ(deck.rows[0]->count, 148);

    // Exactly 200 cards open the room.
    for (auto& r : deck.rows) r->count = 1;
    // 147 + 53 = 200, the largest deck allowed. With the 201 case above, this pins the limit from
    // both sides.
    deck.rows[0]->count = 147;
    phones.Play(0, Start(phones, 0));
    EXPECT_EQ(phone.Lifecycle().gameState, State::InGame);
    EXPECT_EQ(Cards(phone), 200u);
}

// Pages through the decks in both directions, then checks what returns to its default and when:
// row edits on paging, the catalogue's counts with the main menu, and the player limit when the
// new-game page is opened.
TEST(LobbyTest, DecksCycleBothWaysAndPagingDropsUnsavedEdits) {
    test::ShellPhones phones({true});
    FeltApp& phone = phones.Phone(0);
    phones.Run(2.5f);
    phones.Play(0, ToDeckBuilder(phones, 0));
    DeckBuilderMenu& deck = DeckOf(phone);
    const auto& decks = deck.inventory->allDeckDefinitions;
    // Before any row is pressed the preview shows the back of the deck's first card; pressing a
    // row's button is what turns it to a face.
    EXPECT_EQ(deck.deckPreviewImage->sprite, "Cards/" + decks[0]->cardDefinitions[0].back_image_path);
    // rfind with position 0 can match only at the start, so a result of 0 means the description
    // begins with the deck's name in bold white on its own line.
    EXPECT_EQ(deck.deckDescriptionText.rfind("<b><color=#ffffff>" + decks[0]->name_en + "</color></b>\n", 0), 0u);

    deck.rows[3]->count = 9;
    phones.Play(0, phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/PrevDeckButton"));
    // One step back from deck 0 wraps round to the last one, index 4, and the next step forward
    // wraps to 0 again.
    EXPECT_EQ(deck.deckIndex, 4);
    EXPECT_EQ(deck.rows.size(), decks[4]->cardDefinitions.size());
    phones.Play(0, phones.Tap(0, "DeckBuilderMenuCanvas", "Window/Page/NextDeckButton"));
    EXPECT_EQ(deck.deckIndex, 0);
    EXPECT_EQ(deck.rows[3]->count, decks[0]->cardsCount[3]);
    // Guards the test itself: if the default were 9, the check above would pass even with the edit
    // kept.
    EXPECT_NE(deck.rows[3]->count, 9);
    // 54 rows of 28 each and 4 more give 1516, far above the visible height, so this list has to
    // scroll.
    EXPECT_EQ(deck.contentHeight, 28 * 54 + 4);
    EXPECT_EQ(deck.visibleHeight, 110.5f);
    // Counts a composition left in the catalogue go back to the defaults with the main menu.
    const std::int32_t defaultCount = decks[0]->cardsCount[3];
    // Changes the catalogue itself, not a row, so paging would not undo it. Loading the main menu
    // has to.
    decks[0]->cardsCount[3] = 9;
    phone.Lifecycle().LoadMainMenu();
    EXPECT_EQ(decks[0]->cardsCount[3], defaultCount);

    // The player limit stays within 1 and 16, and is 8 again when the page is opened anew.
    NewGameMenu& newGame = *SceneOf(phone).Get<NewGameMenu>();
    // From 8, seven presses reach 1 and the other three must do nothing. The twenty presses below
    // need fifteen to get from 1 to 16, and the last five must do nothing.
    for (int i = 0; i < 10; ++i) newGame.OnClickPlayerLimitMinusButton();
    EXPECT_EQ(newGame.playerLimitSelection->text, "1");
    for (int i = 0; i < 20; ++i) newGame.OnClickPlayerLimitPlusButton();
    EXPECT_EQ(newGame.playerLimit, 16);
    phone.Phone().Manager().languageSelection = "French";
    // The language is changed before the page is opened anew, since opening it is what writes the
    // default room name along with the limit.
    PlayOf(phone).OnClickNewGameButton();
    EXPECT_EQ(newGame.playerLimit, 8);
    EXPECT_EQ(newGame.roomNameInputField->Text(), "Salon de jeux");
}

// Feeds announcements directly to the menu, so their number, order and content are under the
// test's control. Entries go by room id, whatever the names are.
TEST(LobbyTest, TheRoomListKeepsOneEntryPerRoomShowsNamesPlainAndIsBounded) {
    test::ShellPhones phones({true});
    FeltApp& phone = phones.Phone(0);
    phones.Run(2.5f);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    PlayMenu& play = PlayOf(phone);
    play.OnDiscoveredServer(Room(1, "Gaming room"));
    play.OnDiscoveredServer(Room(1, "Gaming room"));
    play.OnDiscoveredServer(Room(2, "Gaming room"));
    // Three announcements give two entries: the second with id 1 falls together with the first,
    // while id 2 gets its own despite the same name.
    EXPECT_EQ(play.RoomLabels(), (std::vector<std::string>{"Gaming room (1/8)", "Gaming room (1/8)"}));
    // A later answer of a room shows its latest count in its own entry.
    DiscoveryResponse fuller = Room(1, "Gaming room");
    fuller.nbrOfPlayers = 3;
    play.OnDiscoveredServer(fuller);
    // The updated room keeps its place at the top, so entries do not move under a player's finger
    // when counts change.
    EXPECT_EQ(play.RoomLabels(), (std::vector<std::string>{"Gaming room (3/8)", "Gaming room (1/8)"}));
    EXPECT_EQ(play.discoveredServers.at(1).nbrOfPlayers, 3);
    // Two entries make 56 and the five further down make 137, which fits 27 for each entry and 2
    // more. The visible height follows the content up to 122.5 and stops there.
    EXPECT_EQ(play.contentHeight, 56);
    EXPECT_EQ(play.visibleHeight, 56);
    play.OnDiscoveredServer(Room(3, "<size=200>Huge</size>\x07\x1b"));
    play.OnDiscoveredServer(Room(4, "b"));
    play.OnDiscoveredServer(Room(5, "c"));
    // The angle brackets and both control characters are gone and the rest of the name is kept, so
    // a name cannot bring its own text markup into the list.
    EXPECT_EQ(play.RoomLabels()[2], "size=200Huge/size (1/8)");
    EXPECT_EQ(play.contentHeight, 137);
    EXPECT_EQ(play.visibleHeight, 122.5f);
    // A name as long as a name may be is written right of the entry's emblem, not over it.
    play.OnDiscoveredServer(Room(6, std::string(24, 'W')));
    // New rooms are added at the end, so the last child is the one just announced. Its label has
    // to begin at least 15.5% of the entry's width in from the left edge.
    const RectTransform& entry = play.roomListContent->Child(play.roomListContent->ChildCount() - 1);
    EXPECT_GE(entry.Find("Label")->Rect().x, entry.Rect().x + 0.155f * entry.Rect().width);

    // 990 more rooms, each with an id of its own, so merging by id cannot keep the list short and
    // only the kMaxRooms bound can.
    for (int id = 10; id < 1000; ++id) play.OnDiscoveredServer(Room(id, "flood"));
    EXPECT_EQ(play.RoomLabels().size(), PlayMenu::kMaxRooms);

    // A refresh empties the list.
    phones.Play(0, phones.Tap(0, "JoinGameMenuCanvas", "Window/Page/RefreshButton"));
    EXPECT_TRUE(play.RoomLabels().empty());
    EXPECT_TRUE(play.discoveredServers.empty());
    EXPECT_EQ(Message(phone), Wordings::REFRESH_TIP);
    // Emptying the list does not end the search, so rooms that are still there can appear again.
    EXPECT_TRUE(DiscoveryOf(phone).IsSearching());
    phones.Play(0, phones.Tap(0, "JoinGameMenuCanvas", "Window/Page/BackButton") + kWait);
    EXPECT_TRUE(CanvasOn(phone, "PlayMenuCanvas"));
    EXPECT_FALSE(CanvasOn(phone, "JoinGameMenuCanvas"));
    // Off the join page the search rests.
    EXPECT_FALSE(DiscoveryOf(phone).IsSearching());
}

// Three announcements that are listed but must not be joined. Each is refused on the phone itself,
// with its reason, before a session starts.
TEST(LobbyTest, ARoomOfAnotherVersionOrAnImpossibleDeckIsNotJoined) {
    test::ShellPhones phones({true});
    FeltApp& phone = phones.Phone(0);
    phones.Run(2.5f);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    PlayMenu& play = PlayOf(phone);
    const std::string entry = "Window/Page/RoomList/Content/RoomButton";
    DiscoveryResponse older = Room(1, "Old");
    older.version = "V 2.1.0 ";
    DiscoveryResponse huge = Room(2, "Huge");
    huge.cardCounts = std::vector<std::int32_t>(54, 4);  // 216 cards
    DiscoveryResponse empty = Room(3, "Empty");
    empty.cardCounts = std::vector<std::int32_t>(54, 0);
    // The messages are built as std::string so that all three pairs have one type, which the
    // braced list needs.
    for (const auto& [room, message] :
         {std::pair{older, std::string(Wordings::UNABLE_TO_CONNECT_HOST_VERSION)},
          std::pair{huge, std::string("Unable to join the game. The room's deck does not hold 1 to 200 cards.")},
          std::pair{empty, std::string("Unable to join the game. The room's deck does not hold 1 to 200 cards.")}}) {
        // Leaves the tested room as the only entry, so the tap cannot hit an earlier one. It also
        // replaces the last message, which matters as the last two cases expect the same text.
        play.OnClickRefreshButton();
        play.OnDiscoveredServer(room);
        phones.Play(0, phones.Tap(0, "JoinGameMenuCanvas", entry));
        EXPECT_EQ(Message(phone), message) << room.name;
        EXPECT_FALSE(phone.Phone().Session().IsActive());
        EXPECT_EQ(phone.Lifecycle().gameState, State::MainMenu);
        EXPECT_TRUE(CanvasOn(phone, "JoinGameMenuCanvas"));
    }
}

// Makes listening fail by giving the second app a port the first one already holds, then checks
// that the failed start leaves the player in the menus with an error and no advertisement. The
// first phone has to keep its room open throughout.
TEST(LobbyTest, AHostThatCannotListenStaysOnTheDeckBuilderAndAdvertisesNothing) {
    test::ShellPhones phones({true});
    FeltApp& first = phones.Phone(0);
    phones.Run(0.1f);
    ASSERT_TRUE(first.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 4));
    ShellOptions options;
    options.room.listenAddress = "127.0.0.1";
    options.room.port = first.Phone().Session().ListeningPort();  // taken
    options.discovery.port = 0;
    options.discovery.broadcastAddress = "127.255.255.255";
    FeltApp second(1600, 800, nullptr, options);
    // 150 frames of 1/60 s are the same 2.5 seconds the other tests run before their first tap.
    // This app is built outside ShellPhones, so the test steps it by hand and calls the buttons'
    // handlers directly.
    for (int frame = 0; frame < 150; ++frame) second.Step(1.0f / 60);
    NewGameMenu& newGame = *SceneOf(second).Get<NewGameMenu>();
    SceneOf(second).Get<PlayMenu>()->OnClickNewGameButton();
    newGame.OnClickContinueButton();
    for (int frame = 0; frame < 40; ++frame) second.Step(1.0f / 60);
    newGame.OnClickStartNewGameButton();
    EXPECT_EQ(second.Lifecycle().gameState, State::MainMenu);
    EXPECT_EQ(Message(second).rfind("Error : ", 0), 0u);
    EXPECT_FALSE(DiscoveryOf(second).IsAdvertising());
    // One more frame, so that a page change begun by the failed start would show before the canvas
    // is checked.
    second.Step(1.0f / 60);
    EXPECT_TRUE(CanvasOn(second, "DeckBuilderMenuCanvas"));
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

// Joins without the room list: the typed address is checked first, a good one leads to the table,
// and it is offered again on the next visit. Nothing here depends on discovery, so no discovery
// port is set.
TEST(LobbyTest, ARoomIsJoinedByTheAddressTypedOnTheJoinPageAndRememberedThere) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    phones.Play(0, ToDeckBuilder(phones, 0) + Start(phones, 0));
    ASSERT_EQ(host.Lifecycle().gameState, State::InGame);
    const std::string address = "127.0.0.1:" + std::to_string(host.Phone().Session().ListeningPort());

    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    phones.Play(1, phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/JoinByAddressButton"));
    AddressJoin& byAddress = *SceneOf(guest).Get<AddressJoin>();
    ASSERT_TRUE(byAddress.IsShown());
    EXPECT_TRUE(byAddress.RememberedLabels().empty());
    // Made once the panel is open and played three times below; only the text in the two fields
    // differs between the presses.
    const std::string join = phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/AddressPanel/JoinButton");

    // Bad text gets its reason at once and nothing is tried.
    byAddress.addressInputField->SetText("not an address!");
    phones.Play(1, join);
    EXPECT_EQ(Message(guest), Wordings::ADDRESS_NOT_UNDERSTOOD);
    EXPECT_FALSE(byAddress.IsReaching());
    byAddress.addressInputField->SetText(address);
    // "12" is all digits and still refused with this message, so the check covers the code's
    // length as well.
    byAddress.roomCodeInputField->SetText("12");
    phones.Play(1, join);
    EXPECT_EQ(Message(guest), Wordings::ROOM_CODE_NOT_DIGITS);
    // An empty code field is accepted and means joining without a code.
    byAddress.roomCodeInputField->SetText("");

    phones.Play(1, join);
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Phone().Manager().LocalHand() != nullptr && Cards(guest) > 0; }));
    EXPECT_EQ(Cards(guest), Cards(host));
    // Just the address that led to a table is kept; the text refused earlier left nothing behind.
    EXPECT_EQ(byAddress.Remembered(), std::vector<std::string>{address});

    // Back in the menus, the room is offered among those joined by address.
    guest.Lifecycle().QuitGame();
    // Quitting a game leads through an advertisement, which has to be closed before the main
    // menu's buttons can be pressed.
    phones.Play(1, phones.Tap(1, "AdCanvas", "Ad/Close") + "wait 60\n");
    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    phones.Play(1, phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/JoinByAddressButton"));
    EXPECT_EQ(byAddress.RememberedLabels(), std::vector<std::string>{address + " (by address)"});
    // Back closes the panel first, then leaves the page.
    phones.Play(1, phones.Tap(1, "JoinGameMenuCanvas", "Window/Page/BackButton"));
    EXPECT_FALSE(byAddress.IsShown());
    EXPECT_TRUE(CanvasOn(guest, "JoinGameMenuCanvas"));
}

// Holds a join in its waiting state for as long as the test needs, then checks that the back
// button ends the attempt and clears its status text without leaving the page.
TEST(LobbyTest, BackEndsAJoinByAddressThatWaitsForTheRoom) {
    test::ShellPhones phones({true});
    FeltApp& phone = phones.Phone(0);
    phones.Run(2.5f);
    // A listener on loopback that takes connections and never says a word: the attempt waits.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    // The zeroed port lets the system choose a free one at bind; getsockname below reads back
    // which it was.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    // Listening is enough: the system completes connections into the backlog without accept being
    // called, so the phone connects and then hears nothing.
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof local;
    getsockname(silent, reinterpret_cast<sockaddr*>(&local), &length);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    phones.Play(0, phones.Tap(0, "JoinGameMenuCanvas", "Window/Page/JoinByAddressButton"));
    AddressJoin& byAddress = *SceneOf(phone).Get<AddressJoin>();
    // The port comes back in network byte order, so ntohs is needed before it is written as text.
    ASSERT_TRUE(byAddress.Join("127.0.0.1:" + std::to_string(ntohs(local.sin_port))));
    EXPECT_TRUE(byAddress.IsReaching());
    EXPECT_EQ(byAddress.statusText->text, "Reaching the room...");
    phones.Play(0, phones.Tap(0, "JoinGameMenuCanvas", "Window/Page/BackButton"));
    EXPECT_FALSE(byAddress.IsReaching());
    EXPECT_TRUE(byAddress.statusText->text.empty());
    EXPECT_TRUE(CanvasOn(phone, "JoinGameMenuCanvas"));
    EXPECT_EQ(phone.Lifecycle().gameState, State::MainMenu);
    // Closed only after the checks, since closing it earlier could end the attempt from the other
    // side and hide whether the back button did.
    close(silent);
}

// Follows a room code from both ends: the host's code is checked when the room is started, a guest
// without it is turned away by the room, and a link that carries it gets the same guest seated.
TEST(LobbyTest, APrivateRoomOpenedWithACodeSeatsOnlyAPhoneThatGivesIt) {
    test::ShellPhones phones({true, true});
    FeltApp& host = phones.Phone(0);
    FeltApp& guest = phones.Phone(1);
    phones.Run(2.5f);
    NewGameMenu& newGame = *SceneOf(host).Get<NewGameMenu>();
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(0, "PlayMenuCanvas", "Window/Page/NewGameButton") + kWait);
    newGame.roomCodeInputField->SetText("24a");
    // The bad code does not stop the continue button; it is judged when start is pressed on the
    // deck builder's page.
    phones.Play(0, phones.Tap(0, "NewGameMenuCanvas", "Window/Page/ContinueButton") + kWait + Start(phones, 0));
    EXPECT_EQ(Message(host), Wordings::ROOM_CODE_NOT_DIGITS);
    EXPECT_EQ(host.Lifecycle().gameState, State::MainMenu);
    // Start reads the field at each press, so the code can be corrected here without going back to
    // the new-game page.
    newGame.roomCodeInputField->SetText("2468");
    phones.Play(0, Start(phones, 0));
    ASSERT_EQ(host.Lifecycle().gameState, State::InGame);
    // What the room tells the network holds no code.
    const std::vector<std::uint8_t> told = DiscoveryOf(host).Describe();
    EXPECT_EQ(std::search(told.begin(), told.end(), std::begin("2468"), std::end("2468") - 1), told.end());

    const std::string address = "127.0.0.1:" + std::to_string(host.Phone().Session().ListeningPort());
    AddressJoin& byAddress = *SceneOf(guest).Get<AddressJoin>();
    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    ASSERT_TRUE(byAddress.Join(address));
    // Join returned true because the attempt itself could begin; the refusal comes later from the
    // room and ends in the game-over page with its reason.
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Lifecycle().gameState == State::GameOver; }));
    EXPECT_EQ(SceneOf(guest).Get<GameOverManager>()->ReasonText(), "This room code is wrong.");
    phones.Run(1.1f);
    phones.Play(1, phones.Tap(1, "GameOverCanvas", "BackButton"));
    phones.Play(1, phones.Tap(1, "AdCanvas", "Ad/Close") + "wait 60\n");
    phones.Play(1, phones.Tap(1, "MainMenuCanvas", "PlayButton") + kWait +
                       phones.Tap(1, "PlayMenuCanvas", "Window/Page/JoinGameButton") + kWait);
    ASSERT_TRUE(PlayOf(guest).SearchWanted());
    // A link carries the code.
    ASSERT_TRUE(byAddress.Join("felt://" + address + "/?room=Gaming%20room&v=V%202.1.0&code=2468"));
    ASSERT_TRUE(phones.RunUntil([&] { return guest.Phone().Manager().LocalHand() != nullptr; }));
    // Two hands, the host's and the guest's, so the refused attempt left no extra one at the
    // table.
    EXPECT_EQ(host.Phone().GetWorld().All<Hand>().size(), 2u);
}

}  // namespace
}  // namespace felt
