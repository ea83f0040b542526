// The play window's choice page and join page: the list of rooms the discovery finds on the
// network, one entry per server id, each labelled "name (players/limit)", or
// "name (players/limit, 3 watching)" while phones watch it, with the room's latest answer; a room
// that takes watchers has a "Watch" button at the end of its entry, which joins it to watch. The search runs only while the join page is shown (SearchWanted). A refresh empties the list and starts a fresh search;
// pressing an entry joins the room when its version is exactly this program's and its deck can
// be laid. Room names come from the network, so they are shown as plain text, and the list holds
// at most kMaxRooms entries whatever arrives. Sizes are kept in the menu canvas's units.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/DiscoveryResponse.h"

namespace felt {

class AddressJoin;
class Button;
class AudioManager;
class CustomNetworkDiscovery;
class DeckBuilder;
class NewGameMenu;
class RectTransform;
class Scene;
class SceneManager;
class ScrollRect;
class UIManager;

class PlayMenu {
  public:
    static constexpr std::size_t kMaxRooms = 64;
    static constexpr int kJoinPage = 4;
    // Joins the room at host:port, whose composition is this, giving that room code (may be empty).
    using JoinGame = std::function<void(const std::string& host, std::uint16_t port, std::shared_ptr<DeckBuilder>,
                                        const std::string& roomCode)>;

    PlayMenu(Scene& scene, SceneManager& sceneManager, UIManager& uIManager, AudioManager* audioManager);

    std::map<std::int64_t, DiscoveryResponse> discoveredServers;
    RectTransform* roomListContent = nullptr;
    ScrollRect* roomList = nullptr;
    CustomNetworkDiscovery* networkDiscovery = nullptr;
    AudioManager* audioManager;
    UIManager& uIManager;
    NewGameMenu* newGameMenu = nullptr;
    // The join page's "Join by address" panel, which also holds the room code; none: no code.
    AddressJoin* addressJoin = nullptr;
    SceneManager& sceneManager;
    JoinGame joinGame;
    // The next join watches the room instead of taking a seat (the Watch button, a link to watch).
    bool watchNext = false;
    // The play page's button that opens the saved room again, shown while there is one.
    Button* resumeButton = nullptr;
    std::function<void()> resumeGame;
    // The list's content and visible heights in the menu canvas's units.
    float contentHeight = 0;
    float visibleHeight = 0;

    // Makes the room list inside the join page and listens to the discovery's answers.
    void Build(RectTransform& joinPage, CustomNetworkDiscovery& discovery);

    void OnClickBackButtonFromPage1();
    void OnClickBackButtonFromPage4();
    void OnClickNewGameButton();
    void OnClickJoinGameButton();
    void OnClickRefreshButton();
    void OnClickRefreshButtonWithTip();
    void OnDiscoveredServer(const DiscoveryResponse& info);
    void CreateRoomButton(const DiscoveryResponse& info);
    void UpdateScrollViewSize();
    void ResetScrollPosition();
    // True when the join went ahead.
    bool ConnectToServer(const RoomUri& serverUri, const std::string& version, const std::string& deckDefinitionId,
                         const std::optional<std::vector<std::int32_t>>& cardCounts);

    // Offers the saved room on the play page, or, with none, takes the offer away.
    void OfferResume(const std::optional<std::string>& label);
    void OnClickResumeButton();
    // "Resume Kitchen (3 players, 5 min ago)", in `language`.
    static std::string ResumeLabel(const std::string& room, std::size_t players, std::int64_t secondsAgo,
                                   const std::string& language);

    // The labels of the entries, top to bottom.
    std::vector<std::string> RoomLabels() const;
    // Whether the rooms are being looked for: the join page is shown in the menus. A search
    // running otherwise is stopped by the lobby, so a phone in a game sends no requests.
    bool SearchWanted() const;

  private:
    void Click();
    void Show(std::string_view message);
    std::string Say(std::string_view wording) const;

  public:
    // "Kitchen (16/16, 3 watching)", the watchers in `language`.
    static std::string RoomLabel(const DiscoveryResponse& room, const std::string& language);

  private:

    Scene& scene_;
    RectTransform* roomListView_ = nullptr;
    std::vector<std::int64_t> entryIds_;  // the server id of each entry, top to bottom
};

}  // namespace felt
