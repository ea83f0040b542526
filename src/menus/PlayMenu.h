// The play window's choice page and join page: the list of rooms the discovery finds on the
// network, one entry per server id (later answers of a room are ignored until the next refresh),
// each labelled "name (players/limit)". A refresh empties the list and starts a fresh search;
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
    // Joins the room at host:port, whose composition is this.
    using JoinGame = std::function<void(const std::string& host, std::uint16_t port, std::shared_ptr<DeckBuilder>)>;

    PlayMenu(Scene& scene, SceneManager& sceneManager, UIManager& uIManager, AudioManager* audioManager);

    std::map<std::int64_t, DiscoveryResponse> discoveredServers;
    RectTransform* roomListContent = nullptr;
    ScrollRect* roomList = nullptr;
    CustomNetworkDiscovery* networkDiscovery = nullptr;
    AudioManager* audioManager;
    UIManager& uIManager;
    NewGameMenu* newGameMenu = nullptr;
    SceneManager& sceneManager;
    JoinGame joinGame;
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
    void CreateRoomButton(const std::string& name, std::int32_t nbrOfPlayers, std::int32_t maxNbrOfPlayers,
                          const RoomUri& uri, const std::string& version, const std::string& deckDefinitionId,
                          const std::optional<std::vector<std::int32_t>>& cardCounts);
    void UpdateScrollViewSize();
    void ResetScrollPosition();
    void ConnectToServer(const RoomUri& serverUri, const std::string& version, const std::string& deckDefinitionId,
                         const std::optional<std::vector<std::int32_t>>& cardCounts);

    // Offers the saved room on the play page, or, with none, takes the offer away.
    void OfferResume(const std::optional<std::string>& label);
    void OnClickResumeButton();
    // "Resume Kitchen (3 players, 5 min ago)", in `language`.
    static std::string ResumeLabel(const std::string& room, std::size_t players, std::int64_t secondsAgo,
                                   const std::string& language);

    // The labels of the entries, top to bottom.
    std::vector<std::string> RoomLabels() const;

  private:
    void Click();
    void Show(std::string_view message);
    std::string Say(std::string_view wording) const;

    Scene& scene_;
    RectTransform* roomListView_ = nullptr;
};

}  // namespace felt
