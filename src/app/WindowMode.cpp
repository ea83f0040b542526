/*
 * Opens a window and runs the game or the demonstration table in it until the frames run out or
 * the phone wants to close. Each pass of the loop waits for its moment, steps the phone and draws
 * only if the pacer calls for it. While a script has its turn, steps have a fixed length and
 * pictures may be saved between them; after that, live input and the pacer set the rhythm.
 */
#include "app/WindowMode.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/FeltApp.h"
#include "app/FramePacer.h"
#include "app/PhoneView.h"
#include "app/TableDemo.h"
#include "registry/SceneManager.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/input/OverlaidInputSource.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ScreenDensity.h"

namespace felt {

namespace {

using Clock = std::chrono::steady_clock;

// A frame that took longer (a pause in the debugger, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;

// Asks the script for its next frame, writing the pictures it wants before it and passing its
// guest steps on; ends the script's turn when it is done.
void AdvanceScript(ScriptedInputSource& script, OverlaidInputSource& input, ShownPhone& shown,
                   WindowRenderer& window, FrameDrawer& drawer) {
    ScriptRequest request = script.Next();
    // Pictures and guest steps take no frame of their own: the loop answers them in a row until
    // the script asks for something else.
    for (; request == ScriptRequest::Shot || request == ScriptRequest::Guest; request = script.Next()) {
        if (request == ScriptRequest::Guest) {
            shown.SetGuestOnline(script.GuestOnline());
            continue;
        }
        // Drawn anew for the picture, because the main loop may have skipped drawing the last
        // step.
        shown.ShownView().Draw(window, drawer);
        if (!window.SavePng(script.ShotFile()))
            std::cerr << "felt: cannot write " << script.ShotFile() << "\n";
    }
    if (request == ScriptRequest::Done) input.EndScript();
}

double Seconds(Clock::time_point at, Clock::time_point start) {
    return std::chrono::duration<double>(at - start).count();
}

// The display's rate, never above the 60 frames a second a phone shows.
FramePacer::Rates Rates(const WindowRenderer& window) {
    FramePacer::Rates rates;
    // A 144 Hz display gives 1/60 s and a 30 Hz one 1/30 s; the lower bound keeps a reported rate
    // of 0 out of the division.
    rates.frameInterval = 1.0 / std::clamp(window.RefreshRate(), 1, 60);
    return rates;
}

// Until the pacer's next frame; at rest an event brings it forward, a frame after the last.
void WaitForFrame(const FramePacer& pacer, Clock::time_point start) {
    const auto at = [start](double seconds) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    double due = pacer.NextFrame();
    if (pacer.Resting()) {
        const double left = due - Seconds(Clock::now(), start);
        // If the wait runs out without an event, due stays as it was and the sleep below returns
        // almost at once.
        if (left > 0 && SdlInputSource::WaitForEvent(left)) due = pacer.EarliestFrame();
    }
    std::this_thread::sleep_until(at(due));
}

}  // namespace

int WindowMode::Run(int width, int height, const std::filesystem::path& assets, const InputScript* script,
                    const ShowOptions& options) {
    Resources resources(assets);
    WindowRenderer window(resources, "Felt", width, height);
    if (!window.IsOpen()) {
        std::cerr << "felt: cannot open a window: " << window.Error() << "\n";
        return 1;
    }
    auto audio = OpenAudioDevice(assets, [](const std::string& line) { std::cerr << "felt: " << line << "\n"; });
    std::unique_ptr<ShownPhone> shown;
    if (options.demo)
        shown = std::make_unique<TableDemo>(window.Width(), window.Height(), std::move(audio), options.limits,
                                            TableDemo::StoredLanguage(options.shell.preferencesFile));
    else
        shown = std::make_unique<FeltApp>(window.Width(), window.Height(), std::move(audio), options.shell,
                                          options.limits);
    // The option wins over the display's own figure; if neither is above 0, the base density is
    // used.
    const float dpi = options.dpi > 0 ? options.dpi : window.DisplayDpi();
    shown->ShownView().FitScreen(window.Width(), window.Height(), dpi > 0 ? dpi : ScreenDensity::kBaseDpi);
    PhoneScene& phone = shown->Shown();
    // This and the asset calls come before Prepare, because the demonstration table plays its
    // whole deal in there.
    if (options.postProcessing) phone.Manager().postProcessingSelection = "Enabled";
    phone.UseAssets(assets);
    phone.FindOwnDeckPicturesIn(resources);
    shown->Prepare();
    SdlInputSource live(window.Width(), window.Height());
    std::optional<ScriptedInputSource> scripted;
    if (script != nullptr) scripted.emplace(*script, window.Height());
    OverlaidInputSource input(live, scripted ? &*scripted : nullptr);
    phone.Input().SetSource(&input);
    FrameDrawer drawer;
    FramePacer pacer(Rates(window));
    const auto start = Clock::now();
    auto last = start;
    // Frames that are stepped but not drawn count towards the limit too.
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (input.Scripted()) AdvanceScript(*scripted, input, *shown, window, drawer);
        // Asked again, since AdvanceScript may just have ended the script's turn; this frame then
        // already runs live.
        const bool fixed = input.Scripted();
        // Measured from the last wake-up, so a late frame is not made up for. The step below is
        // kFrameTime however long the wait really was, which keeps scripted steps equal.
        if (fixed)
            std::this_thread::sleep_until(last + std::chrono::duration<float>(InputScript::kFrameTime));
        else if (frame > 0)
            WaitForFrame(pacer, start);
        const auto now = Clock::now();
        const float dt = fixed ? InputScript::kFrameTime
                               : std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        // Left out during a script, so that the demonstration table's own card flips do not mix
        // with the scripted play.
        if (!fixed) shown->Animate(dt);
        shown->Step(dt);
        if (shown->WantsToClose()) break;
        const PhoneView& view = shown->ShownView();
        // Read before Stepped, which may change it: the window lets go once, on the step that
        // enters the rest, and not on each resting frame.
        const bool wasResting = pacer.Resting();
        if (!pacer.Stepped(Seconds(now, start), view.Signature(), window.TakeLost())) {
            if (pacer.Resting() && !wasResting) window.LetGoOfUndrawn();
            continue;
        }
        view.Draw(window, drawer);
        window.Present();
        if (frame == 0 && options.traceFirstFrame) std::cout << "First frame" << std::endl;
    }
    // The phone holds a pointer to input, a local declared after shown and so destroyed before it;
    // the pointer must be gone by then.
    phone.Input().SetSource(nullptr);
    return 0;
}

}  // namespace felt
