/*
 * Builds the three settings pages, steps the choices and passes the results on. The choices live
 * as strings in the SceneManager, which the UIManager reads and writes too. A press on an arrow
 * changes one string, then UpdateSettingsMenu redraws the value labels, applies board, card style
 * and language to the other menus and asks the titles in wordings_ for their text again. The value
 * labels exist only after Build, so code that may run earlier tests their pointers. The typed name
 * is read, and the preferences written, in the first page's back handler.
 */
#include "menus/SettingsMenu.h"

#include <algorithm>
#include <initializer_list>

#include "audio/AudioManager.h"
#include "menus/MenuWidgets.h"
#include "menus/UIManager.h"
#include "platform/math/Color.h"
#include "platform/services/LinkOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "services/GamesServiceManager.h"
#include "table/Constants.h"
#include "table/PlayerName.h"
#include "ui/PlayerChoices.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
using MenuType = Constants::MenuType;
constexpr float kFontSize = 26;
// Rows from the top of a page, each this tall with a gap below, above the back button's band.
constexpr float kFirstRowTop = 0.93f;
constexpr float kRowStep = 0.17f;
constexpr float kRowHeight = 0.14f;

// Heights are fractions of the page counted from its bottom. Row 0 runs from 0.79 to 0.93 and row
// 1 from 0.93 - 0.17 - 0.14 = 0.62 to 0.76, which leaves 0.03 between them.
Vec2 RowMin(float left, int row) { return {left, kFirstRowTop - kRowStep * float(row) - kRowHeight}; }
Vec2 RowMax(float right, int row) { return {right, kFirstRowTop - kRowStep * float(row)}; }

// The values of an enumeration by name, in declaration order: the order a choice steps through.
template <typename E>
std::vector<std::string_view> Names(std::initializer_list<E> values) {
    // The list holds views, not copies, so the names given by ToString must outlive it.
    std::vector<std::string_view> names;
    for (E value : values) names.push_back(Constants::ToString(value));
    return names;
}
// The choices are kept in the SceneManager under these same names, which is how StepChoice finds
// the current one in the list.
std::vector<std::string_view> Styles() { return Names({Constants::UIStyle::Classic, Constants::UIStyle::Golden}); }
std::vector<std::string_view> Boards() {
    return Names({Constants::UIBackground::Green, Constants::UIBackground::Red});
}
std::vector<std::string_view> Languages() {
    return Names({Constants::UILanguage::English, Constants::UILanguage::French});
}
}  // namespace

SettingsMenu::SettingsMenu(SceneManager& sceneManager, UIManager& uIManager,
                           GamesServiceManager& gamesServiceManager, StoredPreferences& preferences,
                           LinkOpener& links, AudioManager* audioManager)
    : sceneManager_(sceneManager),
      uIManager_(uIManager),
      gamesServiceManager_(gamesServiceManager),
      preferences_(preferences),
      links_(links),
      audioManager_(audioManager) {
    // The callback holds this menu's address, so the menu must stay in place for as long as the
    // service may report a change. It may run before Build, which UpdateGoogleAccountLabel allows
    // for.
    gamesServiceManager_.onAccountChanged = [this] { UpdateGoogleAccountLabel(); };
}

std::string SettingsMenu::Say(std::string_view wording) const {
    // The language is read at each call, so the same wording gives new text once the choice has
    // changed.
    return Wordings::TranslationOrEnglish(wording, sceneManager_.languageSelection);
}

// Row titles drawn by the page itself rather than the window's picture.
std::function<std::string()> SettingsMenu::Said(std::string_view wording) const {
    // Only a view of the wording is captured, so its characters must outlive the returned
    // function, which wordings_ keeps until the next Build.
    return [this, wording] { return Say(wording); };
}

void SettingsMenu::Click() {
    // Without an audio manager the menu works in silence.
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

Button& SettingsMenu::Labelled(RectTransform& page, const std::string& name, float left, float right, int row,
                               const std::string& label, std::function<void()> onClick) {
    return MenuWidgets::LabelButton(page, name, RowMin(left, row), RowMax(right, row), label, std::move(onClick),
                                    kFontSize);
}

Text& SettingsMenu::Title(RectTransform& page, const std::string& name, int row, std::function<std::string()> title) {
    // A dark band under the row, so that its light text (and the colour drawn in its own colour,
    // white included) reads on the light windows of the classic style as on the golden ones.
    MenuWidgets::Panel(page, name + "Band", RowMin(0.03f, row), RowMax(0.97f, row));
    Text& text = MenuWidgets::Label(page, name, RowMin(0.04f, row), RowMax(0.34f, row), title(),
                                    MenuWidgets::Style(kFontSize, TextAnchor::MiddleLeft));
    // The title is called above for the first text and moved away only here, so this has to stay
    // last. wordings_ keeps the label's address, which must remain valid until the next Build
    // clears the list.
    wordings_.push_back({&text, std::move(title)});
    return text;
}

// From left to right the row holds the title up to 0.34, the back step from 0.36 to 0.44, the
// value from 0.46 to 0.80 and the forward step from 0.82 to 0.90. What remains of the band, up to
// 0.97, has room for one small extra button.
Text& SettingsMenu::ChoiceRow(RectTransform& page, const std::string& name, int row,
                              std::function<std::string()> title, std::function<void()> previous,
                              std::function<void()> next) {
    Title(page, name + "Title", row, std::move(title));
    Labelled(page, "Previous" + name + "Button", 0.36f, 0.44f, row, "<", std::move(previous));
    // The value starts empty and is not registered in wordings_, because its text depends on the
    // choice as well as the language. UpdateSettingsMenu fills it.
    Text& value = MenuWidgets::Label(page, name + "Selection", RowMin(0.46f, row), RowMax(0.80f, row), "",
                                     MenuWidgets::Style(kFontSize));
    Labelled(page, "Next" + name + "Button", 0.82f, 0.90f, row, ">", std::move(next));
    return value;
}

void SettingsMenu::BackButton(RectTransform& page, std::function<void()> onClick) {
    Button& button = MenuWidgets::LabelButton(page, "BackButton", {0.04f, MenuWidgets::kFootBottom},
                                              {0.30f, MenuWidgets::kFootTop}, Say(Wordings::BACK),
                                              std::move(onClick), kFontSize);
    // LabelButton returns the button, not its text, so the label is fetched as the first child of
    // the button's owner. Registering it lets the word follow a change of language.
    wordings_.push_back({button.Owner().Child(0).Get<Text>(), [this] { return Say(Wordings::BACK); }});
}

void SettingsMenu::Build(RectTransform& page1, RectTransform& page2, RectTransform& page3) {
    // The entries point at labels of an earlier build, so they go before new ones are added.
    wordings_.clear();
    BuildChoicePage(page1);
    BuildPlayerPage(page2);
    BuildGamePage(page3);
    // Comes after all three pages, since the refresh writes to labels on each of them. It fills
    // those created empty, and false keeps it from applying anything to the other menus.
    UpdateSettingsMenu(false);
}

void SettingsMenu::BuildChoicePage(RectTransform& page1) {
    const struct {
        const char* name;
        Vec2 min, max;
        std::function<std::string()> label;
        void (SettingsMenu::*click)();
    } buttons[] = {{"PlayerSettingsButton", {0.2f, 0.55f}, {0.8f, 0.8f}, Said(Wordings::PLAYER),
                    &SettingsMenu::OnClickPlayerSettingsButton},
                   {"GameSettingsButton", {0.2f, 0.25f}, {0.8f, 0.5f}, Said(Wordings::GAME),
                    &SettingsMenu::OnClickGameSettingsButton}};
    for (const auto& b : buttons) {
        // The handler copies the member pointer out of the row, since the table is local and gone
        // by the time the button is pressed.
        Button& button = MenuWidgets::LabelButton(page1, b.name, b.min, b.max, b.label(),
                                                  [this, click = b.click] { (this->*click)(); }, kFontSize);
        wordings_.push_back({button.Owner().Child(0).Get<Text>(), b.label});
    }
    Button& rate = MenuWidgets::LabelButton(
        page1, "RateButton", {0.56f, MenuWidgets::kFootBottom}, {0.96f, MenuWidgets::kFootTop}, "",
        [this] { OnClickRateButton(); }, kFontSize);
    // Created without text and kept out of wordings_: UpdateSettingsMenu writes this label through
    // the pointer.
    rateButtonLabel = rate.Owner().Child(0).Get<Text>();
    BackButton(page1, [this] { OnClickBackButtonFromPage1(); });
}

void SettingsMenu::BuildPlayerPage(RectTransform& page2) {
    Title(page2, "PlayerNameTitle", 0, Said(Wordings::NAME));
    RectTransform& name = MenuWidgets::Panel(page2, "PlayerNameInputField", RowMin(0.36f, 0), RowMax(0.90f, 0),
                                             Color::White());
    InputField& field = name.Add<InputField>();
    field.characterLimit = PlayerName::kMaxCharacters;
    // The raw wording, not passed through Say, so it stays the same in every language. It is also
    // the value the first page's back handler gives to PlayerName::Clean beside the typed text.
    field.placeholder = std::string(Wordings::PLAYER);
    field.style = MenuWidgets::Style(kFontSize, TextAnchor::MiddleLeft, Color::FromBytes(0, 0, 0));
    field.padding = 8;
    playerNameInputField = &field;
    colorSelection = &ChoiceRow(page2, "Color", 1, Said(Wordings::COLOUR), [this] { OnClickPreviousColorButton(); },
                                [this] { OnClickNextColorButton(); });
    // The row has no title, so the button takes the width of title and choice together. Its text
    // comes from UpdateGoogleAccountLabel, as it depends on whether the player is signed in.
    Button& account = Labelled(page2, "GoogleAccountButton", 0.04f, 0.90f, 2, "", [this] { OnClickGoogleAccountButton(); });
    googleAccountLabel = account.Owner().Child(0).Get<Text>();
    BackButton(page2, [this] { OnClickBackButtonFromPage2(); });
}

void SettingsMenu::BuildGamePage(RectTransform& page3) {
    languageSelection = &ChoiceRow(page3, "Language", 0, Said(Wordings::LANGUAGE),
                                   [this] { OnClickPreviousLanguageButton(); }, [this] { OnClickNextLanguageButton(); });
    cardSelection = &ChoiceRow(page3, "Card", 1, Said(Wordings::CARDS), [this] { OnClickPreviousCardButton(); },
                               [this] { OnClickNextCardButton(); });
    boardSelection = &ChoiceRow(page3, "Board", 2, Said(Wordings::BOARD), [this] { OnClickPreviousBoardButton(); },
                                [this] { OnClickNextBoardButton(); });
    postProcessingSelection = &ChoiceRow(page3, "PostProc", 3, Said(Wordings::EFFECTS),
                                         [this] { OnClickPreviousPostProcButton(); },
                                         [this] { OnClickNextPostProcButton(); });
    // Fits between the forward step, which ends at 0.90, and the end of the row's band at 0.97.
    Labelled(page3, "PostProcInfoButton", 0.91f, 0.97f, 3, "?", [this] { OnClickPostProcInfoButton(); });
    BackButton(page3, [this] { OnClickBackButtonFromPage3(); });
}

// Build leaves the field empty, so this must run after it and before the player can leave the
// first page: the back handler there takes the name from the field, not from the SceneManager.
void SettingsMenu::InitPlayerNameInputField() {
    if (playerNameInputField != nullptr) playerNameInputField->SetText(sceneManager_.playerName);
}

// Redraws the labels from the SceneManager's strings. With applyChanges it also hands board, card
// style and language to the UIManager, as a step of a choice needs; Build passes false.
void SettingsMenu::UpdateSettingsMenu(bool applyChanges) {
    // A reference to the shared string, which UpdateUILanguage rewrites further down. By then it
    // has been parsed into a value of its own.
    const std::string& language = sceneManager_.languageSelection;
    // One pointer stands for all the labels written in this block, because Build creates them
    // together.
    if (languageSelection != nullptr) {
        // The language's name is looked up in that language itself, so each is shown as its own
        // speakers write it. A name without an entry is shown as stored.
        languageSelection->text = Wordings::Translation(language, language).value_or(language);
        boardSelection->text = Say(sceneManager_.boardSelection);
        colorSelection->text = Say(sceneManager_.colorSelection);
        // The wording table is asked for the colour under "Hexadecimal" as though that were a
        // language, and answers with an HTML colour code. If no colour can be parsed from it, the
        // label keeps the one it had.
        const auto code = Wordings::Translation(sceneManager_.colorSelection, "Hexadecimal");
        if (auto color = Color::ParseHtml(code.value_or(""))) {
            // Keeps the label opaque whatever alpha the parsed code carries.
            color->a = 1;
            colorSelection->style.color = *color;
        }
        postProcessingSelection->text = Say(sceneManager_.postProcessingSelection);
        // Card styles are shown under other wordings than those they are stored by: CLASSIC reads
        // as LIGHT and GOLDEN as DARK. Another value leaves the label as it was.
        if (sceneManager_.cardSelection == Wordings::CLASSIC) cardSelection->text = Say(Wordings::LIGHT);
        if (sceneManager_.cardSelection == Wordings::GOLDEN) cardSelection->text = Say(Wordings::DARK);
        rateButtonLabel->text = Say(Wordings::LEAVE_A_REVIEW);
    }
    // The camera effects follow `postProcessingSelection`, read by the view at every frame.
    UpdateGoogleAccountLabel();
    // Each string is parsed first, and one that names no known value is passed over, so the menus
    // keep what they show.
    if (applyChanges) {
        if (auto board = Constants::Parse<Constants::UIBackground>(sceneManager_.boardSelection))
            uIManager_.UpdateUIBackground(*board);
        if (auto style = Constants::Parse<Constants::UIStyle>(sceneManager_.cardSelection))
            uIManager_.UpdateUIStyle(*style);
        if (auto chosen = Constants::Parse<Constants::UILanguage>(language)) uIManager_.UpdateUILanguage(*chosen);
    }
    // Runs whatever applyChanges says, so the titles match the language after every refresh. The
    // hook below does the same for labels outside these pages, if one is set.
    for (const Wording& wording : wordings_) wording.text->text = wording.say();
    if (updateMenuTexts) updateMenuTexts();
}

void SettingsMenu::UpdateGoogleAccountLabel() {
    // The service's callback may come before Build has made the label.
    if (googleAccountLabel == nullptr) return;
    googleAccountLabel->text =
        Say(gamesServiceManager_.IsLoggedIn() ? Wordings::GOOGLE_SIGN_OUT : Wordings::GOOGLE_SIGN_IN);
}

// The choice is a reference to the SceneManager's own string, so the assignment is the change and
// the refresh after it already sees the new value. The list must not be empty, as its size is the
// divisor.
void SettingsMenu::StepChoice(std::string& choice, const std::vector<std::string_view>& values, int step) {
    const auto found = std::find(values.begin(), values.end(), choice);
    // A value outside the list counts as the one before the first.
    const int n = int(values.size());
    const int index = found == values.end() ? -1 : int(found - values.begin());
    // The remainder of a negative number is negative in C++, hence the added n. With two values, a
    // step of -1 from index 0 gives (-1 % 2 + 2) % 2 = 1, the last one. An unlisted value, index
    // -1, lands on 0 with either step.
    choice = std::string(values[std::size_t(((index + step) % n + n) % n)]);
    UpdateSettingsMenu(true);
}

// With two states, a step back and a step forward are the same change, so both arrows come here. A
// value other than ENABLED becomes ENABLED.
void SettingsMenu::TogglePostProcessing() {
    Click();
    sceneManager_.postProcessingSelection =
        std::string(sceneManager_.postProcessingSelection == Wordings::ENABLED ? Wordings::DISABLED : Wordings::ENABLED);
    UpdateSettingsMenu(true);
}

// The number is the page of a settings window in the UIManager's table: 1 for the choice page, 2
// for the player's and 3 for the game's.
void SettingsMenu::OnClickPlayerSettingsButton() {
    Click();
    uIManager_.UpdateMenuType(MenuType::settings_menu, 2);
}

void SettingsMenu::OnClickGameSettingsButton() {
    Click();
    uIManager_.UpdateMenuType(MenuType::settings_menu, 3);
}

// The one place where the settings are stored. The name is cleaned first, then the whole set of
// choices is written, so that steps made on the other two pages are saved along with it.
void SettingsMenu::OnClickBackButtonFromPage1() {
    Click();
    const std::string typed = playerNameInputField != nullptr ? playerNameInputField->Text() : sceneManager_.playerName;
    // Cut and cleaned as the host cleans it, so the name the host shows is the one stored.
    sceneManager_.playerName = PlayerName::Clean(typed, Wordings::PLAYER);
    // Puts the cleaned name back into the field, so that the next visit starts from what was
    // stored and not from what was typed.
    if (playerNameInputField != nullptr) playerNameInputField->SetText(sceneManager_.playerName);
    PlayerChoices choices;
    choices.playerName = sceneManager_.playerName;
    choices.cardSelection = sceneManager_.cardSelection;
    choices.boardSelection = sceneManager_.boardSelection;
    choices.languageSelection = sceneManager_.languageSelection;
    choices.colorSelection = sceneManager_.colorSelection;
    choices.postProcessingSelection = sceneManager_.postProcessingSelection;
    choices.Store(preferences_);
    // Language and card style are applied once more before the main menu comes up, so its tabs and
    // window carry the chosen pictures.
    if (auto language = Constants::Parse<Constants::UILanguage>(sceneManager_.languageSelection))
        uIManager_.UpdateUILanguage(*language);
    if (auto style = Constants::Parse<Constants::UIStyle>(sceneManager_.cardSelection)) uIManager_.UpdateUIStyle(*style);
    uIManager_.UpdateMenuType(MenuType::main_menu, 0);
}

// Returns to the first page without storing. The choices wait in the SceneManager until that page
// is left too.
void SettingsMenu::OnClickBackButtonFromPage2() {
    Click();
    uIManager_.UpdateMenuType(MenuType::settings_menu, 1);
}

// The shared handler already plays the click, so none is played here.
void SettingsMenu::OnClickBackButtonFromPage3() { OnClickBackButtonFromPage2(); }

// Colours step in an order kept by Constants, not through a list of names, so this handler does
// the refresh that StepChoice does for the other choices.
void SettingsMenu::OnClickPreviousColorButton() {
    Click();
    sceneManager_.colorSelection = std::string(Constants::PreviousPlayerColor(sceneManager_.colorSelection));
    UpdateSettingsMenu(true);
}

void SettingsMenu::OnClickNextColorButton() {
    Click();
    sceneManager_.colorSelection = std::string(Constants::NextPlayerColor(sceneManager_.colorSelection));
    UpdateSettingsMenu(true);
}

void SettingsMenu::OnClickPreviousCardButton() {
    Click();
    // StepChoice refreshes and applies but makes no sound, so each handler that uses it calls
    // Click itself.
    StepChoice(sceneManager_.cardSelection, Styles(), -1);
}

void SettingsMenu::OnClickNextCardButton() {
    Click();
    StepChoice(sceneManager_.cardSelection, Styles(), 1);
}

void SettingsMenu::OnClickPreviousBoardButton() {
    Click();
    StepChoice(sceneManager_.boardSelection, Boards(), -1);
}

void SettingsMenu::OnClickNextBoardButton() {
    Click();
    StepChoice(sceneManager_.boardSelection, Boards(), 1);
}

void SettingsMenu::OnClickPreviousLanguageButton() {
    Click();
    StepChoice(sceneManager_.languageSelection, Languages(), -1);
}

void SettingsMenu::OnClickNextLanguageButton() {
    Click();
    StepChoice(sceneManager_.languageSelection, Languages(), 1);
}

void SettingsMenu::OnClickPreviousPostProcButton() { TogglePostProcessing(); }
void SettingsMenu::OnClickNextPostProcButton() { TogglePostProcessing(); }

void SettingsMenu::OnClickPostProcInfoButton() {
    Click();
    // The hook is optional; without one the press only clicks.
    if (displayLog) displayLog(Wordings::POST_PROCESSING_INFO);
}

void SettingsMenu::OnClickGoogleAccountButton() {
    Click();
    // The label is not refreshed here. That is left to the onAccountChanged callback set in the
    // constructor, which asks IsLoggedIn again.
    if (gamesServiceManager_.IsLoggedIn())
        gamesServiceManager_.LogOut();
    else
        gamesServiceManager_.LogIn("", true);
}

void SettingsMenu::OnClickRateButton() {
    Click();
    // The address is chosen at the press, so changes made to the two public address fields after
    // construction take effect.
    links_.Open(links_.OpensStorePages() ? storePageAddress : projectPageAddress);
}

}  // namespace felt
