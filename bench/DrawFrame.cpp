// One frame of the demonstration table (the one `felt --screenshot` shows) drawn offscreen at
// 1600 x 800 with the generated pictures, against a reference frame drawn in the same run on the
// same kind of surface: the board as one opaque copy and 30 card pictures, scaled beforehand to
// their size on screen, blended on top. Also the frame with every sprite drawn afresh (no copy
// of any sprite kept), the frame in which every card moves on screen (the camera pans a little
// in each frame, as a drag on the board does) against its goal, both as the demo shows the table
// (the hand spread: the camera tilted, the board cards seen in perspective) and with the hand
// folded (the camera looking straight at the table: every card flat), and the projection and sorting of the
// sprites alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/TableDemo.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteCopies.h"
#include "platform/render/StaticLayer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "table/Hand.h"

namespace felt {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 800;

constexpr int kReferenceCards = 30;
constexpr double kGoalRatio = 2;
constexpr double kMovingGoalMs = 8;
using Clock = std::chrono::steady_clock;

// The reference: textures already at their size on screen, so every copy is a plain one.
class ReferenceFrame {
  public:
    ReferenceFrame(Resources& resources, OffscreenRenderer& renderer) : renderer_(renderer) {
        board_ = Scaled(resources.GetPicture("Boards/Green"), kWidth, kHeight);
        for (int i = 0; i < 13; ++i)
            cards_.push_back(Scaled(resources.GetPicture("Cards/Classic/" + std::to_string(i + 1) + "_heart"), 125, 175));
        SDL_SetTextureBlendMode(board_, SDL_BLENDMODE_NONE);
        for (SDL_Texture* card : cards_) SDL_SetTextureBlendMode(card, SDL_BLENDMODE_BLEND);
    }
    ~ReferenceFrame() {
        for (SDL_Texture* t : cards_) SDL_DestroyTexture(t);
        SDL_DestroyTexture(board_);
    }
    bool Ready() const { return board_ != nullptr && cards_.size() == 13 && cards_.back() != nullptr; }

    void Draw() {
        SDL_Renderer* native = renderer_.Native();
        SDL_RenderCopy(native, board_, nullptr, nullptr);
        for (int i = 0; i < kReferenceCards; ++i) {
            const SDL_Rect place{80 + (i % 10) * 140, 60 + (i / 10) * 230, 125, 175};
            SDL_RenderCopy(native, cards_[std::size_t(i) % cards_.size()], nullptr, &place);
        }
        renderer_.Present();
    }

  private:
    SDL_Texture* Scaled(SDL_Surface* picture, int w, int h) {
        if (picture == nullptr) return nullptr;
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture->format->format);
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(picture, nullptr, scaled, nullptr);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.Native(), scaled);
        SDL_FreeSurface(scaled);
        return texture;
    }

    OffscreenRenderer& renderer_;
    SDL_Texture* board_ = nullptr;
    std::vector<SDL_Texture*> cards_;
};

// The demonstration table, played and ready to be drawn offscreen.
struct DemoFrame {
    DemoFrame() { demo.Play(); }

    Resources resources{Resources::DefaultRoot()};
    OffscreenRenderer renderer{resources, kWidth, kHeight};
    TableDemo demo{kWidth, kHeight};
    FrameDrawer drawer;

    // Textures made once, as in a running game.
    void DrawFirst() { demo.HostView().Draw(renderer, drawer); }
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The demo frame and the reference frame in turn, so that both see the same machine load.
void BM_DrawFrameAgainstReference(benchmark::State& state) {
    DemoFrame table;
    auto& [resources, renderer, demo, drawer] = table;
    table.DrawFirst();
    ReferenceFrame reference(resources, renderer);
    if (!reference.Ready()) state.SkipWithError("no pictures: build the assets first");
    Clock::duration frame{}, plain{};
    for (auto _ : state) {
        auto start = Clock::now();
        reference.Draw();
        plain += Clock::now() - start;
        start = Clock::now();
        demo.HostView().Draw(renderer, drawer);
        renderer.Present();
        frame += Clock::now() - start;
    }
    const double n = double(state.iterations());
    state.counters["frame_ms"] = Milliseconds(frame) / n;
    state.counters["reference_ms"] = Milliseconds(plain) / n;
    state.counters["ratio"] = Milliseconds(frame) / Milliseconds(plain);
    state.counters["goal_ratio"] = kGoalRatio;
}
BENCHMARK(BM_DrawFrameAgainstReference)->Unit(benchmark::kMillisecond);

// Every sprite drawn afresh, as when everything on the table moves.
void BM_DrawFrameEverythingMoving(benchmark::State& state) {
    DemoFrame table;
    OffscreenRenderer& renderer = table.renderer;
    TableDemo& demo = table.demo;
    for (auto _ : state) {
        renderer.Layer()->Forget();
        renderer.Copies()->EndFrame();  // nothing drawn since: every copy goes
        renderer.Copies()->EndFrame();
        FrameDrawer drawer;  // which knows no earlier frame
        demo.HostView().Draw(renderer, drawer);
        renderer.Present();
    }
}
BENCHMARK(BM_DrawFrameEverythingMoving)->Unit(benchmark::kMillisecond);

// Every card moves on screen: the camera pans by about a pixel a frame, so that no sprite looks
// as in the frame before, while the pictures stay made as in a running game.
void DrawPanning(benchmark::State& state, bool straight) {
    DemoFrame table;
    if (straight) {
        // The host folds the hand: the camera turns back to look straight at the table.
        for (Hand* hand : table.demo.Host().GetWorld().All<Hand>())
            if (hand->IsLocalPlayer()) hand->extended = false;
        for (int i = 0; i < 240; ++i) table.demo.Step(TableDemo::kFrameTime);
    }
    Camera& camera = table.demo.HostView().MainCamera();
    const Vec3 start = camera.transform.Position();
    table.DrawFirst();
    Clock::duration frames{};
    int step = 0;
    for (auto _ : state) {
        camera.transform.SetPosition(start + Vec3{0.015f * float(step % 200), 0.01f * float(step % 200), 0});
        ++step;
        const auto begin = Clock::now();
        table.demo.HostView().Draw(table.renderer, table.drawer);
        table.renderer.Present();
        frames += Clock::now() - begin;
    }
    state.counters["frame_ms"] = Milliseconds(frames) / double(state.iterations());
    state.counters["goal_ms"] = kMovingGoalMs;
    state.counters["sprites"] = double(table.drawer.LastQueue().Items().size());
}

void BM_DrawFrameEveryCardMoving(benchmark::State& state) {
    DrawPanning(state, false);
}
BENCHMARK(BM_DrawFrameEveryCardMoving)->Unit(benchmark::kMillisecond);

void BM_DrawFrameEveryCardMovingStraight(benchmark::State& state) {
    DrawPanning(state, true);
}
BENCHMARK(BM_DrawFrameEveryCardMovingStraight)->Unit(benchmark::kMillisecond);

// The table at rest: nothing moves from frame to frame.
void BM_DrawFrameOffscreen(benchmark::State& state) {
    DemoFrame table;
    auto& [resources, renderer, demo, drawer] = table;
    table.DrawFirst();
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
