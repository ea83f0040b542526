// The command object of one player: every change of the shared table that a player asks for
// goes through the Commands of that player's own hand, and its body runs on the host. This class
// holds the host-side bodies and forwards them to the classes that do the work (card moves, deck
// operations, game setup); carrying the commands over the network is added beside them. A body
// that runs on a phone that is not the host only logs that it was called there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/CardMoves.h"
#include "commands/DeckOperations.h"
#include "commands/GameSetup.h"
#include "commands/PendingObject.h"
#include "platform/math/Vec3.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Scene;

class Commands {
  public:
    using LogSink = std::function<void(const std::string&)>;

    // The Commands of the player whose hand has id `handId`, on the phone of `scene`.
    Commands(Scene& scene, NetId handId);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    NetId HandId() const { return handId_; }

    // Objects the host has prepared and not yet spawned, in the order they were prepared.
    std::vector<PendingObject> unSpawnedGameObjetcs;
    // Where the refusals go; standard error when unset.
    LogSink log;

    // Card moves.
    void AddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index);
    void AddCardToDeck(std::uint32_t cardId, std::uint32_t deckId);
    void AddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr);
    void CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged);

    // Deck operations.
    void CmdFlipCard(std::uint32_t cardId);
    void CmdFlipDeck();
    void CmdShuffleDeck();
    void CmdSortDeck();
    void SortDeck();
    void CmdResetGame();

    // Game setup.
    void CmdInitGame();
    void CmdInstantiateBoard();
    void CmdInstantiateDeck(bool visible);
    void CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex);
    void CmdInstantiateAllCards();
    void CmdSpawnGameObjects();
    void CmdSpawnMissingCards();
    void CmdInitGameObjects();

    // Runs on every phone: starts the deck's shuffle animation.
    void RpcPlayShuffleAnimation();

  private:
    // Whether this phone may run the body of `command`; logs the refusal when it may not.
    bool OnHost(std::string_view command) const;
    // Where the shuffle animation is sent to every phone. Until broadcasts are carried over the
    // network it plays on this phone only.
    void SendRpcPlayShuffleAnimation();
    void Log(const std::string& line) const;

    Scene& scene_;
    NetId handId_;
    CardMoves moves_;
    DeckOperations deck_;
    GameSetup setup_;
};

}  // namespace felt
