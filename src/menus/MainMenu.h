// The main menu: the version label, the three tabs that lead on, to the play window, the
// settings and the tutorial, and the Felt tab, which opens the about page over the window. The settings and tutorial tabs carry a pin until their menu has been
// opened once; that is stored, so the pin stays gone on later starts.
#pragma once

namespace felt {

class AboutPage;
class AudioManager;
class StoredPreferences;
class Text;
class UIManager;

class MainMenu {
  public:
    MainMenu(UIManager& uIManager, StoredPreferences& preferences, AudioManager* audioManager);

    UIManager& uIManager;
    AudioManager* audioManager;
    Text* versionLabel = nullptr;
    AboutPage* aboutPage = nullptr;

    // Shows the program's version in the label.
    void Start();
    void OnClickPlayButton();
    void OnClickSettingsButton();
    void OnClickTutorialButton();
    void OnClickFeltButton();

  private:
    void Click();
    void ClearPin(bool settings);

    StoredPreferences& preferences_;
};

}  // namespace felt
