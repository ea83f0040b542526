// The host's building of a game: one board, one deck and a card for every copy of the
// composition, prepared, then spawned in order, then gathered into a sorted deck that shows its
// backs. The same preparing and spawning re-creates the cards that leave with a player and drops
// them face down on the board, so that no card of the game is lost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/PendingObject.h"

namespace felt {

class CardMoves;
class DeckOperations;
class Scene;
class SceneManager;

class GameSetup {
  public:
    GameSetup(Scene& scene, CardMoves& moves, DeckOperations& deck, std::vector<PendingObject>& pending)
        : scene_(scene), moves_(moves), deck_(deck), pending_(pending) {}

    // The whole setup. A table that already has its deck or board is left alone: a second setup
    // would double every card.
    void InitGame();
    void InstantiateBoard();
    void InstantiateDeck(bool visible);
    // Every copy of every definition of the composition, numbered in composition order.
    void InstantiateAllCards();
    // One card of the composition's definition `cardDefinitionId`; nothing for an unknown id.
    void InstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex);
    void SpawnGameObjects();
    void InitGameObjects();
    // The pending cards, spawned and dropped face down at (5, 0) on the board at small angles.
    void SpawnMissingCards();

  private:
    SceneManager* Registry() const;
    // Spawns one pending object and makes the registry know a new board or deck.
    NetworkObject* Spawn(const PendingObject& pending);
    void RebuildCardArray();

    Scene& scene_;
    CardMoves& moves_;
    DeckOperations& deck_;
    std::vector<PendingObject>& pending_;
};

}  // namespace felt
