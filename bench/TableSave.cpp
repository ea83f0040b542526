// What keeping a table on disk costs the host: the time to capture and encode a 200-card table
// of 16 players (15 phones and the host, cards in every hand, on the board and in the deck), what
// a save costs the frame (that, and handing the bytes to the writer thread), the whole save to
// its file (temporary file, fsync, rename) in the state folder's file system, and the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "commands/Commands.h"
#include "registry/SceneManager.h"
#include "session/TableFile.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// 200 cards: four copies of the first 50 cards of the standard deck.
std::unique_ptr<MultiPhoneHarness> FullTable() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 0; i < 50; ++i) options.cardsCount[i] = 4;
    auto room = std::make_unique<MultiPhoneHarness>(options);
    for (int i = 0; i < 15; ++i) room->Join("Player " + std::to_string(i), "Blue");
    room->Settle();
    // Five cards in every hand, twenty on the board, the rest in the deck.
    for (PhoneScene* phone : room->AllPhones()) {
        Commands commands = *Commands::GetCommands(phone->GetScene());
        for (int k = 0; k < 5; ++k)
            commands.CmdAddCardToHand(room->Host().Manager().GetDeck()->GetTopCard()->GetNetId(),
                                      phone->Manager().LocalHand()->GetNetId(), 0);
        room->Settle();
    }
    Commands host = *Commands::GetCommands(room->Host().GetScene());
    for (int k = 0; k < 20; ++k)
        host.CmdAddCardToBoard(room->Host().Manager().GetDeck()->GetTopCard()->GetNetId(),
                               room->Host().Manager().GetBoard()->GetNetId(), Vec3{float(k % 5), float(k / 5), 0});
    room->Settle();
    return room;
}

MultiPhoneHarness& Table() {
    static std::unique_ptr<MultiPhoneHarness> room = FullTable();
    return *room;
}

TableKeeper& Keeper(const std::filesystem::path& file) {
    TableKeeper& keeper = *Table().Host().GetScene().Get<TableKeeper>();
    if (!keeper.IsKeeping())
        keeper.Keep(file, SavedRoom{"Benchmark", 16, "deck_1", Table().Host().Manager().deckBuilder->deckDefinition.cardsCount, 0, 0, {}},
                    [] { return std::int64_t(0); });
    return keeper;
}

std::filesystem::path BenchFile() {
    const std::filesystem::path folder = TableFile::DefaultFolder().empty() ? std::filesystem::temp_directory_path()
                                                                           : TableFile::DefaultFolder();
    return folder / ("bench-" + std::to_string(::getpid()) + ".felt-room");
}

void BM_CaptureAndEncode(benchmark::State& state) {
    TableKeeper& keeper = Keeper(BenchFile());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> encoded = TableFile::Encode(keeper.Capture());
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["file_bytes"] = double(bytes);
    state.counters["cards"] = double(Table().Host().GetWorld().All<Card>().size());
    state.counters["players"] = double(Table().Host().GetWorld().All<Hand>().size());
}
BENCHMARK(BM_CaptureAndEncode)->Unit(benchmark::kMicrosecond);

// What a save costs the frame: the table taken, encoded and handed to the writer thread.
void BM_SaveInTheFrame(benchmark::State& state) {
    TableKeeper& keeper = Keeper(BenchFile());
    for (auto _ : state) {
        keeper.SaveNow();
        state.PauseTiming();
        keeper.Finish();  // one write at a time, as at most one a second is asked for
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveInTheFrame)->Unit(benchmark::kMicrosecond);

// The whole save to the disk, the writer thread's part included: write, fsync, rename.
void BM_SaveToTheDisk(benchmark::State& state) {
    const std::filesystem::path file = BenchFile();
    TableKeeper& keeper = Keeper(file);
    for (auto _ : state) {
        keeper.SaveNow();
        keeper.Finish();
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(file));
    keeper.Discard();
}
BENCHMARK(BM_SaveToTheDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
