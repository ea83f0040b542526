#include "commands/Commands.h"

#include <iostream>

#include "platform/scene/Scene.h"
#include "session/SceneManager.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

Commands::Commands(Scene& scene, NetId handId)
    : scene_(scene),
      handId_(handId),
      moves_(scene),
      deck_(scene, moves_),
      setup_(scene, moves_, deck_, unSpawnedGameObjetcs) {}

void Commands::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

bool Commands::OnHost(std::string_view command) const {
    const Hand* hand = scene_.GetWorld().Find<Hand>(handId_);
    if (hand == nullptr) return false;  // the player has left; nothing is sent through it any more
    if (hand->IsServer()) return true;
    Log("Command " + std::string(command) + " called on client.");
    return false;
}

void Commands::AddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) {
    if (OnHost("CmdAddCardToHand")) moves_.AddCardToHand(cardId, handId, index);
}

void Commands::AddCardToDeck(std::uint32_t cardId, std::uint32_t deckId) {
    if (OnHost("CmdAddCardToDeck")) moves_.AddCardToDeck(cardId, deckId);
}

void Commands::AddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr) {
    if (OnHost("CmdAddCardToBoard")) moves_.AddCardToBoard(cardId, boardId, xyr);
}

void Commands::CmdSetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged) {
    if (OnHost("CmdSetHandHoldingCard")) moves_.SetHandHoldingCard(handId, cardId, isBeeingDragged);
}

void Commands::CmdFlipCard(std::uint32_t cardId) {
    if (OnHost("CmdFlipCard")) deck_.FlipCard(cardId);
}

void Commands::CmdFlipDeck() {
    if (OnHost("CmdFlipDeck")) deck_.FlipDeck();
}

void Commands::CmdShuffleDeck() {
    if (!OnHost("CmdShuffleDeck")) return;
    SendRpcPlayShuffleAnimation();
    deck_.ShuffleDeck();
}

void Commands::CmdSortDeck() {
    if (OnHost("CmdSortDeck")) deck_.SortDeck();
}

void Commands::SortDeck() {
    if (OnHost("SortDeck")) deck_.SortDeck();
}

void Commands::CmdResetGame() {
    if (OnHost("CmdResetGame")) deck_.ResetGame();
}

void Commands::CmdInitGame() {
    if (OnHost("CmdInitGame")) setup_.InitGame();
}

void Commands::CmdInstantiateBoard() {
    if (OnHost("CmdInstantiateBoard")) setup_.InstantiateBoard();
}

void Commands::CmdInstantiateDeck(bool visible) {
    if (OnHost("CmdInstantiateDeck")) setup_.InstantiateDeck(visible);
}

void Commands::CmdInstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex) {
    if (OnHost("CmdInstantiateCard")) setup_.InstantiateCard(cardDefinitionId, initialIndex);
}

void Commands::CmdInstantiateAllCards() {
    if (OnHost("CmdInstantiateAllCards")) setup_.InstantiateAllCards();
}

void Commands::CmdSpawnGameObjects() {
    if (OnHost("CmdSpawnGameObjects")) setup_.SpawnGameObjects();
}

void Commands::CmdSpawnMissingCards() {
    if (OnHost("CmdSpawnMissingCards")) setup_.SpawnMissingCards();
}

void Commands::CmdInitGameObjects() {
    if (OnHost("CmdInitGameObjects")) setup_.InitGameObjects();
}

void Commands::SendRpcPlayShuffleAnimation() {
    RpcPlayShuffleAnimation();
}

void Commands::RpcPlayShuffleAnimation() {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (Deck* deck = registry ? registry->GetDeck() : nullptr)
        deck->shufflingTimer = Constants::SHUFFLING_TIME;
}

}  // namespace felt
