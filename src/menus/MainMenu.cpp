/*
 * Answers clicks on the main menu's tabs. Play, settings and tutorial go through Click and then
 * have the UIManager open page 1 of their menu, while the Felt tab goes to the about page alone.
 * The label, about page and audio manager may be null, and whatever needs them is then skipped.
 */
#include "menus/MainMenu.h"

#include "audio/AudioManager.h"
#include "menus/AboutPage.h"
#include "menus/UICard.h"
#include "menus/UIManager.h"
#include "platform/ui/Text.h"
#include "table/Constants.h"
#include "ui/StoredPreferences.h"

namespace felt {

MainMenu::MainMenu(UIManager& menus, StoredPreferences& preferences, AudioManager* audio)
    : uIManager(menus), audioManager(audio), preferences_(preferences) {}

void MainMenu::Start() {
    if (versionLabel != nullptr) versionLabel->text = std::string(Constants::APP_VERSION);
}

// Every tab that leads on leaves the about page behind.
void MainMenu::Click() {
    if (audioManager != nullptr) audioManager->PlayClickSound();
    if (aboutPage != nullptr) aboutPage->Hide();
}

void MainMenu::OnClickPlayButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, 1);
}

void MainMenu::ClearPin(bool settings) {
    const char* key = settings ? UIManager::kSettingsOpenedKey : UIManager::kTutorialOpenedKey;
    // The stored value, not the card, decides whether a pin was cleared, so later clicks neither
    // write again nor search for the card.
    if (preferences_.GetInt(key, 0) == Constants::PIN_NOTIFICATION_VALUE) return;
    preferences_.SetInt(key, Constants::PIN_NOTIFICATION_VALUE);
    // The value is already stored here, so a missing card loses nothing.
    if (UICard* card = uIManager.FindCard(settings ? Constants::UIType::settings : Constants::UIType::tutorial))
        card->showPin = false;
}

void MainMenu::OnClickSettingsButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::settings_menu, 1);
    ClearPin(true);
}

void MainMenu::OnClickTutorialButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::tutorial_menu, 1);
    ClearPin(false);
}

void MainMenu::OnClickFeltButton() {
    if (aboutPage != nullptr) aboutPage->OnClickFeltButton();
}

}  // namespace felt
