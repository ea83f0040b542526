/*
 * Makes one hidden panel in Build and from then on only refills and toggles it. Show composes the
 * texts anew, so a language or sign-in changed since the last opening is picked up. Before Build,
 * Show and Hide do nothing and IsShown is false. Show and Hide are silent; the click sound belongs
 * to the two button handlers.
 */
#include "menus/AboutPage.h"

#include <utility>

#include "audio/AudioManager.h"
#include "menus/MenuWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "services/GamesServiceManager.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// Opaque, so that the window's own lettering does not show through.
const Color kPlate = Color::FromBytes(18, 20, 24);
}  // namespace

AboutPage::AboutPage(const SceneManager& sceneManager, const GamesServiceManager& account,
                     std::string preferencesFile, AudioManager* audioManager)
    : sceneManager_(sceneManager),
      account_(account),
      preferencesFile_(std::move(preferencesFile)),
      audioManager_(audioManager) {}

std::string AboutPage::Say(std::string_view wording) const {
    return Wordings::TranslationOrEnglish(wording, sceneManager_.languageSelection);
}

// Without an audio manager the buttons still work, only silently.
void AboutPage::Click() {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

void AboutPage::Build(RectTransform& page) {
    panel_ = &MenuWidgets::Panel(page, "AboutPanel", MenuWidgets::kFrameMin, MenuWidgets::kFrameMax, kPlate);
    // The labels start empty, since Show writes their text.
    heading_ = &MenuWidgets::Label(*panel_, "Heading", {0.05f, 0.50f}, {0.95f, 0.95f}, "", MenuWidgets::Style(26));
    TextStyle plain = MenuWidgets::Style(20);
    // A path is shown as it is, whatever signs it holds.
    plain.richText = false;
    preferences_ = &MenuWidgets::Label(*panel_, "Preferences", {0.05f, 0.28f}, {0.95f, 0.50f}, "", plain);
    Button& close = MenuWidgets::LabelButton(*panel_, "CloseButton", {0.35f, 0.05f}, {0.65f, 0.22f}, "",
                                             [this] { OnClickCloseButton(); });
    // The button keeps its label as its first child; Show relies on this pointer once the panel
    // exists.
    closeLabel_ = close.Owner().Child(0).Get<Text>();
    panel_->SetActive(false);
}

// The bold tag needs a label with rich text, unlike the preferences line.
std::string AboutPage::Heading() const {
    return "<b>Felt</b> " + std::string(Constants::APP_VERSION) + "\n" +
           Say(account_.IsLoggedIn() ? Wordings::ABOUT_SIGNED_IN : Wordings::ABOUT_SIGNED_OUT);
}

// With no file there is no second line, just the wording for a single run.
std::string AboutPage::PreferencesLine() const {
    if (preferencesFile_.empty()) return Say(Wordings::ABOUT_PREFERENCES_FOR_THE_RUN);
    return Say(Wordings::ABOUT_PREFERENCES) + "\n" + preferencesFile_;
}

// The texts are set before the panel is activated, so it never appears with the previous ones.
void AboutPage::Show() {
    if (panel_ == nullptr) return;
    heading_->text = Heading();
    preferences_->text = PreferencesLine();
    closeLabel_->text = Say(Wordings::CLOSE);
    panel_->SetActive(true);
}

void AboutPage::Hide() {
    if (panel_ != nullptr) panel_->SetActive(false);
}

bool AboutPage::IsShown() const { return panel_ != nullptr && panel_->ActiveSelf(); }

void AboutPage::OnClickFeltButton() {
    Click();
    if (IsShown())
        Hide();
    else
        Show();
}

void AboutPage::OnClickCloseButton() {
    Click();
    Hide();
}

}  // namespace felt
