// What a table costs on the wire: bytes each of 15 clients receives for one move, one flip and
// one shuffle of 54 cards; bytes and time for a phone joining a 200-card table (whose cards all lie
// face down in the deck, so the newcomer is sent none of their identities: `faces_known` counts
// the cards whose identity it holds); and the time from
// a client's command until every phone has applied it, with state sent every frame against state
// sent every 100 ms. Phones run in one process over loopback TCP, 60 frames per simulated second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "commands/Commands.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;
using Clock = std::chrono::steady_clock;

MultiPhoneHarness::Options Deck(int copiesOfFirst50) {
    MultiPhoneHarness::Options options;
    if (copiesOfFirst50 > 0) {
        options.cardsCount.assign(54, 0);
        for (int i = 0; i < 50; ++i) options.cardsCount[i] = copiesOfFirst50;
    }
    return options;
}

std::unique_ptr<MultiPhoneHarness> Room(int clients, MultiPhoneHarness::Options options = {}) {
    auto room = std::make_unique<MultiPhoneHarness>(options);
    for (int i = 0; i < clients; ++i) room->Join("P" + std::to_string(i), "Blue");
    room->Settle(20000);
    return room;
}

double AverageClientBytes(MultiPhoneHarness& room, const std::vector<std::uint64_t>& before) {
    double total = 0;
    for (std::size_t i = 0; i < room.ClientCount(); ++i) total += double(room.Client(i).Session().BytesReceived() - before[i]);
    return total / double(room.ClientCount());
}

std::vector<std::uint64_t> ClientBytes(MultiPhoneHarness& room) {
    std::vector<std::uint64_t> bytes;
    for (std::size_t i = 0; i < room.ClientCount(); ++i) bytes.push_back(room.Client(i).Session().BytesReceived());
    return bytes;
}

// Bytes per client for one operation that `act` sends from client 0, undone by `undo` unmeasured.
template <typename Act, typename Undo>
void MeasureBytes(benchmark::State& state, MultiPhoneHarness& room, Act act, Undo undo) {
    double bytes = 0;
    for (auto _ : state) {
        const auto before = ClientBytes(room);
        act();
        room.Settle();
        bytes += AverageClientBytes(room, before);
        undo();
        room.Settle();
    }
    state.counters["bytes_per_client"] = bytes / double(state.iterations());
}

void BM_DeckToHandMove(benchmark::State& state) {
    auto room = Room(15);
    PhoneScene& phone = room->Client(0);
    Commands commands = *Commands::GetCommands(phone.GetScene());
    NetId card = 0;
    MeasureBytes(
        state, *room,
        [&] {
            card = phone.Manager().GetDeck()->GetTopCard()->GetNetId();
            commands.CmdAddCardToHand(card, commands.HandId(), 0);
        },
        [&] { commands.CmdAddCardToDeck(card, phone.Manager().GetDeck()->GetNetId()); });
}

void BM_FlipBoardCard(benchmark::State& state) {
    auto room = Room(15);
    PhoneScene& phone = room->Client(0);
    Commands commands = *Commands::GetCommands(phone.GetScene());
    const NetId card = phone.Manager().GetDeck()->GetTopCard()->GetNetId();
    commands.CmdAddCardToBoard(card, phone.Manager().GetBoard()->GetNetId(), {1, 1, 10});
    room->Settle();
    MeasureBytes(state, *room, [&] { commands.CmdFlipCard(card); }, [&] { commands.CmdFlipCard(card); });
}

void BM_Shuffle54(benchmark::State& state) {
    auto room = Room(15);
    Commands commands = *Commands::GetCommands(room->Client(0).GetScene());
    MeasureBytes(state, *room, [&] { commands.CmdShuffleDeck(); }, [] {});
}

void BM_JoinA200CardTable(benchmark::State& state) {
    auto room = Room(0, Deck(4));
    double bytes = 0, seconds = 0, known = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        PhoneScene& phone = room->Join("Late", "Red");
        room->Settle(20000);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        bytes += double(phone.Session().BytesReceived());
        for (const Card* card : phone.GetWorld().All<Card>()) known += card->IdentityKnown();
        phone.Session().Stop();
        room->Settle();
    }
    state.counters["bytes"] = bytes / double(state.iterations());
    state.counters["goal_bytes"] = 10 * 1024;
    state.counters["faces_known"] = known / double(state.iterations());
    state.counters["join_ms"] = 1000 * seconds / double(state.iterations());
    state.counters["goal_join_ms"] = 25;
}

// The host's state send after one move at a 200-card table of 16 players: every card is weighed
// for every phone, which may see some faces and not others.
void BM_HostFlushA200CardTable(benchmark::State& state) {
    auto room = Room(15, Deck(4));
    PhoneScene& host = room->Host();
    Commands commands = *Commands::GetCommands(host.GetScene());
    double seconds = 0;
    for (auto _ : state) {
        const NetId card = host.Manager().GetDeck()->GetTopCard()->GetNetId();
        commands.CmdAddCardToHand(card, commands.HandId(), 0);
        const auto start = Clock::now();
        host.Session().Flush();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        commands.CmdAddCardToDeck(card, host.Manager().GetDeck()->GetNetId());
        room->Settle();
    }
    state.counters["flush_us"] = 1e6 * seconds / double(state.iterations());
}

// Frames (and wall time) from a client's move until every phone shows the card in its hand.
struct Latency {
    double frames = 0;
    double seconds = 0;
};

Latency CommandToEveryPhone(MultiPhoneHarness& room, float sendInterval) {
    room.Host().Session().SetSendInterval(sendInterval);
    PhoneScene& phone = room.Client(0);
    Commands commands = *Commands::GetCommands(phone.GetScene());
    const NetId card = phone.Manager().GetDeck()->GetTopCard()->GetNetId();
    const NetId hand = commands.HandId();
    const auto start = Clock::now();
    int count = 0;
    commands.CmdAddCardToHand(card, hand, 0);
    room.RunUntil([&] {
        ++count;
        for (PhoneScene* p : room.AllPhones())
            if (p->GetWorld().Find<Card>(card)->ownerId.Get() != hand) return false;
        return true;
    });
    const Latency latency{double(count), std::chrono::duration<double>(Clock::now() - start).count()};
    commands.CmdAddCardToDeck(card, phone.Manager().GetDeck()->GetNetId());
    room.Settle();
    return latency;
}

// State sent every frame against state sent every 100 ms, in turn in one room.
void BM_CommandLatency(benchmark::State& state) {
    constexpr double kGoalFrames = 1, kGoalRatio = 6;
    auto room = Room(15);
    Latency everyFrame, interval;
    for (auto _ : state) {
        const Latency a = CommandToEveryPhone(*room, 0);
        const Latency b = CommandToEveryPhone(*room, 0.1f);
        everyFrame.frames += a.frames;
        everyFrame.seconds += a.seconds;
        interval.frames += b.frames;
        interval.seconds += b.seconds;
    }
    const double n = double(state.iterations());
    state.counters["frames"] = everyFrame.frames / n;
    state.counters["goal_frames"] = kGoalFrames;
    state.counters["simulated_ms"] = 1000 * MultiPhoneHarness::kFrameTime * everyFrame.frames / n;
    state.counters["wall_ms"] = 1000 * everyFrame.seconds / n;
    state.counters["frames_100ms"] = interval.frames / n;
    state.counters["ratio_to_100ms"] = interval.frames / everyFrame.frames;
    state.counters["goal_ratio"] = kGoalRatio;
}

BENCHMARK(BM_DeckToHandMove)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipBoardCard)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shuffle54)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinA200CardTable)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFlushA200CardTable)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLatency)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
