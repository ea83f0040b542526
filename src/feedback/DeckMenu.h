// The small menu that a tap on the deck opens: flip the deck, shuffle it, reset the game, or
// close. It is a canvas of its own ("DeckMenuCanvas") with a panel and four buttons, disabled
// while the menu is closed. While it is open the table takes no touches and everything but the
// deck's cards is out of focus. Every button closes it; so does opening the history panel. Its
// buttons send the player's commands; the menu itself changes nothing replicated. While it is
// open the camera closes in on the deck, which it shows beside the panel.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "table/Constants.h"

namespace felt {

class Camera;
class Canvas;
class Commands;
class RectTransform;
class Scene;
class Text;

class DeckMenu {
  public:
    static constexpr std::string_view kCanvasName = "DeckMenuCanvas";

    // Builds the menu's canvas on the scene's canvases, when it has them.
    explicit DeckMenu(Scene& scene);

    bool open = false;
    RectTransform* deckMenuImage = nullptr;
    Text* shuffleButtonLabel = nullptr;
    Text* flipButtonLabel = nullptr;
    Text* resetButtonLabel = nullptr;
    Text* closeButtonLabel = nullptr;

    // The four labels in that language; run when a game is loaded.
    void InitializeText(std::string_view languageSelection);
    void Show();

    void OnClickFlipButton();
    void OnClickShuffleButton();
    void OnClickResetButton();
    void OnClickCloseButton();
    void OnClickCloseButtonWithoutSound();

    // Where the camera rig (the local hand) goes while the menu is open: closer to the table, with
    // the deck at `deck` in the middle of the wider stretch of screen that the panel leaves free
    // (left of it on a wide screen, below it on an upright one), so that the menu and the deck it
    // acts on are seen together. `zCamera` is the camera's distance on its rig.
    Vec3 CameraTarget(Vec3 deck, const Camera& camera, float zCamera) const;
    // The button whose label is that text (for the scripts and tests that press it), or none.
    RectTransform* ButtonLabelled(std::string_view text) const;
    Canvas* GetCanvas() const { return canvas_; }

  private:
    void BuildCanvas();
    Text& AddButton(std::string_view name, Vec2 centre, void (DeckMenu::*click)());
    void SetShown(bool shown);
    // The sound on every phone, the history entry, the deck command, then the menu closes.
    void SendAndClose(Constants::SoundType sound, void (Commands::*history)(std::uint32_t),
                      void (Commands::*action)());

    Scene& scene_;
    Canvas* canvas_ = nullptr;
};

}  // namespace felt
