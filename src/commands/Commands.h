// The command channel of one player: the requests a phone sends to change the shared table,
// each carried through the Commands of the sender's own player object (its Hand) to the host,
// where CommandReceiver checks and runs it. A command of the host's own player runs before the
// sending call returns; the others run on the host in the order they were sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commands/CommandCode.h"
#include "platform/math/Vec3.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Scene;
class Writer;

class Commands {
public:
    Commands(Scene& scene, NetId handId) : scene_(scene), handId_(handId) {}

    // The Commands of this phone's own player; none before its hand exists.
    static std::optional<Commands> GetCommands(Scene& scene);
    NetId HandId() const { return handId_; }

    void CmdInitGame();
    void CmdInstantiateBoard();
    void CmdInstantiateDeck(bool visible);
    void CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex);
    void CmdInstantiateAllCards();
    void CmdSpawnGameObjects();
    void CmdSpawnMissingCards();
    void CmdInitGameObjects();
    void CmdAddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index);
    void CmdAddCardToDeck(std::uint32_t cardId, std::uint32_t deckId);
    void CmdAddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr);
    void CmdFlipCard(std::uint32_t cardId);
    void CmdFlipDeck();
    void CmdShuffleDeck();
    void CmdResetGame();
    void CmdSortDeck();
    void CmdSetHandName(const std::string& name, std::uint32_t handId);
    void CmdSetHandColor(const std::string& color, std::uint32_t handId);
    void CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged);
    void CmdBoardToDeckHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdBoardToOwnHandHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdBoardToOtherHandHistory(std::uint32_t playerId, std::uint32_t cardId, std::uint32_t targetId);
    void CmdDeckToBoardHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdDeckToOwnHandHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdDeckToOtherHandHistory(std::uint32_t playerId, std::uint32_t cardId, std::uint32_t targetId);
    void CmdHandToDeckHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdHandToBoardHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdHandToOtherHandHistory(std::uint32_t playerId, std::uint32_t cardId, std::uint32_t targetId);
    void CmdFlipCardFromBoardHistory(std::uint32_t playerId, std::uint32_t cardId);
    void CmdFlipDeckHistory(std::uint32_t playerId);
    void CmdShuffleDeckHistory(std::uint32_t playerId);
    void CmdResetGameHistory(std::uint32_t playerId);
    void CmdJoinHistory(std::uint32_t playerId);
    void CmdLeaveHistory(std::uint32_t playerId);
    void CmdBackHistory(std::uint32_t playerId);
    void CmdDropCardsHistory(std::uint32_t playerId);
    void CmdPlaySoundOnAllClient(std::int32_t soundType);
    void CmdSetAllHandsOnSceneManager();
    void CmdSetAllCardsOnSceneManager();
    // The table tools (TableTools): the own hand's sort, the score sheet and the dice.
    void CmdSortOwnHand();
    void CmdSetScore(std::uint32_t handId, std::int32_t score);
    void CmdScoreSettled(std::uint32_t handId);
    void CmdResetScores();
    void CmdRollDice(std::int32_t count, std::int32_t sides);
    // Asks the host to take back the player's last move, which moved `cardId`.
    void CmdUndoMove(std::uint32_t playerId, std::uint32_t cardId);

private:
    // Encodes the arguments through their one definition (CommandArguments) and sends them;
    // `followed`: see NetworkSession::SendCommand.
    template <typename Arguments>
    void Send(CommandCode code, Arguments arguments, bool followed = false);
    void SendEncoded(CommandCode code, const Writer& args, bool followed);
    // The history commands: the acting player, then the card and the receiving hand where they apply.
    // One about a card leaves together with the move that follows it (see the definition).
    void SendHistory(CommandCode code, std::uint32_t playerId, std::uint32_t cardId = 0, std::uint32_t targetId = 0);

    Scene& scene_;
    NetId handId_;
};

}  // namespace felt
