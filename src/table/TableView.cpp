/*
 * Fills the caller's lists with pointers into the live board, deck and card objects, for drawing
 * and for touch. The walks append without clearing, so the caller hands in empty lists each frame.
 * The deck's top card matters to both: it decides which resting cards are left out of the
 * pictures, and it lends its drawing order to the deck's collider.
 */
#include "table/TableView.h"

#include "platform/net/World.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {

void TableView::CollectSprites(const World& world, std::vector<const SpriteRenderer*>& sprites) {
    // The tile is taken by reference: a copy would leave the list pointing at a dead loop
    // variable.
    for (const Board* board : world.All<Board>())
        for (const SpriteRenderer& tile : board->tiles) sprites.push_back(&tile);
    const std::vector<Deck*> decks = world.All<Deck>();
    for (const Deck* deck : decks) {
        sprites.push_back(&deck->stackShadow);
        sprites.push_back(&deck->edge);
    }
    const Deck* deck = decks.empty() ? nullptr : decks.front();
    const Card* top = deck ? deck->GetTopCard() : nullptr;
    // A settled deck shows its top card alone (and its edge): the cards at rest beneath it lie
    // exactly under it.
    const bool stacked = deck != nullptr && !deck->isMoving && deck->shufflingTimer <= 0 && top != nullptr &&
                         top->AtRest();
    for (const Card* card : world.All<Card>()) {
        // With 52 cards at rest in the deck, 51 are skipped; one that is not yet at rest is still
        // drawn.
        if (stacked && card != top && card->AtRest() && card->IsOwnedBy(Constants::Owner::deck)) continue;
        for (const SpriteRenderer* sprite : {&card->shadow, &card->face, &card->back, &card->marker})
            sprites.push_back(sprite);
    }
}

void TableView::CollectDeckColliders(const World& world, std::vector<ColliderBody>& bodies) {
    for (const Deck* deck : world.All<Deck>()) {
        // The deck is drawn as its cards are.
        const Card* top = deck->GetTopCard();
        // An empty deck has no top card and takes order 0, so its collider is still listed.
        bodies.push_back({&deck->transform, &deck->collider, top ? top->face.sortingOrder : 0, kDeckTag,
                          deck->GetNetId()});
    }
}

void TableView::CollectColliders(const World& world, std::vector<ColliderBody>& bodies) {
    for (const Board* board : world.All<Board>())
        bodies.push_back(
            {&board->transform, &board->collider, Board::kSortingOrder, kBoardTag, board->GetNetId()});
    CollectDeckColliders(world, bodies);
    for (const Card* card : world.All<Card>())
        bodies.push_back(
            {&card->transform, &card->collider, card->face.sortingOrder, kCardTag, card->GetNetId()});
}

}  // namespace felt
