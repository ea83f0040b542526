// The disconnected screen, shown when this phone's connection to its room ended without its
// asking: why it ended, a button straight back to the main menu, and a quit button with its own
// quit popup that asks first; both go through an advertisement. The game was already taken down
// when the connection ended.
#pragma once

#include <string>

#include "lifecycle/QuitPopup.h"

namespace felt {

class AdManager;
class AudioManager;
class Button;
class Canvas;
class CanvasSet;
class GameLifecycle;
class LoadingCover;
class Text;

class GameOverManager {
  public:
    static constexpr int kSortOrder = 60;

    GameOverManager(CanvasSet& canvases, AudioManager* audioManager, AdManager& adManager,
                    LoadingCover& loadingScreenCanvas);

    GameLifecycle* sceneManager = nullptr;
    QuitPopup quitPopup;

    // `reason`: the line saying why the session ended, already in that language.
    void ShowCanvas(const std::string& languageSelection, const std::string& reason = {});
    void HideCanvas();
    bool IsShown() const;
    const std::string& ScreenText() const;
    const std::string& ReasonText() const;
    const std::string& BackButtonText() const;

    void ShowQuitPopup();
    // Shows the share popup in the screen's place, unless the quit popup asks its question.
    void OnClickQRCodeButton();
    void HideQuitPopup();
    void QuitGame();

  private:
    void Click();

    Canvas& canvas_;
    Text* text_;
    Text* reason_;
    Button* backButton_;
    AudioManager* audioManager_;
    AdManager& adManager_;
    LoadingCover& loadingScreenCanvas_;
};

}  // namespace felt
