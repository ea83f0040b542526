// An own deck of some 40 MB sent to a phone that joins, while another player keeps moving a card
// between the deck and his hand: the frames from each move until every phone (the one receiving
// the deck included) shows it, against the same moves with no deck on its way, and how long the
// deck takes to arrive and then to be checked and scaled on the phone (its own thread, while the
// moves go on). Phones run in one process over loopback TCP, 60 frames per simulated second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "catalogue/OwnDeckStore.h"
#include "commands/Commands.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/DeckTransfer.h"
#include "support/DeckFolderMaker.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {
namespace {

namespace fs = std::filesystem;
using test::DeckFolderMaker;
using test::MultiPhoneHarness;

constexpr int kPictures = 12;  // of a little over 3 MB each: pixels of noise do not compress

struct Moves {
    int count = 0;
    double frames = 0;
    int worst = 0;
};

// One move of a card into the mover's hand and back; the frames until every phone shows each.
void Move(MultiPhoneHarness& room, PhoneScene& mover, Moves& moves) {
    Commands commands = *Commands::GetCommands(mover.GetScene());
    const NetId card = mover.Manager().GetDeck()->GetTopCard()->GetNetId();
    for (const NetId to : {commands.HandId(), mover.Manager().GetDeck()->GetNetId()}) {
        if (to == commands.HandId())
            commands.CmdAddCardToHand(card, to, 0);
        else
            commands.CmdAddCardToDeck(card, to);
        int frames = 0;
        room.RunUntil([&] {
            ++frames;
            for (PhoneScene* phone : room.AllPhones()) {
                const Card* seen = phone->GetWorld().Find<Card>(card);
                if (seen == nullptr || seen->ownerId.Get() != to) return false;
            }
            return true;
        });
        ++moves.count;
        moves.frames += frames;
        moves.worst = std::max(moves.worst, frames);
    }
}

void BM_DeckWhileMoving(benchmark::State& state) {
    DeckFolderMaker maker;
    const fs::path folder = maker.Deck("Heavy", 0);
    DeckFolderMaker::Picture(folder / "card_0.png", 1000, 1000, 0, true);
    for (int i = 1; i < kPictures; ++i) fs::copy_file(folder / "card_0.png", folder / ("card_" + std::to_string(i) + ".png"));
    auto host = std::make_shared<OwnDeckStore>(maker.Root() / "host" / "decks", maker.Root() / "host" / "cache");
    std::string error;
    const OwnDeck deck = host->Add(folder, error).value();
    for (auto _ : state) {
        MultiPhoneHarness::Options options;
        options.deckDefinitionId = deck.DefinitionId();
        int made = 0;
        // The host and the mover hold the deck; the newcomer's cache is empty.
        options.decks = [&]() -> std::shared_ptr<const OwnDeckStore> {
            if (made++ < 2) return host;
            const fs::path root = maker.Root() / ("newcomer" + std::to_string(made));
            return std::make_shared<OwnDeckStore>(root / "decks", root / "cache");
        };
        MultiPhoneHarness room(options);
        PhoneScene& mover = room.Join("Mover", "Red");
        room.Settle();
        Moves quiet, during;
        for (int i = 0; i < 20; ++i) Move(room, mover, quiet);
        PhoneScene& newcomer = room.Join("Newcomer", "Green");
        room.RunUntil([&] { return newcomer.Transfer().GetState() == DeckTransfer::State::Receiving; });
        const double start = room.Time();
        const auto wallStart = std::chrono::steady_clock::now();
        // Until the last byte has come; then the phone checks and scales the deck on its own thread
        // (in wall time: the simulated frames run as fast as they can) while the moves go on.
        const std::uint64_t whole = deck.Manifest().size() + deck.TotalBytes();
        while (newcomer.Transfer().ReceivedBytes() < whole &&
               newcomer.Transfer().GetState() == DeckTransfer::State::Receiving)
            Move(room, mover, during);
        const double seconds = room.Time() - start;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const auto keepStart = std::chrono::steady_clock::now();
        Moves keeping;
        while (newcomer.Transfer().GetState() == DeckTransfer::State::Receiving) Move(room, mover, keeping);
        const double keepWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - keepStart).count();
        const double megabytes = double(newcomer.Transfer().ReceivedBytes()) / 1e6;
        state.counters["deck_MB"] = megabytes;
        state.counters["received"] = newcomer.Transfer().GetState() == DeckTransfer::State::Done;
        state.counters["deck_s"] = seconds;
        state.counters["deck_wall_s"] = wall;
        state.counters["MB_per_s"] = megabytes / seconds;
        state.counters["moves_during"] = during.count;
        state.counters["frames_per_move_during"] = during.frames / std::max(1, during.count);
        state.counters["worst_frames_during"] = during.worst;
        state.counters["keep_wall_s"] = keepWall;
        state.counters["worst_frames_keeping"] = keeping.worst;
        state.counters["frames_per_move_quiet"] = quiet.frames / std::max(1, quiet.count);
        state.counters["goal_frames"] = 1;
    }
}
BENCHMARK(BM_DeckWhileMoving)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
