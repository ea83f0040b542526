/*
 * Puts a save button into the board's history area and writes the history to a file when it is
 * clicked. The constructor builds the button inactive; Step, once registered by AddStepTo, shows
 * it while a mouse is present, makes room for it under the text and keeps its label in the current
 * language. Save builds the file's name with the help of RoomName and reports success or failure
 * on the message strip. The pointers kept here lead into the board's panel, so they are good only
 * as long as that panel exists.
 */
#include "panels/HistorySaveButton.h"

#include "history/HistoryRecord.h"
#include "panels/LogsManager.h"
#include "panels/PanelPictures.h"
#include "panels/PlayerBoard.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// A finger's or a pointer's target, in the panel's bottom right corner; the text above it scrolls
// in what the panel leaves.
constexpr Vec2 kSize{200, 44};
constexpr float kInset = 8;
constexpr Vec2 kTextInsetWithout{12, 10};
}  // namespace

HistorySaveButton::HistorySaveButton(Scene& scene, PlayerBoard& board) : scene_(scene) {
    RectTransform& area = board.HistoryScrollArea();
    RectTransform& rect = area.AddChild("SaveHistoryButton");
    // Anchored and pivoted at the bottom right corner, then moved 8 units left and 8 up.
    rect.Place({1, 0}, {1, 0}, {1, 0}, {-kInset, kInset}, kSize);
    const SceneManager* registry = scene.Get<SceneManager>();
    rect.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip,
                                          registry ? registry->cardSelection : "Classic"));
    // The default folder is asked for at the click, not when the button is made.
    rect.Add<Button>([this] { Save(HistoryRecord::DefaultFolder()); });
    RectTransform& line = rect.AddChild("Text");
    line.StretchToParent();
    TextStyle style;
    style.fontSize = 14;
    style.bold = true;
    style.alignment = TextAnchor::MiddleCenter;
    style.richText = false;
    label_ = &line.Add<Text>("", style);
    rect_ = &rect;
    textView_ = board.Parts().historyScrollView;
    // Step compares with this state, so the first step that sees a mouse finds a difference and
    // sets the text's inset too.
    rect.SetActive(false);
}

void HistorySaveButton::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

std::string HistorySaveButton::Language() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    return registry ? registry->languageSelection : "English";
}

void HistorySaveButton::Step(const FrameTime&) {
    const PhoneInput* input = scene_.Get<PhoneInput>();
    const bool desktop = input != nullptr && input->Frame().mouse.present;
    // Acts only on a change: the text's bottom inset becomes 10 + 44 + 8 = 62 with the button and
    // 10 without it.
    if (rect_->ActiveSelf() != desktop) {
        rect_->SetActive(desktop);
        // The history's text ends above the button, so the newest entry is never under it.
        if (textView_ != nullptr)
            textView_->SetOffsetMin(
                {kTextInsetWithout.x, kTextInsetWithout.y + (desktop ? kSize.y + kInset : 0)});
    }
    if (!desktop) return;
    // Looked up in each step while the button shows, so a change of language reaches a label
    // already on screen.
    const std::string label = Wordings::TranslationOrEnglish(Wordings::SAVE_HISTORY, Language());
    if (label_->text != label) label_->text = label;
}

bool HistorySaveButton::IsShown() const {
    return rect_->ActiveSelf();
}

std::string HistorySaveButton::RoomName() const {
    const NetworkSession* session = scene_.Get<NetworkSession>();
    const CustomNetworkDiscovery* discovery = scene_.Get<CustomNetworkDiscovery>();
    // A host whose room name is empty falls through to the server's host and port, joined by "-",
    // and after that to the translated default name.
    if (session != nullptr && session->IsHost() && discovery != nullptr && !discovery->roomName.empty())
        return discovery->roomName;
    if (session != nullptr && !session->ServerHost().empty())
        return session->ServerHost() + "-" + std::to_string(session->ServerPort());
    return std::string(Wordings::TranslationOrEnglish(Wordings::DEFAULT_ROOM_NAME, Language()));
}

void HistorySaveButton::Save(const std::filesystem::path& folder) {
    HistoryRecord* record = scene_.Get<HistoryRecord>();
    std::string error;
    // An empty path means there is nowhere to write or nothing to write. The test below then stops
    // before AppendTo, so a null record is never used.
    const std::filesystem::path file = folder.empty() || record == nullptr
                                           ? std::filesystem::path()
                                           : HistoryRecord::SavedFile(folder, RoomName(), record->Now());
    if (!file.empty() && record->AppendTo(file, error)) {
        LogsManager::DisplayLogInGame(
            scene_, Wordings::TranslationOrEnglish(Wordings::HISTORY_SAVED, Language()) + file.string());
        return;
    }
    LogsManager::DisplayLogInGame(scene_,
                                  Wordings::TranslationOrEnglish(Wordings::HISTORY_NOT_SAVED, Language()));
}

}  // namespace felt
