// Resident memory of a phone that has shown every picture of a 78-card game on a 2400 x 1080
// surface: each card's face and back on the board, the deck, and the blurred pictures of a
// shuffle, right after the shuffle and some seconds of play later (pictures not drawn for a while
// are let go). The host plays alone and draws every frame, as it would in a window.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/PhoneView.h"
#include "commands/Commands.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteCopies.h"
#include "platform/resources/Resources.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {
namespace {

constexpr int kWidth = 2400;
constexpr int kHeight = 1080;
constexpr double kGoalMegabytes = 80;

// A figure of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key)
        if (key == field + ":" && status >> kilobytes) return kilobytes / 1024;
    return 0;
}

class ShowingPhone {
  public:
    ShowingPhone() : resources(Resources::DefaultRoot()), renderer(resources, kWidth, kHeight), room(Options()), view(room.Host().GetScene()) {
        view.FitScreen(kWidth, kHeight);
        room.Settle(20000);
    }
    // Frames drawn until the table is still, and some more.
    void Show(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            room.Frame();
            view.Draw(renderer, drawer);
            renderer.Present();
            const SpriteCopies::Held held = renderer.Copies()->HeldBytes();
            if (held.Total() > copiesPeak.Total()) copiesPeak = held;
        }
    }
    void ShowEveryPicture() {
        Commands commands = *Commands::GetCommands(room.Host().GetScene());
        SceneManager& registry = room.Host().Manager();
        for (int round = 0; round < 6; ++round) {
            // Thirteen cards from the deck onto the board, faces up, then backs up, then back.
            std::vector<NetId> placed;
            for (int i = 0; i < 13; ++i) {
                const Card* top = registry.GetDeck()->GetTopCard();
                if (top == nullptr) break;
                placed.push_back(top->GetNetId());
                commands.CmdAddCardToBoard(top->GetNetId(), registry.GetBoard()->GetNetId(),
                                           {float(i % 7) * 2.4f - 7, float(i / 7) * 3.5f - 1, 0});
                commands.CmdFlipCard(top->GetNetId());
            }
            Show();
            for (NetId card : placed) commands.CmdFlipCard(card);
            Show();
            for (NetId card : placed) commands.CmdAddCardToDeck(card, registry.GetDeck()->GetNetId());
            Show();
        }
        commands.CmdShuffleDeck();
        Show(120);
        afterShuffle = StatusMegabytes("VmRSS");
        // Some seconds later, as a game goes on.
        Show(720);
    }

    Resources resources;
    OffscreenRenderer renderer;
    test::MultiPhoneHarness room;
    PhoneView view;
    FrameDrawer drawer;
    double afterShuffle = 0;
    SpriteCopies::Held copiesPeak;

  private:
    static test::MultiPhoneHarness::Options Options() {
        test::MultiPhoneHarness::Options options;
        options.deckDefinitionId = "deck_5";
        return options;
    }
};

void BM_MemoryAfterEveryPicture(benchmark::State& state) {
    for (auto _ : state) {
        ShowingPhone phone;
        phone.ShowEveryPicture();
        if (phone.resources.LoadedPictureCount() == 0) state.SkipWithError("no pictures: build the assets first");
        state.counters["resident_mb"] = StatusMegabytes("VmRSS");
        state.counters["resident_mb_after_shuffle"] = phone.afterShuffle;
        state.counters["peak_mb"] = StatusMegabytes("VmHWM");
        state.counters["goal_mb"] = kGoalMegabytes;
        // What the pictures drawn through copies held at the end, and the most at the end of a
        // frame (of which the scaled pictures and the turned copies).
        constexpr double kMegabyte = 1024.0 * 1024.0;
        state.counters["copies_mb"] = double(phone.renderer.Copies()->HeldBytes().Total()) / kMegabyte;
        const SpriteCopies::Held& peak = phone.copiesPeak;
        state.counters["copies_mb_peak"] = double(peak.Total()) / kMegabyte;
        state.counters["copies_mb_peak_scaled"] = double(peak.scaled) / kMegabyte;
        state.counters["copies_mb_peak_turned"] = double(peak.copies) / kMegabyte;
    }
}
BENCHMARK(BM_MemoryAfterEveryPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
