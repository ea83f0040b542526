#include "app/WindowMode.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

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

namespace felt {

namespace {

using Clock = std::chrono::steady_clock;

// A frame that took longer (a pause in the debugger, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;

// Asks the script for its next frame, writing the pictures it wants before it; ends the
// script's turn when it is done.
void AdvanceScript(ScriptedInputSource& script, OverlaidInputSource& input, const TableDemo& demo,
                   WindowRenderer& window, FrameDrawer& drawer) {
    ScriptRequest request = script.Next();
    for (; request == ScriptRequest::Shot; request = script.Next()) {
        demo.HostView().Draw(window, drawer);
        if (!window.SavePng(script.ShotFile()))
            std::cerr << "felt: cannot write " << script.ShotFile() << "\n";
    }
    if (request == ScriptRequest::Done) input.EndScript();
}

bool WantsToClose(const InputFrame& input) {
    return input.quitRequested || input.HasKey(Key::Escape);
}

}  // namespace

int WindowMode::Run(int width, int height, const std::filesystem::path& assets, int frames,
                    const InputScript* script, bool postProcessing) {
    Resources resources(assets);
    WindowRenderer window(resources, "Felt", width, height);
    if (!window.IsOpen()) {
        std::cerr << "felt: cannot open a window: " << window.Error() << "\n";
        return 1;
    }
    TableDemo demo(window.Width(), window.Height(), OpenAudioDevice(assets, [](const std::string& line) {
                       std::cerr << "felt: " << line << "\n";
                   }));
    if (postProcessing) demo.Host().Manager().postProcessingSelection = "Enabled";
    demo.Play();
    SdlInputSource live(window.Width(), window.Height());
    std::optional<ScriptedInputSource> scripted;
    if (script != nullptr) scripted.emplace(*script, window.Height());
    OverlaidInputSource input(live, scripted ? &*scripted : nullptr);
    demo.Host().Input().SetSource(&input);
    FrameDrawer drawer;
    auto last = Clock::now();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        if (input.Scripted()) AdvanceScript(*scripted, input, demo, window, drawer);
        const bool fixed = input.Scripted();
        if (fixed)
            std::this_thread::sleep_until(last + std::chrono::duration<float>(InputScript::kFrameTime));
        const auto now = Clock::now();
        const float dt = fixed ? InputScript::kFrameTime
                               : std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        if (!fixed) demo.Animate(dt);
        demo.Step(dt);
        if (WantsToClose(demo.Host().Input().Frame())) break;
        demo.HostView().Draw(window, drawer);
        window.Present();
    }
    demo.Host().Input().SetSource(nullptr);
    return 0;
}

}  // namespace felt
