// The menus outside a game: the column of tabs (one card per menu) and the windows (one per menu
// page), all made once and kept for the whole run, and the board background behind them. It
// decides which tabs and which window are shown for a menu page, and switches every sprite when
// the language, the card style or the board changes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "menus/MenuFrame.h"
#include "menus/UICard.h"
#include "menus/UIWindow.h"
#include "platform/scene/SpriteRenderer.h"
#include "table/Constants.h"

namespace felt {

class CanvasSet;
class SceneManager;
class StoredPreferences;
class Camera;
class TutorialMenu;

class UIManager {
  public:
    // Stored once the menu has been opened, after which its tab shows no pin.
    static constexpr const char* kSettingsOpenedKey = "hasOpenSettings";
    static constexpr const char* kTutorialOpenedKey = "hasOpenTutorial";
    // The background: the board's felt laid in tiles as the table lays it, so that its weave has
    // the same scale in the menus as in a game, over a square this many units wide.
    static constexpr int kBackgroundTilesPerSide = 4;
    static constexpr float kBackgroundTileSize = 16;

    UIManager(SceneManager& sceneManager, CanvasSet& canvases, StoredPreferences& preferences);

    // The menu sprites are stepped and drawn only while the menus are loaded.
    bool shown = false;
    // Where the tabs and the windows stand on the screen; their positions are within it.
    MenuFrame frame;
    // The menu page asked for last.
    Constants::MenuType menuType = Constants::MenuType::main_menu;
    int menuPage = 0;
    // Held apart, since each carries its own transform.
    std::vector<std::unique_ptr<UICard>> uiCards;
    std::vector<std::unique_ptr<UIWindow>> uiWindows;
    std::array<SpriteRenderer, kBackgroundTilesPerSide * kBackgroundTilesPerSide> background;
    TutorialMenu* tutorialMenu = nullptr;
    // The deck builder's preview, refreshed when its page is opened; none until it exists.
    std::function<void()> updateDeckPreview;

    void InstantiateAllCards();
    void InstantiateAllWindows();
    void UpdateMenuType(Constants::MenuType newMenuType, int page);
    // Fits the menus' frame to the camera for the menu shown, and gives the windows the shape the
    // screen's takes; upright, the menus keep clear of `reserved` pixels at the top and bottom.
    void FitFrame(const Camera& camera, float reserved);
    void HideAllCards();
    void HideAllWindows();
    void ShowBackground() { ShowBackgroundTiles(true); }
    void HideBackground() { ShowBackgroundTiles(false); }
    void UpdateUILanguage(Constants::UILanguage newUILanguage);
    void UpdateUIStyle(Constants::UIStyle newUIStyle);
    void UpdateUIBackground(Constants::UIBackground newUIBackground);

    UICard* FindCard(Constants::UIType type);
    UIWindow* FindWindow(Constants::UIType type, int page);
    // Whether a tab or a window is on its way somewhere.
    bool AnyMoving() const;

    void Step(float deltaTime);
    void CollectSprites(std::vector<const SpriteRenderer*>& sprites) const;

  private:
    Constants::UILanguage Language() const;
    Constants::UIStyle Style() const;
    void SetBackgroundSprite();
    void ShowBackgroundTiles(bool shown);
    void ShowCard(Constants::UIType type, float y);
    void ShowWindow(Constants::UIType type, int page);

    SceneManager& sceneManager_;
    CanvasSet& canvases_;
    StoredPreferences& preferences_;
};

}  // namespace felt
