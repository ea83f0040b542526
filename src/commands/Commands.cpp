#include "commands/Commands.h"

#include "commands/CommandReceiver.h"
#include "commands/HistoryArguments.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/scene/Scene.h"
#include "table/Hand.h"

namespace felt {

namespace {
Writer Args() { return Writer{}; }
}  // namespace

std::optional<Commands> Commands::GetCommands(Scene& scene) {
    for (Hand* hand : scene.GetWorld().All<Hand>())
        if (hand->IsLocalPlayer()) return Commands(scene, hand->GetNetId());
    return std::nullopt;
}

void Commands::Send(CommandCode code, const Writer& args) {
    NetworkSession* session = scene_.Get<NetworkSession>();
    if (session != nullptr && session->IsActive()) {
        session->SendCommand(handId_, std::uint32_t(code), args);
        return;
    }
    // A phone without a session is a table of its own: it is its own host.
    const Hand* hand = scene_.GetWorld().Find<Hand>(handId_);
    CommandReceiver* receiver = scene_.Get<CommandReceiver>();
    if (hand == nullptr || !hand->IsServer() || receiver == nullptr) return;
    Reader reader(args.Data());
    receiver->HandleCommand(kHostConnection, handId_, code, reader);
}

void Commands::SendHistory(CommandCode code, std::uint32_t playerId, std::uint32_t cardId, std::uint32_t targetId) {
    Writer args;
    HistoryArguments{playerId, cardId, targetId}.Write(args, HistoryArguments::ArityOf(code));
    Send(code, args);
}

void Commands::CmdInitGame() { Send(CommandCode::CmdInitGame, Args()); }
void Commands::CmdInstantiateBoard() { Send(CommandCode::CmdInstantiateBoard, Args()); }

void Commands::CmdInstantiateDeck(bool visible) {
    Writer args;
    args.WriteBool(visible);
    Send(CommandCode::CmdInstantiateDeck, args);
}

void Commands::CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex) {
    Writer args;
    args.WriteString(cardDefinitionId);
    args.WritePackedInt32(initialIndex);
    Send(CommandCode::CmdInstantiateCard, args);
}

void Commands::CmdInstantiateAllCards() { Send(CommandCode::CmdInstantiateAllCards, Args()); }
void Commands::CmdSpawnGameObjects() { Send(CommandCode::CmdSpawnGameObjects, Args()); }
void Commands::CmdSpawnMissingCards() { Send(CommandCode::CmdSpawnMissingCards, Args()); }
void Commands::CmdInitGameObjects() { Send(CommandCode::CmdInitGameObjects, Args()); }

void Commands::CmdAddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) {
    Writer args;
    args.WritePackedUInt32(cardId);
    args.WritePackedUInt32(handId);
    args.WritePackedInt32(index);
    Send(CommandCode::CmdAddCardToHand, args);
}

void Commands::CmdAddCardToDeck(std::uint32_t cardId, std::uint32_t deckId) {
    Writer args;
    args.WritePackedUInt32(cardId);
    args.WritePackedUInt32(deckId);
    Send(CommandCode::CmdAddCardToDeck, args);
}

void Commands::CmdAddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr) {
    Writer args;
    args.WritePackedUInt32(cardId);
    args.WritePackedUInt32(boardId);
    args.WriteVec3(xyr);
    Send(CommandCode::CmdAddCardToBoard, args);
}

void Commands::CmdFlipCard(std::uint32_t cardId) {
    Writer args;
    args.WritePackedUInt32(cardId);
    Send(CommandCode::CmdFlipCard, args);
}

void Commands::CmdFlipDeck() { Send(CommandCode::CmdFlipDeck, Args()); }
void Commands::CmdShuffleDeck() { Send(CommandCode::CmdShuffleDeck, Args()); }
void Commands::CmdResetGame() { Send(CommandCode::CmdResetGame, Args()); }
void Commands::CmdSortDeck() { Send(CommandCode::CmdSortDeck, Args()); }

void Commands::CmdSetHandName(const std::string& name, std::uint32_t handId) {
    Writer args;
    if (!args.WriteString(name)) return;  // far beyond any name the host would keep
    args.WritePackedUInt32(handId);
    Send(CommandCode::CmdSetHandName, args);
}

void Commands::CmdSetHandColor(const std::string& color, std::uint32_t handId) {
    Writer args;
    if (!args.WriteString(color)) return;
    args.WritePackedUInt32(handId);
    Send(CommandCode::CmdSetHandColor, args);
}

void Commands::CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged) {
    Writer args;
    args.WritePackedUInt32(handId);
    args.WritePackedUInt32(cardId);
    args.WriteBool(isBeeingDragged);
    Send(CommandCode::CmdSetHandHoldingCard, args);
}

void Commands::CmdBoardToDeckHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdBoardToDeckHistory, p, c); }
void Commands::CmdBoardToOwnHandHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdBoardToOwnHandHistory, p, c); }
void Commands::CmdBoardToOtherHandHistory(std::uint32_t p, std::uint32_t c, std::uint32_t t) {
    SendHistory(CommandCode::CmdBoardToOtherHandHistory, p, c, t);
}
void Commands::CmdDeckToBoardHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdDeckToBoardHistory, p, c); }
void Commands::CmdDeckToOwnHandHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdDeckToOwnHandHistory, p, c); }
void Commands::CmdDeckToOtherHandHistory(std::uint32_t p, std::uint32_t c, std::uint32_t t) {
    SendHistory(CommandCode::CmdDeckToOtherHandHistory, p, c, t);
}
void Commands::CmdHandToDeckHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdHandToDeckHistory, p, c); }
void Commands::CmdHandToBoardHistory(std::uint32_t p, std::uint32_t c) { SendHistory(CommandCode::CmdHandToBoardHistory, p, c); }
void Commands::CmdHandToOtherHandHistory(std::uint32_t p, std::uint32_t c, std::uint32_t t) {
    SendHistory(CommandCode::CmdHandToOtherHandHistory, p, c, t);
}
void Commands::CmdFlipCardFromBoardHistory(std::uint32_t p, std::uint32_t c) {
    SendHistory(CommandCode::CmdFlipCardFromBoardHistory, p, c);
}
void Commands::CmdFlipDeckHistory(std::uint32_t p) { SendHistory(CommandCode::CmdFlipDeckHistory, p); }
void Commands::CmdShuffleDeckHistory(std::uint32_t p) { SendHistory(CommandCode::CmdShuffleDeckHistory, p); }
void Commands::CmdResetGameHistory(std::uint32_t p) { SendHistory(CommandCode::CmdResetGameHistory, p); }
void Commands::CmdJoinHistory(std::uint32_t p) { SendHistory(CommandCode::CmdJoinHistory, p); }
void Commands::CmdLeaveHistory(std::uint32_t p) { SendHistory(CommandCode::CmdLeaveHistory, p); }
void Commands::CmdDropCardsHistory(std::uint32_t p) { SendHistory(CommandCode::CmdDropCardsHistory, p); }

void Commands::CmdPlaySoundOnAllClient(std::int32_t soundType) {
    Writer args;
    args.WritePackedInt32(soundType);
    Send(CommandCode::CmdPlaySoundOnAllClient, args);
}

void Commands::CmdSetAllHandsOnSceneManager() { Send(CommandCode::CmdSetAllHandsOnSceneManager, Args()); }
void Commands::CmdSetAllCardsOnSceneManager() { Send(CommandCode::CmdSetAllCardsOnSceneManager, Args()); }

}  // namespace felt
