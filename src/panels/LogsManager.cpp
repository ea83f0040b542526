/*
 * Keeps one message and a countdown: DisplayLog fills both, and Step shows the strip until the
 * time runs out. DisplayLog touches only the banner, so the strip itself appears with the next
 * Step.
 */
#include "panels/LogsManager.h"

#include "panels/BannerPosition.h"
#include "panels/PanelPictures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"

namespace felt {

LogsManager::LogsManager(Scene& scene, const MessageStripCanvas::Parts& strip)
    : scene_(scene), canvas_(*strip.canvas), strip_(*strip.strip), textUI_(*strip.text) {
    canvas_.SetEnabled(false);
}

// The scene keeps a pointer to this object, which must therefore live as long as the step can run.
void LogsManager::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void LogsManager::DisplayLogInGame(Scene& scene, std::string_view log) {
    if (LogsManager* logs = scene.Get<LogsManager>()) logs->DisplayLog(log);
}

void LogsManager::DisplayLog(std::string_view message) {
    if (BannerPosition* banner = scene_.Get<BannerPosition>()) banner->MoveBannerToTop();
    timeLeft = kDisplaySeconds;
    log = std::string(message);
}

void LogsManager::Step(const FrameTime& frame) {
    if (timeLeft <= 0) return;
    canvas_.SetEnabled(true);
    // Read on every step, so a style changed while a message shows is followed at once.
    if (const SceneManager* registry = scene_.Get<SceneManager>())
        strip_.sprite = PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, registry->cardSelection);
    textUI_.text = "> " + log;
    timeLeft -= frame.deltaTime;
    // The step that uses up the time also hides the strip. Later steps return at the top, so the
    // banner is sent back once per message run.
    if (timeLeft > 0) return;
    canvas_.SetEnabled(false);
    textUI_.text.clear();
    if (BannerPosition* banner = scene_.Get<BannerPosition>()) banner->MoveBannerToBottom();
}

bool LogsManager::StripShown() const {
    return canvas_.IsEnabled();
}

}  // namespace felt
