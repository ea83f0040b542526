// The host-side bodies of one player's commands. Commands carries a request over the network and
// CommandReceiver, on the host, checks it and runs its body here; this class forwards to the
// classes that do the work (card moves, deck operations, game setup). A body that runs on a phone
// that is not the host only logs that it was called there.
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

class HostCommands {
  public:
    using LogSink = std::function<void(const std::string&)>;

    // The HostCommands of the player whose hand has id `handId`, on the phone of `scene`.
    HostCommands(Scene& scene, NetId handId);
    HostCommands(const HostCommands&) = delete;
    HostCommands& operator=(const HostCommands&) = delete;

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
    // Takes back this player's last move when it moved `cardId` and is still safe to take back;
    // the history tells of it, or his phone hears that it was refused.
    void CmdUndoMove(std::uint32_t cardId);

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

  private:
    // Whether this phone may run the body of `command`; logs the refusal when it may not.
    bool OnHost(std::string_view command) const;
    // Every phone, the host's own at once, starts the deck's shuffle animation.
    void SendRpcPlayShuffleAnimation();
    void Log(const std::string& line) const;
    // Runs a move of this player's that he may take back, and remembers it.
    void Undoable(std::uint32_t cardId, const std::function<void()>& move);
    void DeckOperationDone();

    Scene& scene_;
    NetId handId_;
    CardMoves moves_;
    DeckOperations deck_;
    GameSetup setup_;
};

}  // namespace felt
