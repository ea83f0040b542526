/*
 * Takes a typed address, a remembered one or a start link through the same path: Join parses it
 * and starts the probe, Step drives the probe, and Answered or Failed finishes the attempt.
 * Nothing waits inside a button handler, so Step has to be called regularly for an attempt to
 * progress or end. The address being tried is held in target_ between Join and the answer, and it
 * enters the stored list only once the play menu has accepted the room.
 */
#include "menus/AddressJoin.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "menus/MenuWidgets.h"
#include "menus/UIManager.h"
#include "menus/PlayMenu.h"
#include "panels/LogsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "registry/SceneManager.h"
#include "session/FarewellWording.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr float kRememberedEntryHeight = 28;
constexpr float kRememberedSpacing = 2;
const Color kFieldColor = Color::FromBytes(250, 246, 236);

// Adds an input field on a pale ground of its own, with dark text to suit it. The anchors are
// fractions of the parent's size, and `limit` bounds the characters typed.
InputField& Field(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, std::size_t limit) {
    RectTransform& box = MenuWidgets::Box(parent, name, anchorMin, anchorMax);
    box.Add<Image>("", kFieldColor);
    InputField& field = box.Add<InputField>();
    field.characterLimit = limit;
    field.style.fontSize = 24;
    field.style.color = Color::FromBytes(20, 30, 24);
    field.padding = 10;
    return field;
}
}  // namespace

AddressJoin::AddressJoin(Scene& scene, SceneManager& sceneManager, PlayMenu& playMenu, StoredPreferences& preferences,
                         std::int64_t handshake)
    : scene_(scene),
      sceneManager_(sceneManager),
      playMenu_(playMenu),
      preferences_(preferences),
      probe_(NetLimits{}, handshake) {}

std::string AddressJoin::Translate(std::string_view wording) const {
    return Wordings::TranslationOrEnglish(wording, sceneManager_.languageSelection);
}

void AddressJoin::Say(std::string_view wording) const { LogsManager::DisplayLogInGame(scene_, Translate(wording)); }

RectTransform& AddressJoin::Build(RectTransform& joinPage) {
    RectTransform& box = MenuWidgets::Panel(joinPage, "AddressPanel", {0.03f, MenuWidgets::kFootTop + 0.01f},
                                            {0.97f, MenuWidgets::kTop});
    panel = &box;
    addressInputField = &Field(box, "AddressInputField", {0.03f, 0.8f}, {0.66f, 0.96f}, JoinAddress::kMaxLength);
    addressInputField->placeholder = "192.168.1.20:7777";
    // Eight characters is the longest room code that RoomCode lets through.
    roomCodeInputField = &Field(box, "RoomCodeInputField", {0.68f, 0.8f}, {0.97f, 0.96f}, 8);
    roomCodeInputField->placeholder = Translate(Wordings::ROOM_CODE);
    statusText = &MenuWidgets::Label(box, "Status", {0.03f, 0.5f}, {0.97f, 0.6f}, "", MenuWidgets::Style(22));
    RectTransform& list = box.AddChild("Remembered");
    // The list hangs from just under the status line and is tall enough for all the remembered
    // rooms: (28 + 2) * 5 = 150.
    list.Place({0.03f, 0.49f}, {0.97f, 0.49f}, {0.5f, 1}, {0, 0},
               {0, (kRememberedEntryHeight + kRememberedSpacing) * kRemembered});
    list.Add<VerticalLayoutGroup>(LayoutPadding{0, 0, 0, 0}, kRememberedSpacing);
    rememberedList_ = &list;
    ListRemembered();
    box.SetActive(false);
    return box;
}

bool AddressJoin::IsShown() const { return panel != nullptr && panel->ActiveSelf(); }

// Every change of the panel goes through here, so that the list of found rooms is switched the
// opposite way along with it.
void AddressJoin::Show(bool shown) {
    if (panel != nullptr) panel->SetActive(shown);
    // The list of found rooms lies under the panel: it takes no press meanwhile.
    if (playMenu_.roomList != nullptr) playMenu_.roomList->Owner().SetActive(!shown);
}

void AddressJoin::OnClickJoinByAddressButton() {
    Show(!IsShown());
    // A shown panel means that Build has run, so the code field can be used without a null check.
    // The placeholder and the entries are written again because the language may have changed
    // since Build.
    if (IsShown()) {
        roomCodeInputField->placeholder = Translate(Wordings::ROOM_CODE);
        ListRemembered();
    }
}

void AddressJoin::OnClickJoinButton() {
    if (addressInputField != nullptr) Join(addressInputField->Text());
}

// The attempt has to be cancelled as well as hidden: Step does not look at the panel, so a late
// answer would still take the player into the room.
void AddressJoin::OnClickCloseButton() {
    Cancel();
    Show(false);
}

// True means only that the probe was started; whether the room can be joined is known in a later
// Step.
bool AddressJoin::Join(std::string_view text) {
    std::string_view reason;
    const std::optional<JoinAddress> address = JoinAddress::Parse(text, reason);
    if (!address) {
        Say(reason);
        return false;
    }
    std::string code;
    // A code carried by the link replaces the field's text before the check below, so both kinds
    // of code are checked in one place. An address without a code leaves what the player typed.
    if (!address->code.empty() && roomCodeInputField != nullptr) roomCodeInputField->SetText(address->code);
    // Only the verdict matters here; the local copy of the code is dropped.
    if (!RoomCode(code)) return false;
    // Kept for Answered, which runs in a later Step and remembers this address.
    target_ = *address;
    if (statusText != nullptr) statusText->text = Translate(Wordings::REACHING_ROOM);
    probe_.Start(address->host, address->port);
    return true;
}

// The status line is cleared even when no attempt is running; the result tells whether one was
// ended.
bool AddressJoin::Cancel() {
    if (statusText != nullptr) statusText->text.clear();
    if (!IsReaching()) return false;
    probe_.Cancel();
    return true;
}

// An empty code is valid and means that none is given. `code` is filled even when the result is
// false, so callers must look at the result first.
bool AddressJoin::RoomCode(std::string& code) const {
    code = roomCodeInputField != nullptr ? roomCodeInputField->Text() : "";
    if (code.empty() || JoinAddress::IsRoomCode(code)) return true;
    Say(Wordings::ROOM_CODE_NOT_DIGITS);
    return false;
}

void AddressJoin::Step(float deltaTime) {
    // The main menu rests once the start's cover is gone; the link is joined from the join page.
    if (!pendingLink_.empty() && panel != nullptr && playMenu_.uIManager.shown &&
        playMenu_.uIManager.menuType == Constants::MenuType::main_menu) {
        playMenu_.uIManager.UpdateMenuType(Constants::MenuType::play_menu, PlayMenu::kJoinPage);
        Show(true);
        // The field is filled before the link is taken out of pendingLink_ below.
        if (addressInputField != nullptr) addressInputField->SetText(pendingLink_);
        // The exchange empties pendingLink_ before Join runs, so a link is tried once, even if it
        // turns out to be bad.
        Join(std::exchange(pendingLink_, {}));
    }
    // True only while the probe is asking, so an attempt that has answered or failed is not
    // handled again by the next Step.
    if (!IsReaching()) return;
    // Leaving the join page (the back key, another tab, a game) ends the attempt.
    if (!playMenu_.SearchWanted()) {
        Cancel();
        return;
    }
    probe_.Step(deltaTime);
    if (probe_.GetState() == RoomProbe::State::Answered) Answered();
    if (probe_.GetState() == RoomProbe::State::Failed) Failed();
}

// If the play menu refuses the room, the panel stays open and the address is not remembered.
void AddressJoin::Answered() {
    if (statusText != nullptr) statusText->text.clear();
    const DiscoveryResponse& room = probe_.Answer();
    // Checked exactly as a room found on the network.
    if (!playMenu_.ConnectToServer(room.uri, room.version, room.deckDefinitionId, room.cardCounts)) return;
    Remember(target_);
    Show(false);  // the join page is found as it was after the game
}

// The panel stays open with the typed address, so the player can correct it or try again. An
// unknown host has a wording of its own; other failures share the farewell wordings.
void AddressJoin::Failed() {
    if (statusText != nullptr) statusText->text.clear();
    if (probe_.UnknownHost()) return Say(Wordings::HOST_NOT_FOUND);
    LogsManager::DisplayLogInGame(scene_, FarewellWording::Say(probe_.Failure(), 0, 0, sceneManager_.languageSelection));
}

// Entries are separated by white space in the preference. One that does not parse, or is a link,
// is skipped without using up one of the five places.
std::vector<std::string> AddressJoin::Remembered() const {
    std::vector<std::string> remembered;
    std::istringstream stored(preferences_.GetString(kPreferenceKey, ""));
    std::string entry;
    while (stored >> entry && remembered.size() < kRemembered) {
        std::string_view reason;
        // What the file holds is checked like typed text.
        if (const auto address = JoinAddress::Parse(entry, reason); address && !JoinAddress::IsLink(entry))
            remembered.push_back(address->HostAndPort());
    }
    return remembered;
}

// Moves the address to the front without duplicates: "a:1 b:2" becomes "b:2 a:1" after joining
// b:2. With five stored, a new one pushes out the last.
void AddressJoin::Remember(const JoinAddress& address) {
    std::vector<std::string> remembered = Remembered();
    std::erase(remembered, address.HostAndPort());
    remembered.insert(remembered.begin(), address.HostAndPort());
    if (remembered.size() > kRemembered) remembered.resize(kRemembered);
    std::string stored;
    // A space goes before each entry but the first, which is what Remembered splits on.
    for (const std::string& entry : remembered) stored += (stored.empty() ? "" : " ") + entry;
    preferences_.SetString(kPreferenceKey, stored);
    ListRemembered();
}

void AddressJoin::ListRemembered() {
    if (rememberedList_ == nullptr) return;
    rememberedList_->DestroyChildren();
    for (const std::string& entry : Remembered()) {
        RectTransform& row = rememberedList_->AddChild("RememberedRoom");
        row.SetSizeDelta({0, kRememberedEntryHeight});
        // The handler has its own copy of the entry, as the loop's list is gone by the time of a
        // press. Join does not rebuild this list itself, so the pressed button is not destroyed
        // under its own handler.
        MenuWidgets::LabelButton(row, "Button", {0, 0}, {1, 1}, entry + " (" + Translate(Wordings::BY_ADDRESS) + ")",
                                 [this, entry] { Join(entry); }, 20);
    }
}

std::vector<std::string> AddressJoin::RememberedLabels() const {
    std::vector<std::string> labels;
    if (rememberedList_ == nullptr) return labels;
    // Follows the nesting made by ListRemembered: row, then button, then the button's label.
    for (std::size_t i = 0; i < rememberedList_->ChildCount(); ++i)
        labels.push_back(rememberedList_->Child(i).Child(0).Child(0).Get<Text>()->text);
    return labels;
}

}  // namespace felt
