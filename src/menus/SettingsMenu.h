// The settings menu: three pages (the choice between player and game settings with the rate
// button, the player's name, colour and account, and the language, card style, board and camera
// effects). Every step of a choice shows at once on every menu; the choices reach the stored
// preferences only when the player leaves the first page, so a run that ends inside the settings
// keeps what was stored before.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ServiceSettings.h"

namespace felt {

class AudioManager;
class Button;
class GamesServiceManager;
class InputField;
class LinkOpener;
class RectTransform;
class SceneManager;
class StoredPreferences;
class Text;
class UIManager;

class SettingsMenu {
  public:
    SettingsMenu(SceneManager& sceneManager, UIManager& uIManager, GamesServiceManager& gamesServiceManager,
                 StoredPreferences& preferences, LinkOpener& links, AudioManager* audioManager);

    // The store page the rate button opens, or the project's web page where the system has no store.
    std::string storePageAddress = ServiceSettings{}.storePageAddress;
    std::string projectPageAddress = ServiceSettings{}.projectPageAddress;
    // Shows a message of the message table on the one-line message display.
    std::function<void(std::string_view wording)> displayLog;
    // Refills the labels of the other menu pages (back, continue, refresh...) in the current language.
    std::function<void()> updateMenuTexts;

    InputField* playerNameInputField = nullptr;
    Text* languageSelection = nullptr;
    Text* cardSelection = nullptr;
    Text* boardSelection = nullptr;
    Text* colorSelection = nullptr;
    Text* postProcessingSelection = nullptr;
    Text* googleAccountLabel = nullptr;
    Text* rateButtonLabel = nullptr;

    // Puts the controls on the three pages (under each window's title).
    void Build(RectTransform& page1, RectTransform& page2, RectTransform& page3);

    void InitPlayerNameInputField();
    void UpdateSettingsMenu(bool applyChanges);
    void UpdateGoogleAccountLabel();

    void OnClickPlayerSettingsButton();
    void OnClickGameSettingsButton();
    void OnClickBackButtonFromPage1();
    void OnClickBackButtonFromPage2();
    void OnClickBackButtonFromPage3();
    void OnClickPreviousColorButton();
    void OnClickNextColorButton();
    void OnClickPreviousCardButton();
    void OnClickNextCardButton();
    void OnClickPreviousBoardButton();
    void OnClickNextBoardButton();
    void OnClickPreviousLanguageButton();
    void OnClickNextLanguageButton();
    void OnClickPreviousPostProcButton();
    void OnClickNextPostProcButton();
    void OnClickPostProcInfoButton();
    void OnClickGoogleAccountButton();
    void OnClickRateButton();

  private:
    // A label whose text is a wording asked again in the current language at every refill.
    struct Wording {
        Text* text;
        std::function<std::string()> say;
    };

    std::string Say(std::string_view wording) const;
    std::function<std::string()> Said(std::string_view wording) const;
    void Click();
    // A step through the values of a choice, wrapping round, then the menus refilled and applied.
    void StepChoice(std::string& choice, const std::vector<std::string_view>& values, int step);
    void TogglePostProcessing();
    void BuildChoicePage(RectTransform& page1);
    void BuildPlayerPage(RectTransform& page2);
    void BuildGamePage(RectTransform& page3);
    // A titled row: the title, a back step button, the value and a forward step button.
    Text& ChoiceRow(RectTransform& page, const std::string& name, int row, std::function<std::string()> title,
                    std::function<void()> previous, std::function<void()> next);
    Text& Title(RectTransform& page, const std::string& name, int row, std::function<std::string()> title);
    void BackButton(RectTransform& page, std::function<void()> onClick);
    Button& Labelled(RectTransform& page, const std::string& name, float left, float right, int row,
                     const std::string& label, std::function<void()> onClick);

    SceneManager& sceneManager_;
    UIManager& uIManager_;
    GamesServiceManager& gamesServiceManager_;
    StoredPreferences& preferences_;
    LinkOpener& links_;
    AudioManager* audioManager_;
    std::vector<Wording> wordings_;
};

}  // namespace felt
