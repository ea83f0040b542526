// Page 2 of the play window and the start of a room: the room's name, the player limit (1 to 16,
// 8 each time the page is opened from page 1) and the way on to the deck builder, whose start
// button opens the room: the composition is built from the rows and checked (1 to 200 cards),
// the room is described to the discovery, the phone becomes the host and, once it listens, the
// room is advertised. A host that cannot listen leaves the player where they were. Beside the
// limit, whether phones may join to watch: allowed by default, kept in the preferences.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace felt {

class AudioManager;
class CustomNetworkDiscovery;
class DeckBuilder;
class DeckBuilderMenu;
class InputField;
class PlayMenu;
class RectTransform;
class Scene;
class SceneManager;
class Text;
class UIManager;

class NewGameMenu {
  public:
    static constexpr std::int32_t kMinPlayers = 1;
    static constexpr std::int32_t kMaxPlayers = 16;
    static constexpr std::int32_t kStartPlayers = 8;
    // Opens the room with this composition and limit; false when the host could not start.
    // Opens the room; `roomCode`, 4 to 8 digits or empty, is what a phone must give to join.
    using HostGame = std::function<bool(std::shared_ptr<DeckBuilder>, int playerLimit, const std::string& roomCode)>;

    NewGameMenu(Scene& scene, SceneManager& sceneManager, UIManager& uIManager, AudioManager* audioManager);

    std::string roomName;
    std::int32_t playerLimit = kStartPlayers;
    AudioManager* audioManager;
    UIManager& uIManager;
    SceneManager& sceneManager;
    PlayMenu* playMenu = nullptr;
    CustomNetworkDiscovery* networkDiscovery = nullptr;
    DeckBuilderMenu* deckBuilderMenu = nullptr;
    InputField* roomNameInputField = nullptr;
    // The room code of a private room; empty for a room anyone may join.
    InputField* roomCodeInputField = nullptr;
    Text* playerLimitSelection = nullptr;
    // "allowed" or "not allowed", on the button that switches it.
    Text* watchersSelection = nullptr;
    bool watchersAllowed = true;
    static constexpr std::string_view kWatchersKey = "watchersAllowed";
    Text* startNewGameButtonText = nullptr;
    HostGame hostGame;

    // Makes the name input and the player limit with its buttons inside `page`.
    void Build(RectTransform& page);

    void OnClickBackButton();
    void OnClickContinueButton();
    void OnClickPlayerLimitMinusButton();
    void OnClickPlayerLimitPlusButton();
    void OnClickWatchersButton();
    void OnClickStartNewGameButton();
    void StartNewGame(const std::string& deckDefinitionId);
    // The player limit back at 8 and the default room name, shown on the page.
    void Reset();

  private:
    void Click();
    void ShowPlayerLimit();
    void ShowWatchers();
    std::string Say(std::string_view wording) const;

    Scene& scene_;
};

}  // namespace felt
