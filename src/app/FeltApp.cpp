/*
 * Builds a phone, fits its view to the screen, installs the shell on it and passes the caller's
 * time on frame by frame. The lifecycle pointer is borrowed from the phone's scene, so it is good
 * only while the phone lives.
 */
#include "app/FeltApp.h"

#include "menus/UIManager.h"
#include "platform/input/PhoneInput.h"
#include "platform/scene/Scene.h"

namespace felt {

namespace {
constexpr float kFrameTime = 1.0f / 60;
// Far more than the cover's two seconds and the menus' glide.
constexpr int kMostFramesToRest = 1200;

PhoneOptions WithAudio(std::unique_ptr<AudioDevice> audio, NetLimits limits) {
    PhoneOptions options;
    options.audio = std::move(audio);
    options.limits = limits;
    return options;
}
}  // namespace

FeltApp::FeltApp(int width, int height, std::unique_ptr<AudioDevice> audio, ShellOptions options, NetLimits limits)
    : phone_(std::make_unique<PhoneScene>(WithAudio(std::move(audio), limits))),
      view_(std::make_unique<PhoneView>(phone_->GetScene())) {
    view_->FitScreen(width, height);
    lifecycle_ = &GameShell::Install(*phone_, options);
}

void FeltApp::Step(float deltaTime) {
    time_ += deltaTime;
    // The total is kept in double, so small frame times still add up exactly enough in a long run.
    phone_->Step({deltaTime, deltaTime, time_});
}

}  // namespace felt

namespace felt {

bool FeltApp::WantsToClose() {
    return phone_->Input().Frame().quitRequested || lifecycle_->quitRequested;
}

void FeltApp::RunToRest() {
    const UIManager* menus = phone_->GetScene().Get<UIManager>();
    // The limit is 1200 / 60 = 20 simulated seconds; after that it returns even if something still
    // moves.
    for (int frame = 0; frame < kMostFramesToRest; ++frame) {
        Step(kFrameTime);
        const bool atRest = !lifecycle_->loadingScreenCanvas.IsShown() && menus != nullptr && !menus->AnyMoving();
        if (atRest) return;
    }
}

}  // namespace felt
