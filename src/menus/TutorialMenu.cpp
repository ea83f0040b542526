/*
 * Steps a page number through the tutorial slides and shows the matching text and screenshot in
 * the current language. The previous and next handlers change page and then call
 * UpdateTutorialMenu, which writes through whichever display pointers are set.
 */
#include "menus/TutorialMenu.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "menus/UIManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "ui/Wordings.h"

namespace felt {

TutorialMenu::TutorialMenu(SceneManager& sceneManager, AudioManager* audioManager)
    : tutorialTextStrings{Wordings::TUTORIAL_1,  Wordings::TUTORIAL_2,  Wordings::TUTORIAL_3,  Wordings::TUTORIAL_4,
                          Wordings::TUTORIAL_5,  Wordings::TUTORIAL_6,  Wordings::TUTORIAL_7,  Wordings::TUTORIAL_8,
                          Wordings::TUTORIAL_9,  Wordings::TUTORIAL_10, Wordings::TUTORIAL_11, Wordings::TUTORIAL_12,
                          Wordings::TUTORIAL_13, Wordings::TUTORIAL_14},
      sceneManager_(sceneManager),
      audioManager_(audioManager) {}

void TutorialMenu::UpdateTutorialMenu() {
    // This test comes before the clamp, which would turn 0 into page 1 and show a slide nobody
    // asked for.
    if (page == 0) return;
    // A page asked for from outside may lie beyond the slides; the nearest one is shown.
    page = std::clamp(page, 1, PageCount());
    const std::string_view english = tutorialTextStrings[std::size_t(page - 1)];
    if (tutorialText != nullptr)
        tutorialText->text = Wordings::TranslationOrEnglish(english, sceneManager_.languageSelection);
    // Picture names count from 1 like page itself, while the text list above is read at page - 1.
    if (tutorialScreenShot != nullptr)
        tutorialScreenShot->sprite = "Tutorial/" + sceneManager_.languageSelection + "/" + std::to_string(page);
}

void TutorialMenu::Click() {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

void TutorialMenu::OnClickPreviousPageButton() {
    Click();
    // From page 0 this gives max(-1, 1) = 1, so even a step back opens the first slide.
    page = std::max(page - 1, 1);
    UpdateTutorialMenu();
}

void TutorialMenu::OnClickNextPageButton() {
    Click();
    page = std::min(page + 1, PageCount());
    UpdateTutorialMenu();
}

void TutorialMenu::OnClickBackButton() {
    Click();
    if (uIManager != nullptr) uIManager->UpdateMenuType(Constants::MenuType::main_menu, 0);
}

}  // namespace felt
