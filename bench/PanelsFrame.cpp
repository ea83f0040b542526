// The in-game panels' cost: the demo table's frame drawn offscreen at 1600 x 800 without the
// player board, with it listing its players, and with the history panel open over it (the pictures of
// `felt --screenshot` and of the open-history script); then the history panel holding the full
// log of 100 entries laid out again for a new entry (text shaping and the panel's fitting), and
// that layout with the frame drawn, as in a frame where a move arrives while the panel is open.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PhoneScene.h"
#include "app/PhoneView.h"
#include "app/TableDemo.h"
#include "history/HistoryManager.h"
#include "panels/PlayerBoard.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "table/Constants.h"

namespace felt {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 800;

// A history line as the builders write them, different for each `i`.
std::string Entry(int i) {
    return "<color=#e53f2e>Player " + std::to_string(i) +
           "</color> took a card <color=#ffffff>(Ace of Clubs)</color> from the <color=#ffffff>deck</color> "
           "and "
           "dropped it on the <color=#ffffff>board</color>.";
}

enum class Panels { None, PlayerBoard, HistoryOpen };

void DrawDemo(benchmark::State& state, Panels panels) {
    Resources resources(Resources::DefaultRoot());
    OffscreenRenderer renderer(resources, kWidth, kHeight);
    TableDemo demo(kWidth, kHeight);
    demo.Play();
    if (panels == Panels::None) demo.Host().GetScene().Get<PlayerBoard>()->Parts().canvas->SetEnabled(false);
    if (panels == Panels::HistoryOpen) {
        demo.Host().GetScene().Get<PlayerBoard>()->OnClickHistoryButtonWithoutSound();
        demo.Step(TableDemo::kFrameTime);
    }
    FrameDrawer drawer;
    demo.HostView().Draw(renderer, drawer);  // pictures and text lines made once, as in a running game
    if (resources.LoadedPictureCount() == 0) state.SkipWithError("no pictures: build the assets first");
    for (auto _ : state) {
        demo.HostView().Draw(renderer, drawer);
        renderer.Present();
    }
}

// The same frame without the board, for comparison.
void BM_DrawFrameWithoutPlayerBoard(benchmark::State& state) {
    DrawDemo(state, Panels::None);
}
BENCHMARK(BM_DrawFrameWithoutPlayerBoard)->Unit(benchmark::kMillisecond);

void BM_DrawFrameWithPlayerBoard(benchmark::State& state) {
    DrawDemo(state, Panels::PlayerBoard);
}
BENCHMARK(BM_DrawFrameWithPlayerBoard)->Unit(benchmark::kMillisecond);

void BM_DrawFrameWithHistoryOpen(benchmark::State& state) {
    DrawDemo(state, Panels::HistoryOpen);
}
BENCHMARK(BM_DrawFrameWithHistoryOpen)->Unit(benchmark::kMillisecond);

// A phone alone with its history open and full; every iteration files one more entry, which
// pushes the oldest out and recomposes, re-lays and refits the whole panel text.
struct FullHistory {
    FullHistory() {
        PhoneView view(phone.GetScene());
        view.FitScreen(kWidth, kHeight);
        history = phone.GetScene().Get<HistoryManager>();
        for (int i = 0; i < Constants::MAX_SIZE_HISTORY; ++i) history->AddAction(Entry(i));
        phone.GetScene().Get<PlayerBoard>()->OnClickHistoryButtonWithoutSound();
    }
    PhoneScene phone;
    HistoryManager* history = nullptr;
    int next = Constants::MAX_SIZE_HISTORY;
};

void BM_HistoryLayout100(benchmark::State& state) {
    FullHistory full;
    const RectTransform& text = *full.phone.GetScene().Get<PlayerBoard>()->Parts().historyText;
    for (auto _ : state) {
        full.history->AddAction(Entry(full.next++));
        benchmark::DoNotOptimize(text.Rect());
    }
    state.counters["entries"] = double(full.history->history.size());
    state.counters["height"] = double(text.Size().y);
}
BENCHMARK(BM_HistoryLayout100)->Unit(benchmark::kMillisecond);

void BM_HistoryLayoutAndDraw100(benchmark::State& state) {
    Resources resources(Resources::DefaultRoot());
    OffscreenRenderer renderer(resources, kWidth, kHeight);
    FullHistory full;
    PhoneView view(full.phone.GetScene());
    FrameDrawer drawer;
    view.Draw(renderer, drawer);
    for (auto _ : state) {
        full.history->AddAction(Entry(full.next++));
        view.Draw(renderer, drawer);
        renderer.Present();
    }
}
BENCHMARK(BM_HistoryLayoutAndDraw100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
