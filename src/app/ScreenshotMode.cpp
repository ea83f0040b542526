#include "app/ScreenshotMode.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "app/FeltApp.h"
#include "app/TableDemo.h"
#include "registry/SceneManager.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ScreenDensity.h"
#include "session/TableKeeper.h"

namespace felt {

namespace {

constexpr float kFrameTime = 1.0f / 60;

bool DrawAndSave(const ShownPhone& shown, OffscreenRenderer& renderer, FrameDrawer& drawer,
                 const std::string& file) {
    shown.ShownView().Draw(renderer, drawer);
    renderer.Present();
    if (renderer.SavePng(file)) return true;
    std::cerr << "felt: cannot write " << file << "\n";
    return false;
}

// Holds each frame back until its moment at 60 frames a second, when asked to.
class FramePacer {
  public:
    // The first moment is counted from construction, so the pacer is built just before the frames
    // start.
    explicit FramePacer(bool paced) : paced_(paced), next_(std::chrono::steady_clock::now()) {}
    void Wait() {
        if (!paced_) return;
        // Each moment is derived from the previous one, not from the present time, so small
        // oversleeps don't add up. If the first frame takes 40 ms after its wait ends at about 17
        // ms, the moments at 33 and 50 ms have passed, and the next waits return at once until the
        // schedule is caught up.
        next_ += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next_);
    }

  private:
    bool paced_;
    std::chrono::steady_clock::time_point next_;
};

// Runs the script on the shown phone; false when a picture could not be written.
bool PlayScript(const InputScript& script, ShownPhone& shown, OffscreenRenderer& renderer, FrameDrawer& drawer,
                FramePacer& pacer) {
    ScriptedInputSource source(script, renderer.Height());
    PhoneInput& input = shown.Shown().Input();
    input.SetSource(&source);
    // The source drives the run through three callbacks: step one frame, save a picture, and
    // switch the guest's network. Frames use the script's own frame time, not the constant above.
    const bool written = source.PlayToEnd(
        [&shown, &pacer] {
            pacer.Wait();
            shown.Step(InputScript::kFrameTime);
        },
        [&](const std::string& file) { return DrawAndSave(shown, renderer, drawer, file); },
        [&shown](bool online) { shown.SetGuestOnline(online); });
    // The source is a local object, so the input must let go of it before this function returns,
    // whether or not the pictures were written.
    input.SetSource(nullptr);
    return written;
}

}  // namespace

int ScreenshotMode::Run(const std::string& file, int width, int height, const std::filesystem::path& assets,
                        const InputScript* script, const ShowOptions& options) {
    Resources resources(assets);
    OffscreenRenderer renderer(resources, width, height);
    if (!renderer.IsOpen()) {
        std::cerr << "felt: cannot draw offscreen at " << width << "x" << height << "\n";
        return 1;
    }
    std::unique_ptr<ShownPhone> shown;
    if (options.demo)
        shown = std::make_unique<TableDemo>(width, height, nullptr, options.limits,
                                            TableDemo::StoredLanguage(options.shell.preferencesFile));
    else
        shown = std::make_unique<FeltApp>(width, height, nullptr, options.shell, options.limits);
    shown->ShownView().FitScreen(width, height, options.dpi > 0 ? options.dpi : ScreenDensity::kBaseDpi);
    if (options.postProcessing) shown->Shown().Manager().postProcessingSelection = "Enabled";
    shown->Shown().UseAssets(assets);
    shown->Shown().FindOwnDeckPicturesIn(resources);
    shown->Prepare();
    FrameDrawer drawer;
    FramePacer pacer(options.paced);
    if (options.frames > 0)
        for (int frame = 0; frame < options.frames; ++frame) {
            pacer.Wait();
            shown->Step(kFrameTime);
        }
    else if (script == nullptr)
        shown->RunToRest();
    // A picture run closes a room it opened on purpose when it ends: there is nothing to resume.
    const auto end = [&shown](int code) {
        shown->Shown().GetScene().Get<TableKeeper>()->Discard();
        return code;
    };
    if (script != nullptr && !PlayScript(*script, *shown, renderer, drawer, pacer)) return end(1);
    if (!DrawAndSave(*shown, renderer, drawer, file)) return end(1);
    // Only a frame that asked for pictures and found none was drawn without them: a frame that
    // shows no picture (the advertisement fills the screen) wants none.
    if (resources.LoadedPictureCount() == 0 && resources.MissingPictureCount() > 0)
        std::cerr << "felt: no pictures found under " << assets << "; the frame is drawn without them\n";
    return end(0);
}

}  // namespace felt
