#include "panels/ReconnectingCover.h"

#include <algorithm>
#include <cmath>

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

// Whole seconds, rounded up: the count reaches 0 only as the phone gives up.
std::string ReconnectingCover::Line(float secondsLeft, const std::string& language) {
    const int seconds = int(std::ceil(std::max(0.0f, secondsLeft)));
    return Wordings::TranslationOrEnglish(Wordings::RECONNECTING, language) + " " + std::to_string(seconds) +
           Wordings::TranslationOrEnglish(Wordings::SECONDS_LEFT, language);
}

void ReconnectingCover::Step(const FrameTime&) {
    const Reconnector* reconnector = scene_.Get<Reconnector>();
    const bool shown = reconnector != nullptr && reconnector->IsReconnecting();
    canvas_->SetEnabled(shown);
    if (!shown) return;
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string line = Line(reconnector->SecondsLeft(), registry ? registry->languageSelection : "English");
    // Set only when it changes, once a second: a new text is laid out again.
    if (text_->text != line) text_->text = line;
}

bool ReconnectingCover::IsShown() const { return canvas_->IsEnabled(); }

}  // namespace felt
