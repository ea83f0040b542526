#include "app/WindowMode.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "app/TableDemo.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/resources/Resources.h"

namespace felt {

namespace {
// A frame that took longer (a pause in the debugger, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;
}  // namespace

int WindowMode::Run(int width, int height, const std::filesystem::path& assets, int frames) {
    Resources resources(assets);
    WindowRenderer window(resources, "Felt", width, height);
    if (!window.IsOpen()) {
        std::cerr << "felt: cannot open a window: " << window.Error() << "\n";
        return 1;
    }
    TableDemo demo(window.Width(), window.Height(),
                   OpenAudioDevice(assets, [](const std::string& line) { std::cerr << "felt: " << line << "\n"; }));
    demo.Play();
    FrameDrawer drawer;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; (frames == 0 || frame < frames) && window.PumpEvents(); ++frame) {
        const auto now = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        demo.Animate(dt);
        demo.Step(dt);
        demo.HostView().Draw(window, drawer);
        window.Present();
    }
    return 0;
}

}  // namespace felt
