#include "panels/SitDownButton.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/ButtonHighlighter.h"
#include "feedback/DeckMenu.h"
#include "input/PlayerBoardFace.h"
#include "input/ScreenCovers.h"
#include "panels/PanelPictures.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
// Above the screen's bottom edge, where the hand's cards would rise; a finger's size and more.
constexpr float kAboveBottom = 24;
constexpr Vec2 kButtonSize{200, 56};
}  // namespace

SitDownButton::SitDownButton(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    RectTransform& button = canvas_->Root().AddChild("SitDownButton");
    button.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kAboveBottom}, kButtonSize);
    picture_ = &button.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style));
    button.Add<Button>([this] { OnClickSitDownButton(); });
    RectTransform& highlight = button.AddChild(ButtonHighlighter::kHighlightName);
    highlight.StretchToParent();
    highlight.Add<Image>(std::string(PanelPictures::BUTTON_HIGHLIGHT)).raycastTarget = false;
    button.Add<ButtonHighlighter>();
    RectTransform& line = button.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = 22;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    textStyle.richText = false;
    label_ = &line.Add<Text>("", textStyle);
    canvas_->SetEnabled(false);
}

void SitDownButton::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void SitDownButton::OnClickSitDownButton() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    if (NetworkSession* session = scene_.Get<NetworkSession>()) session->SitDown();
}

bool SitDownButton::SeatIsFree() const {
    const NetworkSession* session = scene_.Get<NetworkSession>();
    SceneManager* registry = scene_.Get<SceneManager>();
    if (session == nullptr || registry == nullptr || !session->IsWatching() || registry->GetBoard() == nullptr)
        return false;
    return int(scene_.GetWorld().All<Hand>().size()) < session->PlayerLimit();
}

bool SitDownButton::TableIsCovered() const {
    const DeckMenu* menu = scene_.Get<DeckMenu>();
    const PlayerBoardFace* board = scene_.Get<PlayerBoardFace>();
    const ScreenCovers* covers = scene_.Get<ScreenCovers>();
    return (menu != nullptr && menu->open) || (board != nullptr && board->HistoryIsShowing()) ||
           (covers != nullptr && covers->AnyPopupShown());
}

void SitDownButton::Step(const FrameTime&) {
    const bool shown = SeatIsFree() && !TableIsCovered();
    if (canvas_->IsEnabled() != shown) canvas_->SetEnabled(shown);
    if (!shown) return;
    const SceneManager* registry = scene_.Get<SceneManager>();
    picture_->sprite = PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, registry->cardSelection);
    const std::string label = Wordings::TranslationOrEnglish(Wordings::SIT_DOWN, registry->languageSelection);
    if (label_->text != label) label_->text = label;
}

bool SitDownButton::IsShown() const { return canvas_->IsEnabled(); }

}  // namespace felt
