/*
 * Builds the disconnected screen once, hidden, and afterwards switches its canvas on and off and
 * changes its words. The back button and the quit popup's "Yes" both end in QuitGame, which covers
 * the screen, has the lifecycle unload it and asks for an advertisement. sceneManager is null
 * until set from outside; where it is null, the popup speaks English and calls to the lifecycle
 * are skipped.
 */
#include "lifecycle/GameOverManager.h"

#include "audio/AudioManager.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/LoadingCover.h"
#include "menus/MenuWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "services/AdManager.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
const CanvasScaler kScaler = CanvasScaler::Physical({1600, 800});
const Color kBackground = Color::FromBytes(30, 14, 16);
constexpr float kBackButtonWidth = 480;
}  // namespace

// The callbacks keep `this`, so the object must stay at its address while its buttons can be
// pressed. The popup's canvas sorts at 61, over this screen's 60.
GameOverManager::GameOverManager(CanvasSet& canvases, AudioManager* audioManager, AdManager& adManager,
                                 LoadingCover& loadingScreenCanvas)
    : quitPopup(canvases, "GameOverQuitPopupCanvas", kSortOrder + 1, [this] { QuitGame(); },
                [this] { HideQuitPopup(); }),
      canvas_(canvases.Add("GameOverCanvas", kSortOrder, kScaler)),
      audioManager_(audioManager),
      adManager_(adManager),
      loadingScreenCanvas_(loadingScreenCanvas) {
    RectTransform& root = canvas_.Root();
    RectTransform& background = root.AddChild("Background");
    background.StretchToParent();
    background.Add<Image>("", kBackground);
    // Sized so that its longest word fits across an upright phone's 400 units.
    text_ = &MenuWidgets::Label(root, "Text", {0.05f, 0.5f}, {0.95f, 0.7f}, "", MenuWidgets::Style(44));
    reason_ = &MenuWidgets::Label(root, "Reason", {0.1f, 0.38f}, {0.9f, 0.5f}, "", MenuWidgets::Style(34));
    // The way back without a question: the game is over already.
    // Its own width where there is room; on an upright phone most of the screen's, so that its
    // words stay on one line.
    backButton_ = &MenuWidgets::LabelButton(root, "BackButton", {0.1f, 0.16f}, {0.9f, 0.3f}, "", [this] { QuitGame(); });
    backButton_->Owner().SetMaxSize({kBackButtonWidth, 0});
    MenuWidgets::LabelButton(root, "QuitButton", {1, 1}, {1, 1}, "X", [this] { ShowQuitPopup(); }, 36);
    // The last child is the button just made, so nothing may be added to the root in between. It
    // covers 20 to 100 units from the right edge and the share button 120 to 200, which leaves 20
    // between them.
    root.Child(root.ChildCount() - 1).Place({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {80, 80});
    // The share popup takes the screen's place while it is shown.
    MenuWidgets::LabelButton(root, "ShareButton", {1, 1}, {1, 1}, "QR", [this] { OnClickQRCodeButton(); }, 28);
    root.Child(root.ChildCount() - 1).Place({1, 1}, {1, 1}, {1, 1}, {-120, -20}, {80, 80});
    canvas_.SetEnabled(false);
}

void GameOverManager::ShowCanvas(const std::string& languageSelection, const std::string& reason) {
    text_->text = Wordings::TranslationOrEnglish(Wordings::DISCONNECTED_SCREEN_TEXT, languageSelection);
    reason_->text = reason;
    backButton_->Owner().Child(0).Get<Text>()->text =
        Wordings::TranslationOrEnglish(Wordings::BACK_TO_MENU, languageSelection);
    canvas_.SetEnabled(true);
}

void GameOverManager::HideCanvas() { canvas_.SetEnabled(false); }

bool GameOverManager::IsShown() const { return canvas_.IsEnabled(); }

const std::string& GameOverManager::ScreenText() const { return text_->text; }

const std::string& GameOverManager::ReasonText() const { return reason_->text; }

const std::string& GameOverManager::BackButtonText() const { return backButton_->Owner().Child(0).Get<Text>()->text; }

void GameOverManager::Click() {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

// Works as a toggle; closing returns early because HideQuitPopup makes the click sound itself.
void GameOverManager::ShowQuitPopup() {
    if (quitPopup.IsShown()) {
        HideQuitPopup();
        return;
    }
    Click();
    quitPopup.SetTexts(sceneManager != nullptr ? sceneManager->Registry().languageSelection : "English");
    quitPopup.Show();
    // The screen's line is wider than the popup and would show through and around its question.
    text_->Owner().SetActive(false);
    reason_->Owner().SetActive(false);
    backButton_->Owner().SetActive(false);
}

void GameOverManager::OnClickQRCodeButton() {
    if (quitPopup.IsShown()) return;
    Click();
    if (sceneManager != nullptr) sceneManager->ShowQRCodePopup();
}

// QuitGame runs this too, even from the back button with the popup never opened: the elements are
// then active already, and only the click matters.
void GameOverManager::HideQuitPopup() {
    Click();
    quitPopup.Hide();
    text_->Owner().SetActive(true);
    reason_->Owner().SetActive(true);
    backButton_->Owner().SetActive(true);
}

// The cover goes up first: it sorts at 300 and hides the changes beneath it. Closing the popup
// switches the text, reason and back button on again, or the next ShowCanvas would come up without
// them. The advertisement is asked for last, once the screen is unloaded.
void GameOverManager::QuitGame() {
    loadingScreenCanvas_.Show();
    HideQuitPopup();
    if (sceneManager != nullptr) sceneManager->UnLoadGameOver();
    adManager_.DisplayInterstitial();
}

}  // namespace felt
