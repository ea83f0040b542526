// The panel in the upper left corner of a game: the players of the room, each with his name and
// number of cards in his colour, the number of players, and the buttons that fold the list, open
// the history panel and toggle the share popup. The list and the history panel exclude each
// other; closing the history gives the list back as it was before the history opened. While a card is dragged over a player's entry, the action rules highlight it.
//
// Every frame the board compares the ids of the entries it shows with the hands of the registry
// and rebuilds the list when they differ, so it follows players joining and leaving by itself;
// comparing ids rather than counts keeps a leave and a join in the same frame from leaving an
// entry behind for a player who is gone. Entries are never kept past a rebuild.
//
// The board is the phone's PlayerBoardFace, through which the finger tracking finds the player
// under a finger and sees the history open. Its buttons do nothing while the quit popup covers
// the screen; the share button goes through the SharePopup the lifecycle provides. An entry under
// a hovering mouse or a resting finger shows its player's round trip to the host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/PlayerBoardFace.h"
#include "panels/HistoryTextArea.h"
#include "panels/PlayerBoardParts.h"
#include "platform/math/Vec2.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class AudioManager;
class HistoryManager;
class PlayerBoardElement;
class RectTransform;
class Scene;
class SceneManager;
class ScrollRect;
class Text;

class PlayerBoard : public PlayerBoardFace {
  public:
    // Binds to the board's elements, made by PlayerBoardCanvas, and starts with the list shown;
    // the history's text is shown in the board's history panel from now on. The board lives as
    // long as its scene.
    PlayerBoard(Scene& scene, const PlayerBoardParts& parts);
    PlayerBoard(const PlayerBoard&) = delete;
    PlayerBoard& operator=(const PlayerBoard&) = delete;

    // Runs Step in the player-board phase of every frame of `scene`.
    void AddStepTo(Scene& scene);

    bool playerListIsShowing = true;
    bool historyIsShowing = false;
    Vec2 screenSize;                                    // the panel's size when it started
    std::vector<PlayerBoardElement*> displayedPlayers;  // in the order they were added
    // A tap on a player's score: the table tools open its editor.
    std::function<void(std::uint32_t playerId)> onScoreTapped;

    void AddPlayer(std::uint32_t handId);
    void RemovePlayer(std::uint32_t handId);
    void UpdateElement(std::uint32_t playerId);
    void UpdateContent();
    void UpdateScrollViewSize();
    // An entry's height for the screen: taller where the canvas has fewer units than it is laid
    // out for (a phone), so that it stays a finger's target.
    float EntryHeight() const;
    void HighlightPlayer(std::uint32_t playerId) override;
    void ClearHighlight() override;
    // The player of the last entry under the point that a raycast of the board's canvas finds.
    std::optional<std::uint32_t> PlayerIdAt(Vec2 screen) const override;
    bool HistoryIsShowing() const override { return historyIsShowing; }

    void OnClickPlayerBoardButton();
    void OnClickHistoryButton();
    void OnClickHistoryButtonWithoutSound();
    void OnClickQRCodeButton();
    void OnClickQRCodeButtonWithoutSound();

    void Step(const FrameTime& frame);

    // How long a finger rests on an entry before the entry shows its round trip.
    static constexpr float LONG_PRESS_TIME = 0.5f;

    const PlayerBoardParts& Parts() const { return parts_; }
    RectTransform& PlayerBoardScrollView() const { return *parts_.playerBoardScrollView; }
    RectTransform& PlayerList() const { return *parts_.playerList; }
    RectTransform& HistoryScrollArea() const { return *parts_.historyScrollArea; }
    const Text& PlayerCountLabel() const { return *parts_.playerCountLabel; }
    const Text& WatcherCountLabel() const { return *parts_.watcherCountLabel; }
    // "3 watching" in `language`; empty when nobody watches.
    static std::string WatchersLine(int watchers, const std::string& language);

  private:
    void ShowWatchers();
    bool QuitPopupShown() const;
    bool QRCodePopupShown() const;
    void SetQRCodePopupShown(bool shown);
    void PlayClick() const;
    void ShowHistory(bool shown);
    std::vector<std::uint32_t> DisplayedIds() const;
    std::vector<std::uint32_t> HandIds() const;
    std::optional<Vec2> PointerResting(float deltaTime);
    void ShowRoundTripUnder(std::optional<Vec2> point);

    static constexpr float kRestingPixels = 4;

    Scene& scene_;
    SceneManager& sceneManager_;
    AudioManager* audioManager_;
    HistoryManager* historyManager_;
    PlayerBoardParts parts_;
    ScrollRect* listScroll_;
    ScrollRect* historyScroll_;
    HistoryTextArea historyText_;
    std::string style_;  // the interface style the pictures show
    float entryHeight_ = 0;  // the entries' height as last laid out, kept until the screen changes
    float touchRest_ = 0;  // seconds the first finger has rested
    bool listShownBeforeHistory_ = false;  // what closing the history gives back
};

}  // namespace felt
