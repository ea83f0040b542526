/*
 * Gates each command body on OnHost, then passes the work to moves_, deck_ or setup_ and settles
 * what it means for undo. Moves and flips of a single card run through Undoable, which reads the
 * card's place first and reports the move afterwards. Flipping, shuffling and sorting the deck end
 * in DeckOperationDone, while a reset empties the undo record. That record is looked up by scene,
 * so the HostCommands of several players meet in the same one, and handId_ tells it whose move it
 * was.
 */
#include "commands/HostCommands.h"

#include <iostream>

#include "commands/Broadcasts.h"
#include "commands/CommandArguments.h"
#include "commands/HistoryArguments.h"
#include "commands/UndoRecord.h"

#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

// Members are built in the order the class declares them, not in the order of this list. moves_
// must stay declared before deck_, and both of them, with unSpawnedGameObjetcs, before setup_,
// because each is handed to a later one.
HostCommands::HostCommands(Scene& scene, NetId handId)
    : scene_(scene),
      handId_(handId),
      moves_(scene),
      deck_(scene, moves_),
      setup_(scene, moves_, deck_, unSpawnedGameObjetcs) {}

void HostCommands::Log(const std::string& line) const {
    // An unset std::function tests false; calling it would throw std::bad_function_call.
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

bool HostCommands::OnHost(std::string_view command) const {
    // Looked up anew for each command, since the hand can leave the world between two of them.
    const Hand* hand = scene_.GetWorld().Find<Hand>(handId_);
    if (hand == nullptr) return false;  // the player has left; nothing is sent through it any more
    if (hand->IsServer()) return true;
    Log("Command " + std::string(command) + " called on client.");
    return false;
}

void HostCommands::AddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) {
    // Capturing by reference holds only because Undoable runs the lambda before it returns; kept
    // for later, it would refer to dead parameters.
    if (OnHost("CmdAddCardToHand")) Undoable(cardId, [&] { moves_.AddCardToHand(cardId, handId, index); });
}

void HostCommands::AddCardToDeck(std::uint32_t cardId, std::uint32_t deckId) {
    if (OnHost("CmdAddCardToDeck")) Undoable(cardId, [&] { moves_.AddCardToDeck(cardId, deckId); });
}

void HostCommands::AddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr) {
    if (OnHost("CmdAddCardToBoard")) Undoable(cardId, [&] { moves_.AddCardToBoard(cardId, boardId, xyr); });
}

void HostCommands::CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged) {
    // Runs outside Undoable, so a change of who holds a card is not reported to the undo record as
    // a move.
    if (OnHost("CmdSetHandHoldingCard")) moves_.SetHandHoldingCard(handId, cardId, isBeeingDragged);
}

void HostCommands::CmdFlipCard(std::uint32_t cardId) {
    if (OnHost("CmdFlipCard")) Undoable(cardId, [&] { deck_.FlipCard(cardId); });
}

void HostCommands::CmdFlipDeck() {
    if (!OnHost("CmdFlipDeck")) return;
    deck_.FlipDeck();
    DeckOperationDone();
}

void HostCommands::CmdShuffleDeck() {
    if (!OnHost("CmdShuffleDeck")) return;
    // Asked for while the deck still has its old order; ShuffleDeck changes it next.
    SendRpcPlayShuffleAnimation();
    deck_.ShuffleDeck();
    DeckOperationDone();
}

void HostCommands::CmdSortDeck() {
    if (!OnHost("CmdSortDeck")) return;
    deck_.SortDeck();
    DeckOperationDone();
}

// Takes the same steps as CmdSortDeck; only the name in the refusal log differs.
void HostCommands::SortDeck() {
    if (!OnHost("SortDeck")) return;
    deck_.SortDeck();
    DeckOperationDone();
}

void HostCommands::CmdResetGame() {
    if (!OnHost("CmdResetGame")) return;
    deck_.ResetGame();
    // Clears the record for all players, not just for the one who asked, since the reset concerns
    // everyone's cards.
    UndoRecord::Of(scene_).ForgetAll();
}

void HostCommands::CmdInitGame() {
    if (OnHost("CmdInitGame")) setup_.InitGame();
}

void HostCommands::CmdInstantiateBoard() {
    if (OnHost("CmdInstantiateBoard")) setup_.InstantiateBoard();
}

void HostCommands::CmdInstantiateDeck(bool visible) {
    if (OnHost("CmdInstantiateDeck")) setup_.InstantiateDeck(visible);
}

void HostCommands::CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex) {
    if (OnHost("CmdInstantiateCard")) setup_.InstantiateCard(cardDefinitionId, initialIndex);
}

void HostCommands::CmdInstantiateAllCards() {
    if (OnHost("CmdInstantiateAllCards")) setup_.InstantiateAllCards();
}

void HostCommands::CmdSpawnGameObjects() {
    if (OnHost("CmdSpawnGameObjects")) setup_.SpawnGameObjects();
}

void HostCommands::CmdSpawnMissingCards() {
    if (OnHost("CmdSpawnMissingCards")) setup_.SpawnMissingCards();
}

void HostCommands::CmdInitGameObjects() {
    if (OnHost("CmdInitGameObjects")) setup_.InitGameObjects();
}

void HostCommands::Undoable(std::uint32_t cardId, const std::function<void()>& move) {
    UndoRecord& record = UndoRecord::Of(scene_);
    // Must be read before move() runs, as afterwards the card's old place can no longer be seen.
    // An empty result is passed on to Moved as it is.
    const std::optional<CardPlace> before = record.Before(cardId);
    move();
    record.Moved(handId_, cardId, before);
}

void HostCommands::DeckOperationDone() { UndoRecord::Of(scene_).DeckOperation(handId_); }

void HostCommands::CmdUndoMove(std::uint32_t cardId) {
    if (!OnHost("CmdUndoMove")) return;
    const UndoRecord::Outcome outcome = UndoRecord::Of(scene_).TakeBack(handId_, cardId);
    Broadcasts broadcasts(scene_, handId_);
    if (outcome == UndoRecord::Outcome::TakenBack) {
        // The closing 1 is the arity: the entry carries the player alone, and the two zeros only
        // fill the places of card and receiver.
        broadcasts.Send(BroadcastCode::RpcTookBackHistory, HistoryArguments{handId_, 0, 0, 1});
        return;
    }
    // A refusal is an ordinary turn of the game, told to the player alone (his phone picks it
    // out), not a fault for the host's log.
    broadcasts.Send(BroadcastCode::RpcUndoRefused, UndoArguments{handId_, cardId});
}

void HostCommands::SendRpcPlayShuffleAnimation() { Broadcasts(scene_, handId_).RpcPlayShuffleAnimation(); }

}  // namespace felt
