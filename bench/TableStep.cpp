// One frame's table step on a phone with a full game: 200 cards (60 on the board, 40 in the deck,
// the rest in 16 players' hands), the refresh and motion of every card and pile, no drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "app/PhoneView.h"
#include "catalogue/DeckBuilder.h"
#include "registry/SceneManager.h"
#include "support/TableFixture.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

// Of the 200 cards, 100 are left for the 16 hands: 100 / 16 gives 6 each, and the last hand takes
// the remaining 10.
constexpr int kCards = 200;
constexpr int kHands = 16;
constexpr int kOnBoard = 60;
constexpr int kInDeck = 40;
constexpr float kFrame = 1.0f / 60;

template <typename T>
T& Spawn(World& world, bool localPlayer = false) {
    NetworkIdentity identity;
    identity.isServer = identity.isClient = true;
    identity.isLocalPlayer = localPlayer;
    return *world.Find<T>(world.Spawn(T::kTemplateName, identity)->GetNetId());
}

class FullTable {
  public:
    FullTable() : view(phone.GetScene()) {
        // The first 50 of the 54 entries get four copies each, 50 x 4 = 200, which matches kCards;
        // the last four stay at zero.
        std::vector<std::int32_t> counts(54, 0);
        for (int i = 0; i < 50; ++i) counts[i] = 4;
        phone.Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", counts);
        view.FitScreen(1600, 800);
        World& world = phone.GetWorld();
        deck = &Spawn<Deck>(world);
        board = &Spawn<Board>(world);
        for (int h = 0; h < kHands; ++h) hands.push_back(&Spawn<Hand>(world, h == 0));
        for (int i = 0; i < kCards; ++i) {
            Card& card = Spawn<Card>(world);
            card.front_image_path.Set("Classic/" + std::to_string(1 + i % 13) + "_heart");
            card.back_image_path.Set("Classic/back");
            // The cards start on a grid of 12 columns and 5 rows, so card 13 lands at x = -6.5, y
            // = -1. After 60 cards the grid repeats and later cards share places with earlier
            // ones.
            card.position.Set({float(i % 12) * 1.5f - 8, float(i / 12 % 5) - 2, 0});
            card.rotation.Set(Quat::Euler(0, i % 3 == 0 ? 180.0f : 0.0f, float(i % 40) - 20));
            cards.push_back(&card);
        }
        phone.Manager().SetAllCards(cards);
        Deal();
        hands[0]->extended = true;
        // Two simulated seconds run here, before any timing starts, so the motion set off by
        // dealing is not charged to the measured loop.
        for (int f = 0; f < 120; ++f) Step();
    }

    void Step() {
        time += kFrame;
        phone.Step({kFrame, kFrame, time});
    }
    // Everything asks for its refresh, as after a reset of the game.
    void RequestAll() {
        deck->RequestUpdate();
        board->RequestUpdate();
        for (Hand* hand : hands) hand->RequestUpdate();
        for (Card* card : cards) card->RequestUpdate();
    }

    // Declared before the view, which is built from its scene; the pointers below lead into its
    // world.
    PhoneScene phone;
    PhoneView view;
    Deck* deck = nullptr;
    Board* board = nullptr;
    std::vector<Hand*> hands;
    std::vector<Card*> cards;
    double time = 0;

  private:
    // Cuts the card list in order: cards 0 to 59 go to the board, 60 to 99 to the deck, the rest
    // to the hands. The calls share one iterator, so their order decides who gets which cards.
    void Deal() {
        auto from = cards.begin();
        const auto take = [&](int n) {
            std::vector<Card*> part(from, from + n);
            from += n;
            return part;
        };
        test::TableFixture::LinkBoard(*board, take(kOnBoard));
        test::TableFixture::LinkDeck(*deck, take(kInDeck));
        const int perHand = (kCards - kOnBoard - kInDeck) / kHands;
        for (Hand* hand : hands)
            test::TableFixture::LinkHand(*hand, take(hand == hands.back() ? int(cards.end() - from) : perHand));
    }
};

void BM_TableStepAtRest(benchmark::State& state) {
    // Built outside the loop, so spawning and dealing are not measured, and each iteration steps
    // on from where the last one left the table.
    FullTable table;
    for (auto _ : state) table.Step();
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_TableStepAtRest)->Unit(benchmark::kMicrosecond);

// The worst frame: every card and pile does its refresh work (re-attachment, targets, shadow,
// chain walks) besides its motion.
void BM_TableStepEverythingRefreshing(benchmark::State& state) {
    FullTable table;
    for (auto _ : state) {
        // Asked again before each step, since one request is not assumed to last; the asking is
        // part of the measured time.
        table.RequestAll();
        table.Step();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_TableStepEverythingRefreshing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
