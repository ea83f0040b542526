/*
 * Runs the in-game board: the list of players, the history panel and the button for the share
 * popup. Step compares the ids on display with the hands in the scene and on a difference calls
 * UpdateContent, which rebuilds the list instead of patching it. Opening the list closes the
 * history and the other way round. The click handlers do nothing while the quit popup is shown;
 * the variants without sound skip that check and leave it to their caller.
 */
#include "panels/PlayerBoard.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "feedback/DeckMenu.h"
#include "history/HistoryManager.h"
#include "input/ScreenCovers.h"
#include "panels/EntryTap.h"
#include "panels/PlayerBoardCanvas.h"
#include "panels/PlayerBoardElement.h"
#include "panels/PlayerListSize.h"
#include "panels/SharePopup.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

// The scene must already hold a SceneManager, which is dereferenced here unchecked, while the
// audio and history managers may be missing. All three are looked up once, so one added to the
// scene later is not noticed.
PlayerBoard::PlayerBoard(Scene& scene, const PlayerBoardParts& parts)
    : scene_(scene),
      sceneManager_(*scene.Get<SceneManager>()),
      audioManager_(scene.Get<AudioManager>()),
      historyManager_(scene.Get<HistoryManager>()),
      parts_(parts),
      listScroll_(parts.playerBoardScrollView->Get<ScrollRect>()),
      historyScroll_(parts.historyScrollView->Get<ScrollRect>()),
      historyText_(*parts.historyText, historyScroll_),
      style_(sceneManager_.cardSelection) {
    PlayerBoardCanvas::Restyle(parts_, style_);
    screenSize = parts.panel->Size();
    if (historyManager_ != nullptr)
        historyManager_->onHistoryTextChanged = [this] { historyText_.Show(historyManager_->historyText); };
    // These callbacks hold this object, so the board must stay where it is for as long as they can
    // be called.
    parts.playerBoardButton->onClick = [this] { OnClickPlayerBoardButton(); };
    parts.historyButton->onClick = [this] { OnClickHistoryButton(); };
    parts.qrCodeButton->onClick = [this] { OnClickQRCodeButton(); };
    ShowHistory(false);
    UpdateScrollViewSize();
}

void PlayerBoard::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::PlayerBoard, [this](const FrameTime& frame) { Step(frame); });
}

void PlayerBoard::AddPlayer(std::uint32_t handId) {
    RectTransform& entry = parts_.playerList->Instantiate(*parts_.elementPrefab);
    PlayerBoardElement* element = entry.Get<PlayerBoardElement>();
    // A prefab without the element component cannot be shown as a player, so its copy is destroyed
    // again and nothing is listed.
    if (element == nullptr) {
        entry.Destroy();
        return;
    }
    element->Start();
    element->SetPlayerId(handId);
    if (EntryTap* tap = element->Tap())
        tap->onTap = [this, handId] {
            // Read at the tap, so onScoreTapped may be set or changed after the entry was made.
            if (onScoreTapped) onScoreTapped(handId);
        };
    // Listed before the two calls below: one sizes the entries in this list, the other finds the
    // new entry in it by its id.
    displayedPlayers.push_back(element);
    UpdateScrollViewSize();
    UpdateElement(handId);
}

void PlayerBoard::RemovePlayer(std::uint32_t handId) {
    const auto found = std::find_if(displayedPlayers.begin(), displayedPlayers.end(),
                                    [handId](const PlayerBoardElement* e) { return e->playerId == handId; });
    if (found == displayedPlayers.end()) return;
    // Taken before the erase, which makes the iterator invalid. The element leaves the list before
    // its entry is destroyed, so the list holds no pointer to a destroyed element.
    RectTransform& entry = (*found)->Owner();
    displayedPlayers.erase(found);
    entry.Destroy();
    UpdateScrollViewSize();
}

void PlayerBoard::UpdateElement(std::uint32_t playerId) {
    const auto found =
        std::find_if(displayedPlayers.begin(), displayedPlayers.end(),
                     [playerId](const PlayerBoardElement* e) { return e->playerId == playerId; });
    const Hand* hand = sceneManager_.FindHand(playerId);
    // Nothing to fill in when the player has no entry, as with the list closed, or when his hand
    // is gone.
    if (found == displayedPlayers.end() || hand == nullptr) return;
    if ((*found)->localPlayer != hand->IsLocalPlayer()) (*found)->SetLocalPlayer(hand->IsLocalPlayer());
    (*found)->SetPlayerName(hand->name.Get());
    (*found)->SetPlayerColor(hand->color.Get());
    (*found)->SetCardsCount(hand->size.Get());
    (*found)->SetScore(hand->score.Get());
    (*found)->SetConnection(hand->connectionMark.Get(), hand->roundTripMs.Get());
}

void PlayerBoard::UpdateContent() {
    const std::vector<Hand*> hands = sceneManager_.AllHands();
    // Set before the test for a closed list, so the number of players is written in that case too.
    parts_.playerCountLabel->text = std::to_string(hands.size());
    while (!displayedPlayers.empty()) RemovePlayer(displayedPlayers.front()->playerId);
    if (!playerListIsShowing) return;
    // Added in the order of AllHands, the same order in which Step compares the ids.
    for (const Hand* hand : hands) AddPlayer(hand->GetNetId());
}

std::string PlayerBoard::WatchersLine(int watchers, const std::string& language) {
    if (watchers <= 0) return {};
    if (watchers == 1) return Wordings::TranslationOrEnglish(Wordings::ONE_WATCHING, language);
    std::string line = Wordings::TranslationOrEnglish(Wordings::WATCHING, language);
    // With 3 watchers the mark "{0}" becomes "3"; a wording without the mark is left as it is.
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(watchers));
    return line;
}

void PlayerBoard::ShowWatchers() {
    const NetworkSession* session = scene_.Get<NetworkSession>();
    const std::string line = WatchersLine(session ? session->WatcherCount() : 0, sceneManager_.languageSelection);
    if (parts_.watcherCountLabel == nullptr || parts_.watcherCountLabel->text == line) return;
    parts_.watcherCountLabel->text = line;
    // The plate is the label's parent. It is switched only when the text changes, and an empty
    // line hides it.
    if (RectTransform* plate = parts_.watcherCountLabel->Owner().Parent()) plate->SetActive(!line.empty());
}

float PlayerBoard::EntryHeight() const {
    const Canvas* canvas = parts_.canvas;
    if (canvas == nullptr) return PlayerListSize::ENTRY_HEIGHT;
    const Vec2 reference = canvas->Scaler().referenceResolution, size = canvas->Size();
    constexpr float kSlack = 0.5f;
    // A phone is a canvas whose shorter side is more than half a unit below the reference's
    // shorter side. Against a reference of 1280 x 720 the limit is 719.5: a shorter side of 600 is
    // a phone, one of 719.8 is not, so rounding does not tip the choice.
    const bool phone = std::min(size.x, size.y) < std::min(reference.x, reference.y) - kSlack;
    return phone ? PlayerListSize::PHONE_ENTRY_HEIGHT : PlayerListSize::ENTRY_HEIGHT;
}

void PlayerBoard::UpdateScrollViewSize() {
    // Kept in entryHeight_ as well, so that Step can tell when the canvas asks for another height.
    const float entryHeight = entryHeight_ = EntryHeight();
    for (PlayerBoardElement* element : displayedPlayers) {
        RectTransform& entry = element->Owner();
        entry.SetSizeDelta({entry.SizeDelta().x, entryHeight});
    }
    const PlayerListSize size = PlayerListSize::For(int(displayedPlayers.size()), entryHeight);
    parts_.playerBoardScrollView->SetOffsetMin(PlayerListSize::OFFSET_MIN);
    parts_.playerBoardScrollView->SetOffsetMax(PlayerListSize::OFFSET_MAX);
    // The sizes come after the offsets, since setting offsets also changes the rectangle's size.
    parts_.playerBoardScrollView->SetSizeDelta({PlayerListSize::WIDTH, size.visibleHeight});
    parts_.playerList->SetSizeDelta({0, size.contentHeight});
}

void PlayerBoard::HighlightPlayer(std::uint32_t playerId) {
    // Goes through the whole list, so the entry lit before goes dark; an id that is not listed
    // leaves none lit.
    for (PlayerBoardElement* element : displayedPlayers)
        element->SetHighlighted(element->playerId == playerId);
}

void PlayerBoard::ClearHighlight() {
    for (PlayerBoardElement* element : displayedPlayers) element->SetHighlighted(false);
}

bool PlayerBoard::QuitPopupShown() const {
    const ScreenCovers* covers = scene_.Get<ScreenCovers>();
    // A scene without ScreenCovers counts as having no popup open.
    return covers != nullptr && covers->quitPopupShown;
}

bool PlayerBoard::QRCodePopupShown() const {
    const ScreenCovers* covers = scene_.Get<ScreenCovers>();
    return covers != nullptr && covers->qrCodePopupShown;
}

std::optional<std::uint32_t> PlayerBoard::PlayerIdAt(Vec2 screen) const {
    const Canvas* canvas = parts_.canvas;
    if (canvas == nullptr || !canvas->IsEnabled()) return std::nullopt;
    std::optional<std::uint32_t> found;
    // Takes the hits at this point from the whole canvas, not just the topmost, so an entry is
    // found under the EntryTap that covers it. If several entries are hit, the last one in the
    // results counts.
    for (const RaycastResult& result : canvas->RaycastAll(screen)) {
        if (result.Label() != PlayerBoardElement::kLabel) continue;
        if (const PlayerBoardElement* element = result.element->Get<PlayerBoardElement>())
            found = element->playerId;
    }
    return found;
}

void PlayerBoard::PlayClick() const {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

void PlayerBoard::ShowHistory(bool shown) {
    historyIsShowing = shown;
    parts_.historyScrollArea->SetActive(shown);
}

void PlayerBoard::OnClickPlayerBoardButton() {
    if (QuitPopupShown()) return;
    PlayClick();
    playerListIsShowing = !playerListIsShowing;
    // Called after the flag is flipped, because it reads the flag to decide between filling the
    // list and leaving it empty.
    UpdateContent();
    if (!playerListIsShowing) return;
    ShowHistory(false);
    // 1 is the top of the list; for the history below, 0 is the bottom, where the newest entry
    // stands.
    listScroll_->SetVerticalNormalizedPosition(1);
}

void PlayerBoard::OnClickHistoryButton() {
    if (QuitPopupShown()) return;
    PlayClick();
    OnClickHistoryButtonWithoutSound();
}

void PlayerBoard::OnClickHistoryButtonWithoutSound() {
    ShowHistory(!historyIsShowing);
    if (!historyIsShowing) {
        // The names are the drop targets for giving a card: they come back as they were.
        if (listShownBeforeHistory_ && !playerListIsShowing) {
            playerListIsShowing = true;
            UpdateContent();
            listScroll_->SetVerticalNormalizedPosition(1);
        }
        return;
    }
    // Noted before the flag is cleared below. If the list was open, closing the history with its
    // button opens it again; if it was closed, it stays closed.
    listShownBeforeHistory_ = playerListIsShowing;
    // The menu is closed without its own sound, as a click on the history button has already
    // played one.
    if (DeckMenu* deckMenu = scene_.Get<DeckMenu>(); deckMenu && deckMenu->open)
        deckMenu->OnClickCloseButtonWithoutSound();
    if (QRCodePopupShown()) SetQRCodePopupShown(false);
    playerListIsShowing = false;
    UpdateContent();
    // The panel is active by now, which HistoryTextArea requires before it fits its rectangle to a
    // text. Scrolling comes last, when the text has its new height.
    if (historyManager_ != nullptr) historyManager_->UpdateHistoryText();
    historyScroll_->SetVerticalNormalizedPosition(0);
}

void PlayerBoard::OnClickQRCodeButton() {
    if (QuitPopupShown()) return;
    PlayClick();
    OnClickQRCodeButtonWithoutSound();
}

void PlayerBoard::OnClickQRCodeButtonWithoutSound() {
    SetQRCodePopupShown(!QRCodePopupShown());
}

void PlayerBoard::SetQRCodePopupShown(bool shown) {
    // The popup does the showing and hiding itself where there is one. Without it the flag in
    // ScreenCovers is set directly, so that the next click still finds the state to flip.
    if (SharePopup* popup = scene_.Get<SharePopup>()) {
        shown ? popup->ShowQRCodePopup() : popup->HideQRCodePopup();
    } else if (ScreenCovers* covers = scene_.Get<ScreenCovers>()) {
        covers->qrCodePopupShown = shown;
    }
}

std::vector<std::uint32_t> PlayerBoard::DisplayedIds() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(displayedPlayers.size());
    for (const PlayerBoardElement* element : displayedPlayers) ids.push_back(element->playerId);
    return ids;
}

std::vector<std::uint32_t> PlayerBoard::HandIds() const {
    std::vector<std::uint32_t> ids;
    for (const Hand* hand : sceneManager_.AllHands()) ids.push_back(hand->GetNetId());
    return ids;
}

void PlayerBoard::Step(const FrameTime& frame) {
    // The style is compared in each step and the pictures are changed only when the choice differs
    // from the one last applied.
    if (style_ != sceneManager_.cardSelection) {
        style_ = sceneManager_.cardSelection;
        PlayerBoardCanvas::Restyle(parts_, style_);
    }
    // The order counts as well as the ids, so hands that change places rebuild the list. With the
    // list closed no ids are on display, so the presence of a hand is enough to call
    // UpdateContent, which then just sets the count.
    if (DisplayedIds() != HandIds()) UpdateContent();
    ShowWatchers();
    // A resized or turned screen can make the entries a phone's, or no longer.
    if (EntryHeight() != entryHeight_) UpdateScrollViewSize();
    ShowRoundTripUnder(PointerResting(frame.deltaTime));
}

// A mouse shows at once where it hovers; a finger must rest a while, as a touch on an entry is
// also the start of a drag.
std::optional<Vec2> PlayerBoard::PointerResting(float deltaTime) {
    const PhoneInput* input = scene_.Get<PhoneInput>();
    if (input == nullptr) return std::nullopt;
    const InputFrame& frame = input->Frame();
    // A touch takes precedence over the mouse. With no finger down the rest time starts again from
    // 0, and a mouse counts only while its button is up.
    if (frame.touches.empty()) {
        touchRest_ = 0;
        if (frame.mouse.present && !frame.mouse.primaryHeld) return frame.mouse.position;
        return std::nullopt;
    }
    const Touch& touch = frame.touches.front();
    // A resting finger still trembles, so a move shorter than kRestingPixels since the last frame
    // counts as rest; a touch in another phase does not.
    const bool resting = touch.phase == TouchPhase::Stationary ||
                         (touch.phase == TouchPhase::Moved && touch.deltaPosition.Magnitude() < kRestingPixels);
    // Ten resting frames of 0.02 s add up to 0.2 s, and a single frame of real movement sets it
    // back to 0.
    touchRest_ = resting ? touchRest_ + deltaTime : 0;
    if (touchRest_ < LONG_PRESS_TIME) return std::nullopt;
    return touch.position;
}

void PlayerBoard::ShowRoundTripUnder(std::optional<Vec2> point) {
    // Without a point no entry matches, so the loop hides the round trip that was showing.
    const std::optional<std::uint32_t> under = point ? PlayerIdAt(*point) : std::nullopt;
    for (PlayerBoardElement* element : displayedPlayers) {
        const bool shown = under && *under == element->playerId;
        // ShowRoundTrip is called only for entries whose state changes, at most the one left and
        // the one reached when ids are distinct.
        if (shown != element->roundTripShown) element->ShowRoundTrip(shown);
    }
}

}  // namespace felt
