// What one phone shuffling 500 times a second costs every other phone: the bytes each of them
// receives per simulated second, while the storm lasts, and the shuffles the table hears of. Phones
// run in one process over loopback TCP, 60 frames per simulated second.
#include <benchmark/benchmark.h>

#include "commands/CommandReceiver.h"
#include "commands/Commands.h"
#include "platform/net/NetworkSession.h"
#include "support/MultiPhoneHarness.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

void BM_ShuffleStorm(benchmark::State& state) {
    const int phones = int(state.range(0));
    MultiPhoneHarness room;
    for (int i = 0; i < phones; ++i) room.Join("P" + std::to_string(i), "Blue");
    room.Settle();
    room.Host().GetScene().Get<CommandReceiver>()->log = [](const std::string&) {};  // a refusal a second
    Commands storm = *Commands::GetCommands(room.Client(0).GetScene());
    double bytes = 0, seconds = 0, shuffles = 0;
    for (auto _ : state) {
        std::vector<std::uint64_t> before;
        for (std::size_t i = 1; i < room.ClientCount(); ++i) before.push_back(room.Client(i).Session().BytesReceived());
        const double start = room.Time();
        double sent = 0;
        while (room.Time() - start < 10) {
            for (; sent < 500 * (room.Time() - start); ++sent) storm.CmdShuffleDeck();
            room.Frame();
        }
        shuffles += sent;
        seconds += room.Time() - start;
        for (std::size_t i = 1; i < room.ClientCount(); ++i)
            bytes += double(room.Client(i).Session().BytesReceived() - before[i - 1]) / double(room.ClientCount() - 1);
    }
    state.counters["shuffles_sent_per_s"] = shuffles / seconds;
    state.counters["KiB_per_s_per_phone"] = bytes / seconds / 1024;
    state.counters["goal_KiB_per_s_per_phone"] = 20;
}
BENCHMARK(BM_ShuffleStorm)->Arg(3)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
