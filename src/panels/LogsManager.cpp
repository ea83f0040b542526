#include "panels/LogsManager.h"

#include "panels/BannerPosition.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace felt {

LogsManager::LogsManager(Scene& scene, Canvas& canvas, Text& textUI)
    : scene_(scene), canvas_(canvas), textUI_(textUI) {
    canvas_.SetEnabled(false);
}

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
    textUI_.text = "> " + log;
    timeLeft -= frame.deltaTime;
    if (timeLeft > 0) return;
    canvas_.SetEnabled(false);
    textUI_.text.clear();
    if (BannerPosition* banner = scene_.Get<BannerPosition>()) banner->MoveBannerToBottom();
}

bool LogsManager::StripShown() const { return canvas_.IsEnabled(); }

}  // namespace felt
