// The disconnected screen, shown when this phone's connection to its room ended without its
// asking, with a quit button and its own quit popup that lead back to the main menu through an
// advertisement. The game was already taken down when the connection ended.
#pragma once

#include <string>

#include "lifecycle/QuitPopup.h"

namespace felt {

class AdManager;
class AudioManager;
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

    void ShowCanvas(const std::string& languageSelection);
    void HideCanvas();
    bool IsShown() const;
    const std::string& ScreenText() const;

    void ShowQuitPopup();
    // Shows the share popup in the screen's place, unless the quit popup asks its question.
    void OnClickQRCodeButton();
    void HideQuitPopup();
    void QuitGame();

  private:
    void Click();

    Canvas& canvas_;
    Text* text_;
    AudioManager* audioManager_;
    AdManager& adManager_;
    LoadingCover& loadingScreenCanvas_;
};

}  // namespace felt
