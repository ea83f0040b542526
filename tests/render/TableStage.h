// A table on the host phone of a TableFixture, seen by that phone's camera on a 1600 x 800
// screen: a deck, a board, the host player's own hand, another player's hand and a row of cards,
// with the shuffle's picture swap in place. Tests place cards by host writes and step frames.
#pragma once

#include <vector>

#include "app/PhoneView.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScreenDensity.h"
#include "support/TableFixture.h"

namespace felt::test {

class TableStage {
  public:
    explicit TableStage(int cardCount = 12, int width = 1600, int height = 800, float dpi = ScreenDensity::kBaseDpi) {
        t.SetFullDeckSize(cardCount);
        view.FitScreen(width, height, dpi);
        deck = &t.SpawnOnHost<Deck>();
        board = &t.SpawnOnHost<Board>();
        own = &t.SpawnOnHost<Hand>(true);
        other = &t.SpawnOnHost<Hand>(false);
        own->color.Set("Red");
        other->color.Set("Blue");
        for (int i = 0; i < cardCount; ++i) {
            Card& card = t.SpawnOnHost<Card>();
            card.front_image_path.Set("Test/face" + std::to_string(i));
            card.back_image_path.Set("Test/back");
            cards.push_back(&card);
        }
        t.host.Manager().SetAllCards(cards);
    }

    std::vector<Card*> Cards(int from, int to) const { return {cards.begin() + from, cards.begin() + to}; }
    Camera& MainCamera() { return view.MainCamera(); }
    void Step(float dt = 1.0f / 60, int frames = 1) { t.StepBoth(dt, frames); }
    // Long enough for every glide and turn of these tests to end.
    void Settle() { Step(0.05f, 40); }

    TableFixture t;
    PhoneView view{t.host.GetScene()};
    Deck* deck = nullptr;
    Board* board = nullptr;
    Hand* own = nullptr;
    Hand* other = nullptr;
    std::vector<Card*> cards;
};

}  // namespace felt::test
