// Start-up: from nothing to the first frame of the main menu, drawn offscreen at 1600 x 800 with
// the game's pictures: the phone and its shell are built, the sign-in stand-in answers on the
// first frame, the menus are made and laid out, and the frame is drawn with its pictures loaded
// from disk. The first menu frame shows the tabs as they begin to rise; the second figure goes on
// (simulated time, no waiting) until the tabs and the window rest, and draws that full menu. The loading cover's two seconds are left out: the cover is taken down before the
// drawing, so the frame shows the menu it hides. A fresh renderer each time, so no texture is
// kept from one start to the next.
#include <benchmark/benchmark.h>

#include "app/FeltApp.h"
#include "menus/UIManager.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace felt {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 800;

void BM_StartupToMenuFrame(benchmark::State& state) {
    const bool toRest = state.range(0) != 0;
    std::size_t pictures = 0;
    for (auto _ : state) {
        Resources resources(Resources::DefaultRoot());
        OffscreenRenderer renderer(resources, kWidth, kHeight);
        FeltApp app(kWidth, kHeight);
        const UIManager& menus = *app.Phone().GetScene().Get<UIManager>();
        while (menus.uiWindows.empty()) app.Step(1.0f / 60);
        if (toRest)
            while (menus.AnyMoving()) app.Step(1.0f / 60);
        app.Lifecycle().loadingScreenCanvas.Hide();
        FrameDrawer drawer;
        app.View().Draw(renderer, drawer);
        renderer.Present();
        pictures = resources.LoadedPictureCount();
    }
    state.counters["pictures"] = double(pictures);
    if (pictures == 0) state.SkipWithError("no pictures found beside the program");
}
BENCHMARK(BM_StartupToMenuFrame)->ArgName("atRest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
