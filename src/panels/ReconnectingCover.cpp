#include "panels/ReconnectingCover.h"

#include "panels/PanelPictures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/Reconnector.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
constexpr float kSideMargin = 10;
}  // namespace

ReconnectingCover::ReconnectingCover(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    const PanelPictures::Size size = PanelPictures::SizeOf(PanelPictures::Kind::MessageStrip);
    RectTransform& strip = canvas_->Root().AddChild("ReconnectingStrip");
    // Its own width where the screen is wide enough, the screen's less a margin where not.
    strip.Place({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-2 * kSideMargin, size.height});
    strip.SetMaxSize({size.width, 0});
    strip.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style)).raycastTarget = false;
    RectTransform& line = strip.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = 20;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    text_ = &line.Add<Text>("", textStyle);
    canvas_->SetEnabled(false);
}

void ReconnectingCover::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void ReconnectingCover::Step(const FrameTime&) {
    const Reconnector* reconnector = scene_.Get<Reconnector>();
    const bool shown = reconnector != nullptr && reconnector->IsReconnecting();
    if (shown == canvas_->IsEnabled()) return;
    canvas_->SetEnabled(shown);
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string language = registry ? registry->languageSelection : "English";
    text_->text = Wordings::TranslationOrEnglish(Wordings::RECONNECTING, language);
}

bool ReconnectingCover::IsShown() const { return canvas_->IsEnabled(); }

}  // namespace felt
