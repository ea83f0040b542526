/*
 * Moves the phone between the main menu, the table and the game over page, taking one down before
 * the next is put up. Hosting, resuming and joining all end in LoadGame; quitting runs through
 * UnLoadGame and the interstitial back to LoadMainMenu, and a lost connection through UnLoadGame
 * to LoadGameOver. gameState tells which of the three is up and steers the back key, the share
 * link and a lost connection. UpdateCovers copies what the popups and the loading cover show into
 * ScreenCovers, which blocks the table's touches.
 */
#include "lifecycle/GameLifecycle.h"

#include "audio/AudioManager.h"
#include "catalogue/Inventory.h"
#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "input/ScreenCovers.h"
#include "input/TouchManager.h"
#include "lifecycle/GameOverManager.h"
#include "ui/PlayerChoices.h"
#include "ui/StoredPreferences.h"
#include "menus/AboutPage.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MenuPages.h"
#include "menus/MenuWidgets.h"
#include "menus/PlayMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardCanvas.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SecondaryCamera.h"
#include "platform/ui/CanvasSet.h"
#include "registry/SceneManager.h"
#include "services/AdManager.h"
#include "services/GamesServiceManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/CustomNetworkManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/FarewellWording.h"
#include "session/RoomLink.h"
#include "session/Reconnector.h"
#include "session/TableFile.h"
#include "session/TableHandOver.h"
#include "table/Hand.h"
#include "table/TableCamera.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr int kGameCanvasOrder = 30;
constexpr int kQRCodePopupOrder = 190;
constexpr int kQuitPopupOrder = 200;
const std::vector<std::string> kGameCanvases = {GameLifecycle::kGameCanvas};
const std::vector<std::string> kGameOverCanvases = {"GameOverCanvas"};
constexpr const char* kPlayerBoardCanvas = PlayerBoardCanvas::kName;
}  // namespace

// Needs a scene that already holds the canvas set, the registry, the menu objects, the
// advertisement and games services and the game over manager, as they are dereferenced here. Other
// objects, such as the audio or the session, are looked up at each use and may be absent.
GameLifecycle::GameLifecycle(Scene& scene, StoredPreferences& preferences, RoomEndpoint endpoint,
                             LoadingCover& cover)
    : loadingScreenCanvas(cover),
      quitPopup(*scene.Get<CanvasSet>(), "QuitPopupCanvas", kQuitPopupOrder, [this] { QuitGame(); },
                [this] { HideQuitPopup(); }),
      qrCodePopup(*scene.Get<CanvasSet>(), kQRCodePopupOrder, [this] { HideQRCodePopup(); }),
      scene_(scene),
      sceneManager_(*scene.Get<SceneManager>()),
      preferences_(preferences),
      endpoint_(std::move(endpoint)),
      canvases_(*scene.Get<CanvasSet>()),
      uIManager_(*scene.Get<UIManager>()),
      menuPages_(*scene.Get<MenuPages>()),
      settingsMenu_(*scene.Get<SettingsMenu>()),
      adManager_(*scene.Get<AdManager>()),
      gamesServiceManager_(*scene.Get<GamesServiceManager>()),
      gameOverManager_(*scene.Get<GameOverManager>()) {
    // The callbacks set from here on capture this, so the object must stay at its address and
    // outlive whoever may still call them.
    gameOverManager_.sceneManager = this;
    gamesServiceManager_.RegisterCallback(std::string(Constants::CALLBACK_FIRST_LOAD_MAIN_MENU),
                                                [this] { FirstLoadMainMenu(); });
    adManager_.onInterstitialFinished = [this] { BackFromAdvertisement(); };
    // Looked up once: a network manager put into the scene after this point would not report a
    // lost game here.
    if (auto* network = scene.Get<CustomNetworkManager>()) network->onGameLost = [this] { OnConnectionLost(); };
    quitPopup.onHandOver = [this](ConnectionId player) { HandTableTo(player); };
    if (auto* handOver = scene.Get<TableHandOver>()) {
        handOver->listenAddress = endpoint_.listenAddress;
        handOver->onLeft = [this] { QuitGame(); };
        // When this phone takes over a table as its host, the room is announced and saved from
        // here, as a resumed one is.
        handOver->onHosting = [this](const SavedTable& table) {
            Advertise(table.room);
            KeepTable(keeping.file, table.room);
        };
    }
    BuildGameCanvas();
}

void GameLifecycle::BuildGameCanvas() {
    Canvas& canvas = canvases_.Add(kGameCanvases[0], kGameCanvasOrder, CanvasScaler::Physical({1600, 800}));
    MenuWidgets::LabelButton(canvas.Root(), kQuitButton, {1, 1}, {1, 1}, "X", [this] { ShowQuitPopup(); }, 36);
    // Child(0) is the quit button just made. A widget added to the root before it would be moved
    // in its place.
    canvas.Root().Child(0).Place({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {80, 80});
    // Stays hidden until LoadGame enables the canvas by its name.
    canvas.SetEnabled(false);
}

// Translates into the language selected at the time of the call, so texts set once must be set
// again after the language changes.
std::string GameLifecycle::Say(std::string_view wording) const {
    return Wordings::TranslationOrEnglish(wording, sceneManager_.languageSelection);
}

void GameLifecycle::Click() {
    if (auto* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
}

void GameLifecycle::SetCanvases(const std::vector<std::string>& names, bool enabled) {
    for (const std::string& name : names)
        if (Canvas* canvas = canvases_.Find(name)) canvas->SetEnabled(enabled);
}

// Sets no timer for the cover. The menu comes up, and the cover's countdown begins, when the
// sign-in answers through FirstLoadMainMenu.
void GameLifecycle::Start() {
    loadingScreenCanvas.Show();
    gamesServiceManager_.LogIn(std::string(Constants::CALLBACK_FIRST_LOAD_MAIN_MENU), false);
    UpdateCovers();
}

void GameLifecycle::FirstLoadMainMenu() {
    // Built once: a second answer (a sign-in asked for again) only opens the main menu.
    if (!menusBuilt_) {
        LoadPreferences();
        uIManager_.InstantiateAllCards();
        uIManager_.InstantiateAllWindows();
        menuPages_.Build();
        settingsMenu_.InitPlayerNameInputField();
        settingsMenu_.UpdateSettingsMenu(true);
        menusBuilt_ = true;
    }
    LoadMainMenu();
    loadingTimer = kFirstLoadCover;
}

void GameLifecycle::LoadPreferences() {
    PlayerChoices choices = PlayerChoices::Read(preferences_);
    sceneManager_.playerName = std::move(choices.playerName);
    sceneManager_.cardSelection = std::move(choices.cardSelection);
    sceneManager_.boardSelection = std::move(choices.boardSelection);
    sceneManager_.languageSelection = std::move(choices.languageSelection);
    sceneManager_.colorSelection = std::move(choices.colorSelection);
    sceneManager_.postProcessingSelection = std::move(choices.postProcessingSelection);
    sceneManager_.zCamera = choices.zCamera;
    // The menus' background was laid before the choices were read; the cards and windows are
    // made after, in the stored language and style.
    uIManager_.UpdateUIBackground(
        Constants::Parse<Constants::UIBackground>(sceneManager_.boardSelection).value_or(Constants::UIBackground::Red));
}

// Takes the camera off its parent first, so that the menu pose is not relative to a hand it rode
// on. The resulting height goes to the registry for this run and to the preferences for the next.
void GameLifecycle::SetCamera() {
    Camera* camera = scene_.Get<Camera>();
    if (camera == nullptr) return;
    camera->transform.SetParent(nullptr, false);
    const float z = TableCamera::SetCamera(*camera);
    sceneManager_.zCamera = z;
    preferences_.SetFloat(PlayerChoices::kZCamera, z);
}

void GameLifecycle::LoadMainMenu() {
    // Every deck shows its default counts again after a game.
    if (auto* deckBuilderMenu = scene_.Get<DeckBuilderMenu>()) deckBuilderMenu->inventory->InitDeckDefinitions();
    adManager_.CleanInterstitial();
    uIManager_.shown = true;
    SetCamera();
    uIManager_.ShowBackground();
    uIManager_.UpdateMenuType(Constants::MenuType::main_menu, 0);
    adManager_.DisplayBanner(AdSize::SmartBanner);
    // Reads the saved file afresh each time the menu opens, so the offer follows what is on disk
    // now and not what was there at the start.
    OfferSavedRoom();
    gameState = Constants::GameState::MainMenu;
    UpdateCovers();
}

void GameLifecycle::UnLoadMainMenu() {
    adManager_.CleanBanner();
    uIManager_.HideAllCards();
    uIManager_.HideAllWindows();
    uIManager_.HideBackground();
    uIManager_.shown = false;
}

// Takes the phone from the menus to the table; the caller has already taken the menus down and
// started the session. Touch tracking goes on at once, but the cover, reported by UpdateCovers,
// holds the table's input back until Step's countdown hides it. Texts are set here because the
// language may have changed since the last game.
void GameLifecycle::LoadGame(std::shared_ptr<DeckBuilder> deckBuilder) {
    loadingScreenCanvas.SetText(Say(Wordings::LOADING));
    loadingScreenCanvas.Show();
    loadingTimer = kGameLoadCover;
    sceneManager_.deckBuilder = std::move(deckBuilder);
    if (auto* target = scene_.Get<Target>()) target->InitColor();
    if (auto* deckMenu = scene_.Get<DeckMenu>()) deckMenu->InitializeText(sceneManager_.languageSelection);
    qrCodePopup.SetText(Say(Wordings::SHARE_THE_APP));
    SetCanvases(kGameCanvases, true);
    SetCanvases({kPlayerBoardCanvas}, true);
    if (auto* touch = scene_.Get<TouchManager>()) touch->enabled = true;
    gameState = Constants::GameState::InGame;
    UpdateCovers();
}

// The order matters: open panels close first, then the camera, the marker and the shadow leave
// their parents, then the session stops, and the table's objects are cleaned last. Cleaning before
// the detaching could take the three along with the object they hang on.
void GameLifecycle::UnLoadGame() {
    if (auto* deckMenu = scene_.Get<DeckMenu>(); deckMenu != nullptr && deckMenu->open)
        deckMenu->OnClickCloseButtonWithoutSound();
    if (auto* blurCamera = scene_.Get<SecondaryCamera>()) blurCamera->enabled = false;
    if (auto* touch = scene_.Get<TouchManager>()) touch->enabled = false;
    SetCanvases({kPlayerBoardCanvas}, false);
    SetCanvases(kGameCanvases, false);
    quitPopup.Hide();
    qrCodePopup.Hide();
    // The camera rode on the local hand, and the marker and shadow may lie on table objects.
    if (auto* camera = scene_.Get<Camera>()) camera->transform.SetParent(nullptr, true);
    if (auto* target = scene_.Get<Target>()) {
        target->renderer.transform.SetParent(nullptr, true);
        target->Hide();
    }
    if (auto* shadow = scene_.Get<Shadow>()) {
        shadow->renderer.transform.SetParent(nullptr, true);
        shadow->Hide();
    }
    // Stopped whether or not this phone ever received its own hand: the session knows its role.
    // A phone trying to take its seat back stops trying, or it would sit down again in the menus.
    if (auto* reconnector = scene_.Get<Reconnector>()) reconnector->GiveUp();
    if (auto* session = scene_.Get<NetworkSession>()) session->Stop();
    CleanTableObjects();
    UpdateCovers();
}

void GameLifecycle::CleanTableObjects() {
    // The history goes with the table (the registry keeps the composition for the next game).
    if (auto* network = scene_.Get<CustomNetworkManager>()) network->CleanTableObjects();
}

// Comes after UnLoadGame has stopped the session, yet the farewell is still worded from that
// session, so what it knows of the ending must outlive Stop. Without a session the farewell is
// empty.
void GameLifecycle::LoadGameOver() {
    SetCanvases(kGameOverCanvases, true);
    const auto* session = scene_.Get<NetworkSession>();
    gameOverManager_.ShowCanvas(sceneManager_.languageSelection,
                                session ? FarewellWording::Say(*session, sceneManager_.languageSelection) : "");
    adManager_.DisplayBanner(AdSize::Banner);
    gameState = Constants::GameState::GameOver;
}

void GameLifecycle::UnLoadGameOver() {
    adManager_.CleanBanner();
    gameOverManager_.HideCanvas();
    SetCanvases(kGameOverCanvases, false);
    qrCodePopup.Hide();
    UpdateCovers();
}

// Returns false with the menus untouched when there is no session or the port cannot be opened.
// deckBuilder must not be null, since its definition is read for the saved room.
bool GameLifecycle::HostGame(std::shared_ptr<DeckBuilder> deckBuilder, int playerLimit, const std::string& roomCode) {
    auto* session = scene_.Get<NetworkSession>();
    if (session == nullptr) return false;
    // Set before listening starts, so that no phone can connect ahead of the code.
    session->SetRoomCode(roomCode);
    std::string error;
    // Listening is tried before the menus go: the port may be taken by another program, and then
    // the player is told and stays on the page they started from.
    if (!session->StartHost(endpoint_.listenAddress, endpoint_.port, playerLimit, error)) {
        const std::string line = "Error : " + error;
        if (session->log) session->log(line);
        LogsManager::DisplayLogInGame(scene_, line);
        return false;
    }
    UnLoadMainMenu();
    const auto* discovery = scene_.Get<CustomNetworkDiscovery>();
    // Reads the deck definition now, because deckBuilder is moved into LoadGame further down.
    const SavedRoom room{discovery ? discovery->roomName : Say(Wordings::DEFAULT_ROOM_NAME), playerLimit,
                         deckBuilder->deckDefinition.id, deckBuilder->deckDefinition.cardsCount, 0, 0, {}};
    if (auto* handOver = scene_.Get<TableHandOver>()) handOver->room = room;
    KeepTable(keeping.file, room);
    LoadGame(std::move(deckBuilder));
    return true;
}

// An empty path means there is nothing to resume. A configured file wins over the newest one in
// the default folder and is returned even if it does not exist, so callers must cope with that.
std::filesystem::path GameLifecycle::SavedRoomFile() const {
    if (!keeping.enabled) return {};
    return keeping.file.empty() ? TableFile::Newest(TableFile::DefaultFolder()) : keeping.file;
}

// Must be called once this phone is hosting: without a given file, the default one is chosen by
// the port the session listens on. Does nothing when keeping is off, no keeper exists or no path
// can be found.
void GameLifecycle::KeepTable(std::filesystem::path file, const SavedRoom& room) {
    auto* keeper = scene_.Get<TableKeeper>();
    if (!keeping.enabled || keeper == nullptr) return;
    if (file.empty()) file = TableFile::DefaultFile(scene_.Get<NetworkSession>()->ListeningPort());
    if (file.empty()) return;
    // Set before Keep, so that a line logged during that call already reaches both the session's
    // log and the screen.
    keeper->log = [this](const std::string& line) {
        if (auto* session = scene_.Get<NetworkSession>(); session && session->log) session->log(line);
        LogsManager::DisplayLogInGame(scene_, line);
    };
    keeper->Keep(std::move(file), room, keeping.clock);
}

// The hand-over gets the room even if there is no discovery. The discovery's fields are filled
// before advertising starts, so the first announcement already carries this room.
void GameLifecycle::Advertise(const SavedRoom& room) {
    if (auto* handOver = scene_.Get<TableHandOver>()) handOver->room = room;
    auto* discovery = scene_.Get<CustomNetworkDiscovery>();
    if (discovery == nullptr) return;
    discovery->roomName = room.name;
    discovery->playerLimit = room.playerLimit;
    discovery->deckDefinitionId = room.deckDefinitionId;
    discovery->cardCounts = room.cardCounts;
    discovery->StartAdvertising();
}

void GameLifecycle::OfferSavedRoom() {
    auto* play = scene_.Get<PlayMenu>();
    if (play == nullptr) return;
    SavedTable table;
    std::string error;
    const std::filesystem::path file = SavedRoomFile();
    // Having no saved room is ordinary and stays silent; passing nullopt withdraws an offer made
    // earlier.
    if (file.empty() || !std::filesystem::exists(file)) return play->OfferResume(std::nullopt);
    if (!TableFile::Read(file, table, error)) {
        // Refused whole: said once, and nothing offered.
        if (auto* session = scene_.Get<NetworkSession>(); session && session->log) session->log(error);
        return play->OfferResume(std::nullopt);
    }
    // Without a clock, now equals savedAt and the age is 0. With a clock at 1000 and savedAt at
    // 400, the label gets an age of 600.
    const std::int64_t now = keeping.clock ? keeping.clock() : table.room.savedAt;
    play->OfferResume(PlayMenu::ResumeLabel(table.room.name, table.PlayerCount(), now - table.room.savedAt,
                                            sceneManager_.languageSelection));
}

bool GameLifecycle::ResumeGame() {
    auto* keeper = scene_.Get<TableKeeper>();
    const std::filesystem::path file = SavedRoomFile();
    SavedTable table;
    std::string error;
    if (keeper == nullptr || file.empty()) return false;
    // The keeper is asked only once the file has been read whole; error then tells which of the
    // two steps failed.
    if (!TableFile::Read(file, table, error) || !keeper->Resume(table, endpoint_.listenAddress, error)) {
        const std::string line = "Error : " + error;
        if (auto* session = scene_.Get<NetworkSession>(); session && session->log) session->log(line);
        LogsManager::DisplayLogInGame(scene_, line);
        // Checks the file again, so that an offer which can no longer be read leaves the menu.
        OfferSavedRoom();
        return false;
    }
    UnLoadMainMenu();
    // The pointer is copied into the parameter first, so the builder stays alive while LoadGame
    // moves it back into the same field.
    LoadGame(sceneManager_.deckBuilder);
    Advertise(table.room);
    // Goes on saving into the file the room was read from. With no configured file, keeping.file
    // is empty and would lead to the default name instead.
    KeepTable(file, table.room);
    return true;
}

// Unlike HostGame it does not wait for success: the menus go and the loading cover shows while the
// connection is being made. A loss reported after that finds the state InGame and leads to the
// game over page.
void GameLifecycle::JoinGame(const std::string& host, std::uint16_t port, std::shared_ptr<DeckBuilder> deckBuilder,
                             const std::string& roomCode) {
    auto* session = scene_.Get<NetworkSession>();
    if (session == nullptr) return;
    session->SetRoomCode(roomCode);
    UnLoadMainMenu();
    session->StartClient(host, port);
    LoadGame(std::move(deckBuilder));
}

void GameLifecycle::OnConnectionLost() {
    // Outside a game there is no table to leave and no farewell to show, so only leftover objects
    // are cleaned.
    if (gameState != Constants::GameState::InGame) {
        CleanTableObjects();
        return;
    }
    UnLoadGame();
    LoadGameOver();
}

// sharePopupToo is false when the share popup itself is about to open. Panels are closed only if
// open, since the history call is the button's own and is not to be run on a closed panel.
void GameLifecycle::CloseTablePanels(bool sharePopupToo) {
    if (auto* deckMenu = scene_.Get<DeckMenu>(); deckMenu != nullptr && deckMenu->open)
        deckMenu->OnClickCloseButtonWithoutSound();
    if (auto* board = scene_.Get<PlayerBoard>(); board != nullptr && board->historyIsShowing)
        board->OnClickHistoryButtonWithoutSound();
    if (sharePopupToo && qrCodePopup.IsShown()) HideQRCodePopup();
}

// With a local hand the camera follows it, so the hand is turned and not the camera; one that is
// not extended needs no turn. Without a hand the camera itself goes straight over the origin, at
// {0, 0, zCamera}.
void GameLifecycle::LookAtBoard() {
    if (Hand* hand = sceneManager_.LocalHand()) {
        if (!hand->extended) return;
        hand->extended = false;
        hand->transform.localRotation = Constants::CAMERA_ROTATION_BOARD_VIEW;
        return;
    }
    if (Camera* camera = scene_.Get<Camera>()) {
        camera->transform.SetRotation(Constants::CAMERA_ROTATION_BOARD_VIEW);
        camera->transform.SetPosition(Vec3{0, 0, 1} * sceneManager_.zCamera);
    }
}

// Works as a toggle for both the X button and the back key. Click comes after the early return
// because HideQuitPopup makes its own sound, and closing would otherwise sound twice.
void GameLifecycle::ShowQuitPopup() {
    if (quitPopup.IsShown()) {
        HideQuitPopup();
        return;
    }
    Click();
    CloseTablePanels(true);
    LookAtBoard();
    quitPopup.SetTexts(sceneManager_.languageSelection);
    // The list is taken at this moment and is not renewed while the popup stays open.
    quitPopup.OfferHandOver(PlayersToHandTo(), sceneManager_.languageSelection);
    quitPopup.Show();
    UpdateCovers();
}

std::vector<QuitPopup::Player> GameLifecycle::PlayersToHandTo() const {
    std::vector<QuitPopup::Player> players;
    const auto* session = scene_.Get<NetworkSession>();
    const auto* handOver = scene_.Get<TableHandOver>();
    // An empty list is the answer for a guest, and for a host whose hand-over is already running.
    if (session == nullptr || !session->IsHost() || handOver == nullptr || handOver->IsUnderWay()) return players;
    for (const Hand* hand : sceneManager_.AllHands()) {
        const ConnectionId owner = hand->Identity().owner;
        // Leaves out the host's own hand, hands without an owner and players who are away. With
        // the host, one present guest, one away guest and one ownerless hand, only the present
        // guest is listed.
        if (owner != kHostConnection && owner != kNoConnection && !session->IsAway(owner))
            players.emplace_back(hand->name.Get(), owner);
    }
    return players;
}

// The chosen player may have gone since the list was made. If the hand-over cannot begin, this
// phone is told so and its game goes on.
void GameLifecycle::HandTableTo(ConnectionId player) {
    HideQuitPopup();
    auto* handOver = scene_.Get<TableHandOver>();
    if (handOver == nullptr || !handOver->Begin(player)) LogsManager::DisplayLogInGame(scene_, Say(Wordings::HAND_OVER_FAILED));
}

void GameLifecycle::HideQuitPopup() {
    Click();
    quitPopup.Hide();
    UpdateCovers();
}

void GameLifecycle::QuitGame() {
    // The host quits on purpose: nobody is to resume the room.
    if (auto* keeper = scene_.Get<TableKeeper>()) keeper->Discard();
    // No countdown is started here. The way on to the menu is onInterstitialFinished, so the
    // advertisement service has to call it even when it has nothing to show; BackFromAdvertisement
    // then starts the timer.
    loadingScreenCanvas.Show();
    HideQuitPopup();
    UnLoadGame();
    adManager_.DisplayInterstitial();
}

void GameLifecycle::BackFromAdvertisement() {
    loadingScreenCanvas.Show();
    loadingTimer = kAfterAdCover;
    LoadMainMenu();
}

// The link and text are renewed before the popup shows. On the game over page the page's canvas is
// hidden meanwhile, and HideQRCodePopup brings it back.
void GameLifecycle::ShowQRCodePopup() {
    CloseTablePanels(false);
    LookAtBoard();
    ShowShareLink();
    qrCodePopup.Show();
    if (gameState == Constants::GameState::GameOver) SetCanvases(kGameOverCanvases, false);
    UpdateCovers();
}

// A key for noticing that the room has moved, not an address to show. A host on port 7000 gives
// ":7000" and its guest "server:7000", so a guest who becomes host gets a different key. It is
// empty without an active session.
std::string GameLifecycle::RoomWhereabouts() const {
    const auto* session = scene_.Get<NetworkSession>();
    if (session == nullptr || !session->IsActive()) return {};
    if (session->IsHost()) return ":" + std::to_string(session->ListeningPort());
    return session->ServerHost() + ":" + std::to_string(session->ServerPort());
}

void GameLifecycle::ShowShareLink() {
    // Noted even if no link comes out below; otherwise Step would find a difference and rebuild
    // the popup every frame.
    sharedWhereabouts_ = RoomWhereabouts();
    const auto* session = scene_.Get<NetworkSession>();
    const std::optional<JoinAddress> link =
        session && gameState == Constants::GameState::InGame
            ? RoomLink::Of(*session, endpoint_.listenAddress, scene_.Get<CustomNetworkDiscovery>())
            : std::nullopt;
    if (link) {
        qrCodePopup.SetLink(link->Link(), link->HostAndPort());
        // The room's name stands over its code; a nameless room gets the general wording.
        qrCodePopup.SetText(link->room.empty() ? Say(Wordings::JOIN_A_GAME) : link->room);
    } else {
        // Outside a game, or when no address can be formed, the popup shares the game's page, with
        // no host and port beside it.
        qrCodePopup.SetLink(QRCodePopup::kGamePage, "");
        qrCodePopup.SetText(Say(Wordings::SHARE_THE_APP));
    }
}

void GameLifecycle::HideQRCodePopup() {
    qrCodePopup.Hide();
    if (gameState == Constants::GameState::GameOver) SetCanvases(kGameOverCanvases, true);
    UpdateCovers();
}

void GameLifecycle::UpdateCovers() {
    if (auto* covers = scene_.Get<ScreenCovers>()) {
        covers->quitPopupShown = quitPopup.IsShown();
        covers->qrCodePopupShown = qrCodePopup.IsShown();
        covers->loadingScreenShown = loadingScreenCanvas.IsShown();
    }
}

bool GameLifecycle::SettingsShown() {
    for (int page = 1; page <= 3; ++page) {
        const UIWindow* window = uIManager_.FindWindow(Constants::UIType::settings, page);
        // Compares where the window is heading, not where it is, so a settings page still sliding
        // in counts as shown.
        if (window != nullptr && window->targetPosition == Constants::VISIBLE_UI_WINDOW_POSITION) return true;
    }
    return false;
}

void GameLifecycle::OnBackKey() {
    // Nothing under the cover or the advertisement can be reached, the back key included.
    if (loadingScreenCanvas.IsShown()) return;
    switch (gameState) {
        case Constants::GameState::InGame:
            ShowQuitPopup();
            break;
        case Constants::GameState::GameOver:
            // The first press closes the share popup and the next one opens the page's own quit
            // popup.
            if (qrCodePopup.IsShown())
                HideQRCodePopup();
            else
                gameOverManager_.ShowQuitPopup();
            break;
        case Constants::GameState::MainMenu: {
            const UIWindow* main = uIManager_.FindWindow(Constants::UIType::neutral, 0);
            AboutPage* about = scene_.Get<AboutPage>();
            // The order decides: an open about page closes first, whatever window is behind it. On
            // the main page, or if that window cannot be found, the key only raises quitRequested;
            // from the remaining pages it leads back to the main one.
            if (about != nullptr && about->IsShown())
                about->Hide();
            else if (main == nullptr || main->targetPosition == Constants::VISIBLE_UI_WINDOW_POSITION)
                quitRequested = true;
            else if (SettingsShown())
                // Leaving the settings by the back key keeps the choices, as their own back button does.
                settingsMenu_.OnClickBackButtonFromPage1();
            else
                uIManager_.UpdateMenuType(Constants::MenuType::main_menu, 0);
            break;
        }
    }
}

void GameLifecycle::Step(float deltaTime) {
    if (const auto* input = scene_.Get<PhoneInput>()) {
        const InputFrame& frame = input->Frame();
        if (frame.HasKey(Key::Escape) || frame.HasKey(Key::Back)) OnBackKey();
    }
    // Runs only while a countdown is on, so a cover shown without one stays up. With 0.05 left and
    // a frame of 0.1 the timer falls to -0.05, the cover hides once, and later frames skip this.
    if (loadingTimer > 0) {
        loadingTimer -= deltaTime;
        if (loadingTimer <= 0) loadingScreenCanvas.Hide();
    }
    // A hand-over moves the room while the link may be on show: a friend is sent where it is now.
    if (qrCodePopup.IsShown() && gameState == Constants::GameState::InGame) {
        // An empty answer means no active session, as may happen while the room moves; the link on
        // show is then kept.
        if (const std::string now = RoomWhereabouts(); !now.empty() && now != sharedWhereabouts_)
            ShowShareLink();
    }
    // Last, so that ScreenCovers includes what the back key and the countdown changed in this
    // frame.
    UpdateCovers();
}

}  // namespace felt
