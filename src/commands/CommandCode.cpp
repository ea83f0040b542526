/*
 * Turns the numbers of commands and broadcasts into names for the log. Two tables hold the names
 * in the order of the enums in CommandCode.h, and one lookup serves both. Nothing but that order
 * ties a table to its enum, so a new entry goes at the end of both together.
 */
#include "commands/CommandCode.h"

#include <array>

namespace felt {

namespace {
// Position decides the name: CmdInitGame = 1 is entry 0 and CmdUndoMove = 45 is entry 44. A list
// longer than the stated size does not compile and a shorter one leaves empty names at the end,
// but two swapped entries would go unnoticed and mislabel log lines.
constexpr std::array<std::string_view, 45> kCommandNames{
    "CmdInitGame",
    "CmdInstantiateBoard",
    "CmdInstantiateDeck",
    "CmdInstantiateCard",
    "CmdInstantiateAllCards",
    "CmdSpawnGameObjects",
    "CmdSpawnMissingCards",
    "CmdInitGameObjects",
    "CmdAddCardToHand",
    "CmdAddCardToDeck",
    "CmdAddCardToBoard",
    "CmdFlipCard",
    "CmdFlipDeck",
    "CmdShuffleDeck",
    "CmdResetGame",
    "CmdSortDeck",
    "CmdSetHandName",
    "CmdSetHandColor",
    "CmdSetHandHoldingCard",
    "CmdBoardToDeckHistory",
    "CmdBoardToOwnHandHistory",
    "CmdBoardToOtherHandHistory",
    "CmdDeckToBoardHistory",
    "CmdDeckToOwnHandHistory",
    "CmdDeckToOtherHandHistory",
    "CmdHandToDeckHistory",
    "CmdHandToBoardHistory",
    "CmdHandToOtherHandHistory",
    "CmdFlipCardFromBoardHistory",
    "CmdFlipDeckHistory",
    "CmdShuffleDeckHistory",
    "CmdResetGameHistory",
    "CmdJoinHistory",
    "CmdLeaveHistory",
    "CmdDropCardsHistory",
    "CmdPlaySoundOnAllClient",
    "CmdSetAllHandsOnSceneManager",
    "CmdSetAllCardsOnSceneManager",
    "CmdBackHistory",
    "CmdSortOwnHand",
    "CmdSetScore",
    "CmdScoreSettled",
    "CmdResetScores",
    "CmdRollDice",
    "CmdUndoMove"};
constexpr std::array<std::string_view, 27> kBroadcastNames{
    "RpcPlayShuffleAnimation",
    "RpcBoardToDeckHistory",
    "RpcBoardToOwnHandHistory",
    "RpcBoardToOtherHandHistory",
    "RpcDeckToBoardHistory",
    "RpcDeckToOwnHandHistory",
    "RpcDeckToOtherHandHistory",
    "RpcHandToDeckHistory",
    "RpcHandToBoardHistory",
    "RpcHandToOtherHandHistory",
    "RpcFlipCardFromBoardHistory",
    "RpcFlipDeckHistory",
    "RpcShuffleDeckHistory",
    "RpcResetGameHistory",
    "RpcJoinHistory",
    "RpcLeaveHistory",
    "RpcDropCardsHistory",
    "RpcPlaySound",
    "RpcSetAllHandsOnSceneManager",
    "RpcSetAllCardsOnSceneManager",
    "RpcBackHistory",
    "RpcResumedHistory",
    "RpcScoreHistory",
    "RpcDiceRolled",
    "RpcTookBackHistory",
    "RpcUndoRefused",
    "RpcNowHostsHistory"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::uint32_t code) {
    // Codes count from 1, so 0 names nothing. Of the 27 broadcasts, code 27 reads entry 26 and
    // code 28 gives the empty name, which Refuse relies on to print an unknown command's bare
    // number.
    return code >= 1 && code <= N ? names[code - 1] : std::string_view{};
}
}  // namespace

std::string_view CommandName(CommandCode code) { return NameAt(kCommandNames, std::uint32_t(code)); }

std::string_view BroadcastName(BroadcastCode code) { return NameAt(kBroadcastNames, std::uint32_t(code)); }

}  // namespace felt
