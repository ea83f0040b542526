// What this phone draws and touches of the table in the current frame: the pictures of the board
// and of every card (but the deck's cards hidden under its top card while it is at rest), and the
// colliders of the board, the deck and the cards with their kind labels ("board", "deck", "card"),
// ids and drawing orders. Gathered afresh each frame from the World, so
// nothing here outlives the objects.
#pragma once

#include <vector>

#include "platform/scene/ColliderBody.h"
#include "platform/scene/SpriteRenderer.h"

namespace felt {

class World;

class TableView {
  public:
    static constexpr const char* kCardTag = "card";
    static constexpr const char* kBoardTag = "board";
    static constexpr const char* kDeckTag = "deck";

    static void CollectSprites(const World& world, std::vector<const SpriteRenderer*>& sprites);
    static void CollectColliders(const World& world, std::vector<ColliderBody>& bodies);
    // The deck's alone, for what reacts to the deck only.
    static void CollectDeckColliders(const World& world, std::vector<ColliderBody>& bodies);
};

}  // namespace felt
