/*
 * Gives the local player's phone one method per command, bound to the id of its own hand. A method
 * packs its values into an argument struct, Send encodes them, and SendEncoded hands them to the
 * network session or, without an active one, straight to the CommandReceiver on this phone. Both
 * ways are one-way: no result comes back, and the outcome shows in the table's state and in
 * broadcasts. Card moves also offer an undo, while deck operations and sorts withdraw it. A
 * history entry about a card has to be sent before its move, in the same frame.
 */
#include "commands/Commands.h"

#include "commands/CommandArguments.h"
#include "commands/CommandReceiver.h"
#include "commands/HistoryArguments.h"
#include "commands/ToolArguments.h"
#include "commands/UndoOffer.h"
#include "platform/net/ArgumentWriter.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/scene/Scene.h"
#include "table/Hand.h"

namespace felt {

// Empty as long as no hand in the scene belongs to the local player, so callers must test the
// result. The returned object holds the hand's id, not a pointer, and SendEncoded looks the hand
// up anew.
std::optional<Commands> Commands::GetCommands(Scene& scene) {
    for (Hand* hand : scene.GetWorld().All<Hand>())
        if (hand->IsLocalPlayer()) return Commands(scene, hand->GetNetId());
    return std::nullopt;
}

// Takes the arguments by value so that they can be moved into the encoder. If encoding fails
// nothing is sent and the caller is not told. `followed` marks a message that waits for the next
// one.
template <typename Arguments>
void Commands::Send(CommandCode code, Arguments arguments, bool followed) {
    Writer args;
    // Only a text far beyond anything the host would keep fails to encode.
    if (ArgumentWriter::Encode(std::move(arguments), args)) SendEncoded(code, args, followed);
}

void Commands::SendEncoded(CommandCode code, const Writer& args, bool followed) {
    NetworkSession* session = scene_.Get<NetworkSession>();
    if (session != nullptr && session->IsActive()) {
        // The receiver judges the command by handId_, the hand it comes through; ids inside the
        // arguments are checked against that.
        session->SendCommand(handId_, std::uint32_t(code), args, followed);
        return;
    }
    // A phone without a session is a table of its own: it is its own host.
    const Hand* hand = scene_.GetWorld().Find<Hand>(handId_);
    CommandReceiver* receiver = scene_.Get<CommandReceiver>();
    // Without a session the command is silently dropped unless the hand still exists, has the
    // server role and a receiver is in the scene.
    if (hand == nullptr || !hand->IsServer() || receiver == nullptr) return;
    Reader reader(args.Data());
    // Runs the whole command before returning. The bytes take the same encode and decode path as
    // over the network, but kHostConnection makes Remote() false, so the checks meant for other
    // phones do not apply. `followed` has no effect here, as nothing is queued.
    receiver->HandleCommand(kHostConnection, handId_, code, reader);
}

// Every phone words an entry about a card before the move it tells of, from what it knows of the
// card then; the host tells the phones of a card that the move turns up ahead of the broadcasts of
// the frame that made the move. Entry and move must therefore reach the host in one frame: such an
// entry waits for the move's send (at the latest for the end of the frame) and leaves with it.
void Commands::SendHistory(CommandCode code, std::uint32_t playerId, std::uint32_t cardId, std::uint32_t targetId) {
    const int arity = HistoryArguments::ArityOf(code);
    // Two ids or more means that the entry names a card, so it waits for its move:
    // CmdHandToDeckHistory carries player and card and is held, while an entry with the player
    // alone goes out at once.
    Send(code, HistoryArguments{playerId, cardId, targetId, arity}, arity >= 2);
}

void Commands::CmdInitGame() { Send(CommandCode::CmdInitGame, NoArguments{}); }
void Commands::CmdInstantiateBoard() { Send(CommandCode::CmdInstantiateBoard, NoArguments{}); }

void Commands::CmdInstantiateDeck(bool visible) {
    Send(CommandCode::CmdInstantiateDeck, InstantiateDeckArguments{visible});
}

// Setup commands such as this one are refused by the host when they come from another phone.
void Commands::CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex) {
    Send(CommandCode::CmdInstantiateCard, InstantiateCardArguments{cardDefinitionId, initialIndex});
}

void Commands::CmdInstantiateAllCards() { Send(CommandCode::CmdInstantiateAllCards, NoArguments{}); }
void Commands::CmdSpawnGameObjects() { Send(CommandCode::CmdSpawnGameObjects, NoArguments{}); }
void Commands::CmdSpawnMissingCards() { Send(CommandCode::CmdSpawnMissingCards, NoArguments{}); }
void Commands::CmdInitGameObjects() { Send(CommandCode::CmdInitGameObjects, NoArguments{}); }

void Commands::CmdAddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) {
    Send(CommandCode::CmdAddCardToHand, AddCardToHandArguments{cardId, handId, index});
    // Made after sending, without knowing whether the host accepts the move. At a table without a
    // session the move has already been run or refused by now; with one it is still on its way.
    UndoOffer::Of(scene_).Offer(cardId);
}

void Commands::CmdAddCardToDeck(std::uint32_t cardId, std::uint32_t deckId) {
    Send(CommandCode::CmdAddCardToDeck, AddCardToDeckArguments{cardId, deckId});
    UndoOffer::Of(scene_).Offer(cardId);
}

void Commands::CmdAddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr) {
    Send(CommandCode::CmdAddCardToBoard, AddCardToBoardArguments{cardId, boardId, xyr});
    UndoOffer::Of(scene_).Offer(cardId);
}

void Commands::CmdFlipCard(std::uint32_t cardId) {
    Send(CommandCode::CmdFlipCard, FlipCardArguments{cardId});
    // A flip is a move like the others and replaces the offer made for the card before it.
    UndoOffer::Of(scene_).Offer(cardId);
}

// Deck operations cannot be taken back, and after one the move before it is no longer the last.
void Commands::CmdFlipDeck() {
    Send(CommandCode::CmdFlipDeck, NoArguments{});
    UndoOffer::Of(scene_).Withdraw();
}
void Commands::CmdShuffleDeck() {
    Send(CommandCode::CmdShuffleDeck, NoArguments{});
    UndoOffer::Of(scene_).Withdraw();
}
void Commands::CmdResetGame() {
    Send(CommandCode::CmdResetGame, NoArguments{});
    UndoOffer::Of(scene_).Withdraw();
}
void Commands::CmdSortDeck() {
    Send(CommandCode::CmdSortDeck, NoArguments{});
    UndoOffer::Of(scene_).Withdraw();
}

void Commands::CmdSetHandName(const std::string& name, std::uint32_t handId) {
    // The inner braces build the FreeText. The name may come out different on the table, since the
    // host cleans it and tells it apart from the other players' names.
    Send(CommandCode::CmdSetHandName, HandTextArguments{{name}, handId});
}

void Commands::CmdSetHandColor(const std::string& color, std::uint32_t handId) {
    // Must be one of PLAYER_COLOR; for another text the host picks a colour itself, so the hand's
    // field and not this argument says what was given.
    Send(CommandCode::CmdSetHandColor, HandTextArguments{{color}, handId});
}

void Commands::CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged) {
    // handId has to be the sender's own hand when another phone than the host's sends this.
    Send(CommandCode::CmdSetHandHoldingCard, HoldingCardArguments{handId, cardId, isBeeingDragged});
}

// In this family the parameters are passed on as player, card and, for moves to another's hand,
// target hand. Call the one that fits before the matching move command; afterwards the card would
// no longer lie in the pile that the entry names.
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
// These name the player alone. For flip, shuffle and reset the host tells the teller of the
// operation itself, under the same history code, when it runs it.
void Commands::CmdFlipDeckHistory(std::uint32_t p) { SendHistory(CommandCode::CmdFlipDeckHistory, p); }
void Commands::CmdShuffleDeckHistory(std::uint32_t p) { SendHistory(CommandCode::CmdShuffleDeckHistory, p); }
void Commands::CmdResetGameHistory(std::uint32_t p) { SendHistory(CommandCode::CmdResetGameHistory, p); }
// May be sent again when a phone meets its hand anew: the host relays the first join of a player
// and swallows repeats until it forgets him.
void Commands::CmdJoinHistory(std::uint32_t p) { SendHistory(CommandCode::CmdJoinHistory, p); }
void Commands::CmdLeaveHistory(std::uint32_t p) { SendHistory(CommandCode::CmdLeaveHistory, p); }
void Commands::CmdBackHistory(std::uint32_t p) { SendHistory(CommandCode::CmdBackHistory, p); }
void Commands::CmdDropCardsHistory(std::uint32_t p) { SendHistory(CommandCode::CmdDropCardsHistory, p); }

void Commands::CmdPlaySoundOnAllClient(std::int32_t soundType) {
    // The host does not play it directly but sends it on as RpcPlaySound with the same argument.
    Send(CommandCode::CmdPlaySoundOnAllClient, SoundArguments{soundType});
}

void Commands::CmdSetAllHandsOnSceneManager() { Send(CommandCode::CmdSetAllHandsOnSceneManager, NoArguments{}); }
void Commands::CmdSetAllCardsOnSceneManager() { Send(CommandCode::CmdSetAllCardsOnSceneManager, NoArguments{}); }

void Commands::CmdSortOwnHand() {
    Send(CommandCode::CmdSortOwnHand, NoArguments{});
    // A sort cannot be taken back, and the move before it is no longer the last.
    UndoOffer::Of(scene_).Withdraw();
}

void Commands::CmdSetScore(std::uint32_t handId, std::int32_t score) {
    Send(CommandCode::CmdSetScore, SetScoreArguments{handId, score});
}

void Commands::CmdScoreSettled(std::uint32_t handId) {
    Send(CommandCode::CmdScoreSettled, ScoreSettledArguments{handId});
}

void Commands::CmdResetScores() { Send(CommandCode::CmdResetScores, NoArguments{}); }

void Commands::CmdRollDice(std::int32_t count, std::int32_t sides) {
    Send(CommandCode::CmdRollDice, RollDiceArguments{count, sides});
}


void Commands::CmdUndoMove(std::uint32_t playerId, std::uint32_t cardId) {
    // The host refuses this unless playerId is the hand the command is sent through, so it has to
    // be the local player's own. The offer is not touched here.
    Send(CommandCode::CmdUndoMove, UndoArguments{playerId, cardId});
}

}  // namespace felt
