#include "table/TableView.h"

#include "platform/net/World.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {

void TableView::CollectSprites(const World& world, std::vector<const SpriteRenderer*>& sprites) {
    for (const Board* board : world.All<Board>())
        for (const SpriteRenderer& tile : board->tiles) sprites.push_back(&tile);
    for (const Deck* deck : world.All<Deck>()) sprites.push_back(&deck->edge);
    for (const Card* card : world.All<Card>())
        for (const SpriteRenderer* sprite : {&card->shadow, &card->face, &card->back, &card->marker})
            sprites.push_back(sprite);
}

void TableView::CollectColliders(const World& world, std::vector<ColliderBody>& bodies) {
    for (const Board* board : world.All<Board>())
        bodies.push_back(
            {&board->transform, &board->collider, Board::kSortingOrder, kBoardTag, board->GetNetId()});
    for (const Deck* deck : world.All<Deck>()) {
        // The deck is drawn as its cards are.
        const Card* top = deck->GetTopCard();
        bodies.push_back({&deck->transform, &deck->collider, top ? top->face.sortingOrder : 0, kDeckTag,
                          deck->GetNetId()});
    }
    for (const Card* card : world.All<Card>())
        bodies.push_back(
            {&card->transform, &card->collider, card->face.sortingOrder, kCardTag, card->GetNetId()});
}

}  // namespace felt
