/*
 * Polls the scene's Reconnector once a frame and switches a prebuilt canvas on or off to match, so
 * nothing has to tell the cover about a change. The constructor builds the canvas and leaves it
 * disabled; AddStepTo must then be called for the polling to begin. While the canvas is up, Step
 * writes the text that Line composes from the seconds left.
 */
#include "panels/ReconnectingCover.h"

#include <algorithm>
#include <cmath>

#include "panels/StatusStrip.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/Reconnector.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
}  // namespace

ReconnectingCover::ReconnectingCover(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    text_ = &StatusStrip::Build(*canvas_, "ReconnectingStrip", 0.5f, style);
    canvas_->SetEnabled(false);
}

// The step captures this, so the cover must stay alive at the same address while the scene runs
// it.
void ReconnectingCover::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

// Whole seconds, rounded up: the count reaches 0 only as the phone gives up.
std::string ReconnectingCover::Line(float secondsLeft, const std::string& language) {
    // Time already past its end is raised to 0 first: 86.2 reads 87, and -1.5 reads 0 rather than
    // -1.
    const int seconds = int(std::ceil(std::max(0.0f, secondsLeft)));
    return Wordings::TranslationOrEnglish(Wordings::RECONNECTING, language) + " " + std::to_string(seconds) +
           Wordings::TranslationOrEnglish(Wordings::SECONDS_LEFT, language);
}

void ReconnectingCover::Step(const FrameTime&) {
    // A scene without a Reconnector counts as not reconnecting, which hides the strip.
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
