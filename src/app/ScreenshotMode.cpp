#include "app/ScreenshotMode.h"

#include <iostream>

#include "app/TableDemo.h"
#include "registry/SceneManager.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"

namespace felt {

namespace {

bool DrawAndSave(const TableDemo& demo, OffscreenRenderer& renderer, FrameDrawer& drawer,
                 const std::string& file) {
    demo.HostView().Draw(renderer, drawer);
    renderer.Present();
    if (renderer.SavePng(file)) return true;
    std::cerr << "felt: cannot write " << file << "\n";
    return false;
}

// Runs the script on the host's phone; false when a picture could not be written.
bool PlayScript(const InputScript& script, TableDemo& demo, OffscreenRenderer& renderer,
                FrameDrawer& drawer) {
    ScriptedInputSource source(script, renderer.Height());
    PhoneInput& input = demo.Host().Input();
    input.SetSource(&source);
    const bool written =
        source.PlayToEnd([&demo] { demo.Step(InputScript::kFrameTime); },
                         [&](const std::string& file) { return DrawAndSave(demo, renderer, drawer, file); });
    input.SetSource(nullptr);
    return written;
}

}  // namespace

int ScreenshotMode::Run(const std::string& file, int width, int height, const std::filesystem::path& assets,
                        const InputScript* script, bool postProcessing) {
    Resources resources(assets);
    OffscreenRenderer renderer(resources, width, height);
    if (!renderer.IsOpen()) {
        std::cerr << "felt: cannot draw offscreen at " << width << "x" << height << "\n";
        return 1;
    }
    TableDemo demo(width, height);
    if (postProcessing) demo.Host().Manager().postProcessingSelection = "Enabled";
    demo.Play();
    FrameDrawer drawer;
    if (script != nullptr && !PlayScript(*script, demo, renderer, drawer)) return 1;
    if (!DrawAndSave(demo, renderer, drawer, file)) return 1;
    if (resources.LoadedPictureCount() == 0)
        std::cerr << "felt: no pictures found under " << assets << "; the frame is drawn without them\n";
    return 0;
}

}  // namespace felt
