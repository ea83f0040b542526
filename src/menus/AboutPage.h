// The page the Felt tab opens over the main menu's window: the game's version, whether the games
// account is signed in, and where the player's choices are kept. It is filled each time it opens,
// in the phone's language; the tab again, its close button, the back key or leaving the main menu
// hides it.
#pragma once

#include <string>

namespace felt {

class AudioManager;
class GamesServiceManager;
class RectTransform;
class SceneManager;
class Text;

class AboutPage {
  public:
    // `preferencesFile` is where the choices are kept; empty: they last for the run only.
    AboutPage(const SceneManager& sceneManager, const GamesServiceManager& account, std::string preferencesFile,
              AudioManager* audioManager);

    // Puts the page, hidden, over `page` (the main menu window's page).
    void Build(RectTransform& page);
    void Show();
    void Hide();
    void OnClickFeltButton();
    void OnClickCloseButton();
    bool IsShown() const;

    // The version and the account, one line each, and the preferences' place, as shown.
    std::string Heading() const;
    std::string PreferencesLine() const;

  private:
    std::string Say(std::string_view wording) const;
    void Click();

    const SceneManager& sceneManager_;
    const GamesServiceManager& account_;
    std::string preferencesFile_;
    AudioManager* audioManager_;
    RectTransform* panel_ = nullptr;
    Text* heading_ = nullptr;
    Text* preferences_ = nullptr;
    Text* closeLabel_ = nullptr;
};

}  // namespace felt
