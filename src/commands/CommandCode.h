// The numbers under which commands and broadcasts travel. Every phone runs the same program, so
// the numbering only has to be stable within a protocol version: new entries go at the end.
#pragma once

#include <cstdint>
#include <string_view>

namespace felt {

enum class CommandCode : std::uint32_t {
    CmdInitGame = 1,
    CmdInstantiateBoard,
    CmdInstantiateDeck,
    CmdInstantiateCard,
    CmdInstantiateAllCards,
    CmdSpawnGameObjects,
    CmdSpawnMissingCards,
    CmdInitGameObjects,
    CmdAddCardToHand,
    CmdAddCardToDeck,
    CmdAddCardToBoard,
    CmdFlipCard,
    CmdFlipDeck,
    CmdShuffleDeck,
    CmdResetGame,
    CmdSortDeck,
    CmdSetHandName,
    CmdSetHandColor,
    CmdSetHandHoldingCard,
    CmdBoardToDeckHistory,
    CmdBoardToOwnHandHistory,
    CmdBoardToOtherHandHistory,
    CmdDeckToBoardHistory,
    CmdDeckToOwnHandHistory,
    CmdDeckToOtherHandHistory,
    CmdHandToDeckHistory,
    CmdHandToBoardHistory,
    CmdHandToOtherHandHistory,
    CmdFlipCardFromBoardHistory,
    CmdFlipDeckHistory,
    CmdShuffleDeckHistory,
    CmdResetGameHistory,
    CmdJoinHistory,
    CmdLeaveHistory,
    CmdDropCardsHistory,
    CmdPlaySoundOnAllClient,
    CmdSetAllHandsOnSceneManager,
    CmdSetAllCardsOnSceneManager,
    CmdBackHistory,
    CmdSortOwnHand,
    CmdSetScore,
    CmdScoreSettled,
    CmdResetScores,
    CmdRollDice,
    CmdUndoMove,
};

enum class BroadcastCode : std::uint32_t {
    RpcPlayShuffleAnimation = 1,
    RpcBoardToDeckHistory,
    RpcBoardToOwnHandHistory,
    RpcBoardToOtherHandHistory,
    RpcDeckToBoardHistory,
    RpcDeckToOwnHandHistory,
    RpcDeckToOtherHandHistory,
    RpcHandToDeckHistory,
    RpcHandToBoardHistory,
    RpcHandToOtherHandHistory,
    RpcFlipCardFromBoardHistory,
    RpcFlipDeckHistory,
    RpcShuffleDeckHistory,
    RpcResetGameHistory,
    RpcJoinHistory,
    RpcLeaveHistory,
    RpcDropCardsHistory,
    RpcPlaySound,
    RpcSetAllHandsOnSceneManager,
    RpcSetAllCardsOnSceneManager,
    RpcBackHistory,
    RpcResumedHistory,  // to one phone coming back to a resumed room; its player is the host's
    RpcScoreHistory,
    RpcDiceRolled,
    RpcTookBackHistory,
    RpcUndoRefused,
    RpcNowHostsHistory,  // to one phone coming back to a room handed over; its player is the new host's
};

// The name of a command or broadcast, for the log; empty for a number that names none.
std::string_view CommandName(CommandCode code);
std::string_view BroadcastName(BroadcastCode code);

}  // namespace felt
