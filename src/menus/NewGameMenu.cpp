/*
 * Collects the settings of a new room on one page and opens the room from them. Build makes the
 * controls and ends in Reset; the button handlers then change the member values and call a Show
 * method to copy them into the labels. The name and code are read from their inputs only when the
 * room is started. StartNewGame takes the deck from the deck builder page, checks it and the code,
 * hands the settings to the discovery and the session, and has the host started before anything is
 * advertised.
 */
#include "menus/NewGameMenu.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "catalogue/DeckBuilder.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/PlayMenu.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "session/JoinAddress.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "table/Constants.h"
#include "table/PlayerName.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr int kChoicePage = 1;
constexpr int kDeckBuilderPage = 3;
}  // namespace

NewGameMenu::NewGameMenu(Scene& scene, SceneManager& registry, UIManager& menus, AudioManager* audio)
    : audioManager(audio), uIManager(menus), sceneManager(registry), scene_(scene) {}

// The language is looked up at each call, so a text already on the page changes language only when
// it is set again.
std::string NewGameMenu::Say(std::string_view wording) const {
    return Wordings::TranslationOrEnglish(wording, sceneManager.languageSelection);
}

void NewGameMenu::Build(RectTransform& page) {
    RectTransform& name = MenuWidgets::Box(page, "RoomNameInputField", {0.2f, 0.64f}, {0.8f, 0.80f});
    name.Add<Image>("", Color::FromBytes(250, 246, 236));
    roomNameInputField = &name.Add<InputField>();
    roomNameInputField->characterLimit = PlayerName::kMaxCharacters;
    roomNameInputField->style.fontSize = 26;
    roomNameInputField->style.color = Color::FromBytes(20, 30, 24);
    roomNameInputField->padding = 10;
    // Between the page's back and continue buttons; optional, so its placeholder names it.
    RectTransform& code = MenuWidgets::Box(page, "RoomCodeInputField", {0.34f, MenuWidgets::kFootBottom},
                                           {0.62f, MenuWidgets::kFootTop});
    code.Add<Image>("", Color::FromBytes(250, 246, 236));
    roomCodeInputField = &code.Add<InputField>();
    roomCodeInputField->characterLimit = 8;
    roomCodeInputField->style.fontSize = 24;
    roomCodeInputField->style.color = Color::FromBytes(20, 30, 24);
    roomCodeInputField->padding = 10;
    // The player limit on the left half, whether watchers come on the right.
    MenuWidgets::LabelButton(
        page, "PlayerLimitMinusButton", {0.08f, 0.30f}, {0.20f, 0.46f}, "-",
        [this] { OnClickPlayerLimitMinusButton(); }, 36);
    playerLimitSelection = &MenuWidgets::Label(page, "PlayerLimitSelection", {0.20f, 0.30f}, {0.34f, 0.46f},
                                               "", MenuWidgets::Style(34));
    MenuWidgets::LabelButton(
        page, "PlayerLimitPlusButton", {0.34f, 0.30f}, {0.46f, 0.46f}, "+",
        [this] { OnClickPlayerLimitPlusButton(); }, 36);
    Button& watchers = MenuWidgets::LabelButton(page, "WatchersButton", {0.56f, 0.30f}, {0.92f, 0.46f}, "",
                                                [this] { OnClickWatchersButton(); });
    // LabelButton puts its text in the first child. The pointer is kept so that ShowWatchers can
    // rewrite the button's wording, which is created empty here.
    watchersSelection = watchers.Owner().Child(0).Get<Text>();
    if (const StoredPreferences* preferences = scene_.Get<StoredPreferences>())
        watchersAllowed = preferences->GetInt(kWatchersKey, 1) != 0;
    // Comes last because it fills the inputs and labels made above, and after the stored watchers
    // choice is read, so that the button shows that choice. With nothing stored the value read is
    // 1, meaning allowed.
    Reset();
}

void NewGameMenu::Click() {
    if (audioManager != nullptr) audioManager->PlayClickSound();
}

// Puts back the name, the limit and an empty room code, but leaves watchersAllowed alone: that is
// a lasting preference, and only its wording is refreshed. The null checks let it run before Build
// has made the controls.
void NewGameMenu::Reset() {
    roomName = Say(Wordings::DEFAULT_ROOM_NAME);
    playerLimit = kStartPlayers;
    ShowPlayerLimit();
    ShowWatchers();
    if (roomNameInputField != nullptr) roomNameInputField->SetText(roomName);
    if (roomCodeInputField != nullptr) {
        roomCodeInputField->SetText("");
        roomCodeInputField->placeholder = Say(Wordings::ROOM_CODE);
    }
}

void NewGameMenu::ShowWatchers() {
    if (watchersSelection != nullptr)
        watchersSelection->text = Say(watchersAllowed ? Wordings::WATCHERS_ALLOWED : Wordings::WATCHERS_NOT_ALLOWED);
}

void NewGameMenu::OnClickWatchersButton() {
    Click();
    watchersAllowed = !watchersAllowed;
    // Stored at each press as 1 or 0, the form Build reads back. Without a preferences component
    // the choice still holds for as long as this menu lives.
    if (StoredPreferences* preferences = scene_.Get<StoredPreferences>())
        preferences->SetInt(kWatchersKey, watchersAllowed ? 1 : 0);
    ShowWatchers();
}

void NewGameMenu::ShowPlayerLimit() {
    if (playerLimitSelection != nullptr) playerLimitSelection->text = std::to_string(playerLimit);
}

void NewGameMenu::OnClickBackButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kChoicePage);
}

void NewGameMenu::OnClickContinueButton() {
    Click();
    // Written at each press, so the start button on the next page carries the wording of the
    // language selected at that moment.
    if (startNewGameButtonText != nullptr) startNewGameButtonText->text = "<b>" + Say(Wordings::START) + "</b>";
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kDeckBuilderPage);
}

void NewGameMenu::OnClickPlayerLimitMinusButton() {
    Click();
    // Clamped at the lower end: from 2 a press gives 1, and from 1 it gives max(0, 1), which is 1
    // again.
    playerLimit = std::max(playerLimit - 1, kMinPlayers);
    ShowPlayerLimit();
}

void NewGameMenu::OnClickPlayerLimitPlusButton() {
    Click();
    // Clamped at the upper end: from 16 a press gives min(17, 16), so the limit stays at 16.
    playerLimit = std::min(playerLimit + 1, kMaxPlayers);
    ShowPlayerLimit();
}

void NewGameMenu::OnClickStartNewGameButton() {
    Click();
    // StartNewGame uses deckBuilderMenu without testing it, so this check is what guards the call.
    if (deckBuilderMenu != nullptr) StartNewGame(deckBuilderMenu->DeckId());
}

// Runs in two stages. The deck size and room code checks come first, and each failure shows a
// message and returns with the discovery and the session untouched. Only then are the settings
// passed on and the host started. The caller must make sure that deckBuilderMenu is set.
void NewGameMenu::StartNewGame(const std::string& deckDefinitionId) {
    // One copy of the counts serves both the composition and the announcement, so the deck
    // described to other phones is the one the host was given.
    const std::vector<std::int32_t> counts = deckBuilderMenu->Counts();
    auto composition = std::make_shared<DeckBuilder>(deckDefinitionId, counts, deckBuilderMenu->inventory);
    // A deck of exactly MAX_DECK_SIZE cards passes; one more is refused.
    if (composition->fullDeckSize > Constants::MAX_DECK_SIZE) {
        LogsManager::DisplayLogInGame(scene_, Say(Wordings::DECK_SIZE_LIMIT_INFO));
        return;
    }
    if (composition->fullDeckSize <= 0) {
        LogsManager::DisplayLogInGame(scene_, Say(Wordings::DECK_SIZE_EMPTY_INFO));
        return;
    }
    const std::string code = roomCodeInputField != nullptr ? roomCodeInputField->Text() : "";
    // An empty code skips the test, since it stands for a room without a code; anything else has
    // to pass IsRoomCode.
    if (!code.empty() && !JoinAddress::IsRoomCode(code)) {
        LogsManager::DisplayLogInGame(scene_, Say(Wordings::ROOM_CODE_NOT_DIGITS));
        return;
    }
    // The name goes out to every phone of the network: announced as plain text.
    const std::string typed = roomNameInputField != nullptr ? roomNameInputField->Text() : roomName;
    // The cleaned name replaces the member, and it is this one, not the raw input, that the
    // discovery gets below.
    roomName = PlayerName::Clean(typed, Say(Wordings::DEFAULT_ROOM_NAME));
    if (playMenu != nullptr) playMenu->discoveredServers.clear();
    if (networkDiscovery != nullptr) {
        // Filled in before the host starts, so that the description is complete by the time
        // StartAdvertising is called.
        networkDiscovery->roomName = roomName;
        networkDiscovery->playerLimit = playerLimit;
        networkDiscovery->deckDefinitionId = deckDefinitionId;
        networkDiscovery->cardCounts = counts;
    }
    // Set before hostGame runs, so the session already knows whether watchers are allowed when the
    // host starts.
    if (NetworkSession* session = scene_.Get<NetworkSession>()) session->SetWatchersAllowed(watchersAllowed);
    // The session's limit is set as the host starts; a host that cannot listen advertises nothing.
    if (!hostGame || !hostGame(std::move(composition), playerLimit, code)) return;
    // Reached only when hostGame is set and has returned true, so a room that failed to open is
    // not advertised.
    if (networkDiscovery != nullptr) networkDiscovery->StartAdvertising();
}

}  // namespace felt
