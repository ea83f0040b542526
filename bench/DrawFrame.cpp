// One frame of the demonstration table (the one `felt --screenshot` shows) drawn offscreen at
// 1600 x 800 with the generated pictures, and the projection and sorting of its sprites alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/TableDemo.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"

namespace felt {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 800;

void BM_DrawFrameOffscreen(benchmark::State& state) {
    Resources resources(Resources::DefaultRoot());
    OffscreenRenderer renderer(resources, kWidth, kHeight);
    TableDemo demo(kWidth, kHeight);
    demo.Play();
    FrameDrawer drawer;
    demo.HostView().Draw(renderer, drawer);  // textures made once, as in a running game
    if (resources.LoadedPictureCount() == 0) state.SkipWithError("no pictures: build the assets first");
    for (auto _ : state) {
        demo.HostView().Draw(renderer, drawer);
        renderer.Present();
    }
    state.counters["sprites"] = double(drawer.LastQueue().Items().size());
}
BENCHMARK(BM_DrawFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_DrawQueueOfTheFrame(benchmark::State& state) {
    TableDemo demo(kWidth, kHeight);
    demo.Play();
    const std::vector<const SpriteRenderer*> sprites = demo.HostView().Sprites();
    DrawQueue queue;
    for (auto _ : state) {
        queue.Build(demo.HostView().MainCamera(), sprites);
        benchmark::DoNotOptimize(queue.Items().data());
    }
    state.counters["sprites"] = double(queue.Items().size());
}
BENCHMARK(BM_DrawQueueOfTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
