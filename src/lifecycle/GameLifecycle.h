// The game's life on one phone: it reads the player's stored choices once at start, then moves
// the phone between the main menu, a game and the disconnected screen, switching the screens of
// each on and off with the camera, the loading cover and the banner. It also owns the in-game
// quit popup and the share popup. The start waits for a sign-in attempt, whatever its answer, and
// the way back to the menus after a game waits for an advertisement, closed or failed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lifecycle/LoadingCover.h"
#include "lifecycle/QuitPopup.h"
#include "lifecycle/QRCodePopup.h"
#include "panels/SharePopup.h"
#include "session/TableKeeper.h"
#include "table/Constants.h"

namespace felt {

class AdManager;
class Canvas;
class CanvasSet;
class DeckBuilder;
class GameOverManager;
class GamesServiceManager;
class MenuPages;
class SettingsMenu;
class Scene;
class SceneManager;
class StoredPreferences;
class UIManager;

// Where a hosted room listens; tests take a port of the system's choosing.
struct RoomEndpoint {
    std::string listenAddress = "0.0.0.0";
    std::uint16_t port = 7777;
};

class GameLifecycle : public SharePopup {
  public:
    static constexpr float kFirstLoadCover = 2;
    static constexpr float kGameLoadCover = 1;
    static constexpr float kAfterAdCover = 0.5f;
    // The canvas over the table that holds the quit button ("X"), and that button.
    static constexpr const char* kGameCanvas = "GameCanvas";
    static constexpr const char* kQuitButton = "QuitButton";

    GameLifecycle(Scene& scene, StoredPreferences& preferences, RoomEndpoint endpoint, LoadingCover& cover);

    Constants::GameState gameState = Constants::GameState::MainMenu;
    // Seconds before the loading cover is hidden; 0 or less: no countdown.
    float loadingTimer = 0;
    LoadingCover& loadingScreenCanvas;
    QuitPopup quitPopup;
    QRCodePopup qrCodePopup;

    // Where a hosted room's table is kept on disk; off unless the program sets it.
    TableKeeping keeping;

    SceneManager& Registry() const { return sceneManager_; }

    // Shows the cover and asks for a sign-in; its answer, either way, runs the first load.
    void Start();
    void LoadPreferences();
    void SetCamera();
    void LoadMainMenu();
    void UnLoadMainMenu();
    void LoadGame(std::shared_ptr<DeckBuilder> deckBuilder);
    void UnLoadGame();
    void LoadGameOver();
    void UnLoadGameOver();
    void CleanTableObjects();

    // The lobby's two ways into a game: host a room of that composition, or join one.
    // `roomCode`: the code a phone must give to join the room, or give to join it; empty for none.
    bool HostGame(std::shared_ptr<DeckBuilder> deckBuilder, int playerLimit, const std::string& roomCode = {});
    void JoinGame(const std::string& host, std::uint16_t port, std::shared_ptr<DeckBuilder> deckBuilder,
                  const std::string& roomCode = {});
    // Opens the saved room again with this phone as its host; false (the player told why) when
    // it cannot be.
    bool ResumeGame();
    // The play page offers the saved room, if there is one this program may resume.
    void OfferSavedRoom();

    void ShowQuitPopup();
    void HideQuitPopup();
    // The players a host may hand its table to: those at the table now, none on a phone that
    // does not host.
    std::vector<QuitPopup::Player> PlayersToHandTo() const;
    void HandTableTo(ConnectionId player);
    void QuitGame();
    void ShowQRCodePopup() override;
    void HideQRCodePopup() override;

    // The phone's back key (Escape on a desktop): in a game it asks the quit popup's question (or
    // takes it back), on the disconnected screen likewise, on a menu page it returns to the main
    // menu (from the settings storing the choices, as their back button does), and on the main
    // menu itself it asks to leave the program.
    void OnBackKey();
    // Set once the back key was pressed on the main menu; the window closes.
    bool quitRequested = false;

    // The countdown of the loading cover, and the back key of the frame.
    void Step(float deltaTime);

  private:
    void FirstLoadMainMenu();
    std::filesystem::path SavedRoomFile() const;
    void KeepTable(std::filesystem::path file, const SavedRoom& room);
    void Advertise(const SavedRoom& room);
    void BackFromAdvertisement();
    void OnConnectionLost();
    void BuildGameCanvas();
    void SetCanvases(const std::vector<std::string>& names, bool enabled);
    // Turns the view back to the board: the hand leaves its focus, or the camera is reset.
    void LookAtBoard();
    // The deck menu and the history panel close, and the share popup with them when asked.
    void CloseTablePanels(bool sharePopupToo);
    void Click();
    // The share popup's link and title, for the room where it is now.
    void ShowShareLink();
    // Where this phone reaches its room (its own port, or its host's address); empty out of one.
    std::string RoomWhereabouts() const;
    void UpdateCovers();
    bool SettingsShown();
    std::string Say(std::string_view wording) const;

    Scene& scene_;
    SceneManager& sceneManager_;
    StoredPreferences& preferences_;
    RoomEndpoint endpoint_;
    CanvasSet& canvases_;
    UIManager& uIManager_;
    MenuPages& menuPages_;
    SettingsMenu& settingsMenu_;
    AdManager& adManager_;
    GamesServiceManager& gamesServiceManager_;
    GameOverManager& gameOverManager_;
    bool menusBuilt_ = false;
    std::string sharedWhereabouts_;  // the room's, as the share popup's link was made
};

}  // namespace felt
