// The controls of the menu pages, one canvas per window, each laid over its window where the
// window rests: the main menu's tabs, the buttons that lead from page to page, the tutorial's
// slide and its buttons, the lobby's pages (the play menu, the new room and the deck builder),
// and the settings pages (their controls are the settings menu's).
// Every frame the page canvases are fitted to where the camera shows the resting windows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/ui/CanvasScaler.h"
#include "table/Constants.h"

namespace felt {

class AddressJoin;
class AudioManager;
class Button;
class Camera;
class Canvas;
class CanvasSet;
class CustomNetworkDiscovery;
class DeckBuilderMenu;
class MainMenu;
class NewGameMenu;
class PlayMenu;
class RectTransform;
class SceneManager;
struct ScreenDensity;
class SettingsMenu;
class StoredPreferences;
class Text;
class TutorialMenu;
class UIManager;

class MenuPages {
  public:
    static constexpr int kSortOrder = 20;

    MenuPages(CanvasSet& canvases, UIManager& uIManager, TutorialMenu& tutorialMenu, SettingsMenu& settingsMenu,
              SceneManager& sceneManager, StoredPreferences& preferences, AudioManager* audioManager);

    // The lobby's pages fill the play window's canvases; without them those pages stay bare.
    struct Lobby {
        PlayMenu* playMenu = nullptr;
        NewGameMenu* newGameMenu = nullptr;
        DeckBuilderMenu* deckBuilderMenu = nullptr;
        CustomNetworkDiscovery* discovery = nullptr;
        AddressJoin* addressJoin = nullptr;
    };
    Lobby lobby;
    MainMenu* mainMenu = nullptr;

    // Makes the canvases of every page, with their labels in the current language.
    void Build();
    // Lays each page over the place its window rests at, as `camera` shows it on a screen of
    // that density.
    void Align(const Camera& camera, const ScreenDensity& density);

    // Writes every label again in the current language.
    void UpdateLanguage();
    // Gives the labels drawn on the window pictures the ink of the current card style.
    void UpdateStyle();

  private:
    // An element over a part of a tab or a window, given in that sprite's frame.
    struct Placed {
        RectTransform* element;
        bool onTab;
        Vec3 localMin;
        Vec3 localMax;
        // A page's whole window, whose rectangle follows the window's shape for the screen.
        bool window;
        Vec2 min{-1, -1};
        Vec2 size{-1, -1};
    };

    // An element that an upright page, narrow and tall, lays out elsewhere than a wide one: its
    // anchors on a wide screen (as built) and upright; its size and position are kept.
    struct Reflow {
        RectTransform* element;
        Vec2 wideMin, wideMax;
        Vec2 uprightMin, uprightMax;
    };
    // Upright, the element of that name on the page takes these anchors; across keeps its rows.
    void Reflows(RectTransform& page, std::string_view name, Vec2 uprightMin, Vec2 uprightMax);
    void ReflowsAcross(RectTransform& page, std::string_view name, float left, float right);
    // Upright, the settings' rows give their steppers a finger's width.
    void ReflowSettingsRows(RectTransform& player, RectTransform& game);
    void LayOut(bool upright);

    // A label's text in the current language, asked again when the language changes.
    using Wording = std::function<std::string()>;
    struct Label {
        Text* text;
        Wording say;
    };

    // A scaler under which the resting window is always kWindowUnits wide, as `camera` shows it,
    // or fewer on an upright phone, so that a page's body text is never under about 2.2 mm.
    CanvasScaler PageScaler(const Camera& camera, const ScreenDensity& density) const;
    RectTransform& AddPage(const std::string& canvasName);
    void Open(Constants::MenuType menu, int page);
    Wording Say(std::string_view wording);
    // A caption over a page's control, in the current language.
    void Caption(RectTransform& page, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Wording text);
    Button& Labelled(RectTransform& page, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Wording label,
                     std::function<void()> onClick, float fontSize = 26);
    void BuildMainMenu();
    void BuildPlayPages();
    void BuildNewGamePages();
    void BuildJoinPage();
    void BuildSettingsPages();
    void BuildTutorial();
    using Click = std::function<void()>;
    // Leads to that page, or does `onClick` when given (a page's own back handler).
    void BackButton(RectTransform& page, Constants::MenuType menu, int toPage, Click onClick = {});

    CanvasSet& canvases_;
    UIManager& uIManager_;
    TutorialMenu& tutorialMenu_;
    SettingsMenu& settingsMenu_;
    SceneManager& sceneManager_;
    StoredPreferences& preferences_;
    AudioManager* audioManager_;
    std::vector<Placed> placed_;
    std::vector<Canvas*> pageCanvases_;
    std::vector<Label> labels_;
    std::vector<Reflow> reflows_;
    std::optional<bool> laidOutUpright_;
};

}  // namespace felt
