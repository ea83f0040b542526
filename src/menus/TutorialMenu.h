// The tutorial: fourteen pages, each a sentence of help and a screenshot in the current language,
// stepped through with previous and next buttons that stop at the first and the last page.
#pragma once

#include <string_view>
#include <vector>

namespace felt {

class AudioManager;
class Image;
class SceneManager;
class Text;
class UIManager;

class TutorialMenu {
  public:
    TutorialMenu(SceneManager& sceneManager, AudioManager* audioManager);

    // The page shown, 1 to the page count; 0 before anything was shown.
    int page = 0;
    Text* tutorialText = nullptr;
    Image* tutorialScreenShot = nullptr;
    UIManager* uIManager = nullptr;
    std::vector<std::string_view> tutorialTextStrings;

    int PageCount() const { return int(tutorialTextStrings.size()); }
    // Shows the current page, brought within 1 to the page count first.
    void UpdateTutorialMenu();
    void OnClickPreviousPageButton();
    void OnClickNextPageButton();
    void OnClickBackButton();

  private:
    void Click();

    SceneManager& sceneManager_;
    AudioManager* audioManager_;
};

}  // namespace felt
