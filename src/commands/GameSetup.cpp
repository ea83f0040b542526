/*
 * Builds the table in two stages: objects are first queued as PendingObject entries, then spawned
 * in queue order and made known to the registry. The queue belongs to the caller and is held by
 * reference, so preparing and spawning can be separate calls. Placing the cards comes last,
 * because it works from the registry's deck or board and its card array, which the spawn step
 * fills.
 */
#include "commands/GameSetup.h"

#include "catalogue/DeckBuilder.h"
#include "commands/CardMoves.h"
#include "commands/DeckOperations.h"
#include "commands/TableRandom.h"
#include "commands/Turns.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {

namespace {
constexpr float kDropX = 5;
constexpr float kDropY = 0;
constexpr int kDropAngleMin = -10;
constexpr int kDropAngleEnd = 10;  // exclusive: angles -10 to 9
}  // namespace

SceneManager* GameSetup::Registry() const {
    return scene_.Get<SceneManager>();
}

void GameSetup::InitGame() {
    const World& world = scene_.GetWorld();
    if (Registry() == nullptr || !world.All<Deck>().empty() || !world.All<Board>().empty()) return;
    // Entries left by earlier single steps would otherwise be spawned too and double objects.
    pending_.clear();
    InstantiateBoard();
    InstantiateDeck(true);
    InstantiateAllCards();
    SpawnGameObjects();
    InitGameObjects();
}

void GameSetup::InstantiateBoard() {
    pending_.push_back(PendingObject::ForBoard());
}

void GameSetup::InstantiateDeck(bool visible) {
    pending_.push_back(PendingObject::ForDeck(visible));
}

void GameSetup::InstantiateAllCards() {
    SceneManager* registry = Registry();
    if (registry == nullptr || !registry->deckBuilder) return;
    const DeckDefinition& deck = registry->deckBuilder->deckDefinition;
    std::int32_t initialIndex = 0;
    // The index runs on across definitions: counts of 2 and 3 give the first definition 0 and 1,
    // the second 2, 3 and 4. If the two lists differ in length, the surplus of the longer one is
    // ignored.
    for (std::size_t i = 0; i < deck.cardDefinitions.size() && i < deck.cardsCount.size(); ++i)
        for (std::int32_t copy = 0; copy < deck.cardsCount[i]; ++copy)
            pending_.push_back(PendingObject::ForCard(deck.cardDefinitions[i], initialIndex++));
}

// The caller supplies the index, so a re-created card can take the sorted place of the one that
// left.
void GameSetup::InstantiateCard(const std::string& cardDefinitionId, std::int32_t initialIndex) {
    SceneManager* registry = Registry();
    if (registry == nullptr || !registry->deckBuilder) return;
    if (const CardDefinition* definition =
            registry->deckBuilder->deckDefinition.GetCardDefinition(cardDefinitionId))
        pending_.push_back(PendingObject::ForCard(*definition, initialIndex));
}

NetworkObject* GameSetup::Spawn(const PendingObject& pending) {
    NetworkObject* object = pending.Spawn(scene_.GetWorld());
    if (SceneManager* registry = Registry()) {
        // A dynamic_cast of a null object gives null, so a failed spawn registers nothing. Cards
        // are left to RebuildCardArray, once per batch.
        if (auto* board = dynamic_cast<Board*>(object)) registry->SetBoard(board);
        if (auto* deck = dynamic_cast<Deck*>(object)) registry->SetDeck(deck);
    }
    return object;
}

// Replaces the whole array from the world instead of appending, so it holds neither duplicates nor
// cards that are gone.
void GameSetup::RebuildCardArray() {
    if (SceneManager* registry = Registry()) registry->SetAllCards(scene_.GetWorld().All<Card>());
}

void GameSetup::SpawnGameObjects() {
    // Spawning can reach code that prepares more objects; those wait for the next spawn step.
    std::vector<PendingObject> pending;
    pending.swap(pending_);
    bool cards = false;
    for (const PendingObject& object : pending) {
        Spawn(object);
        cards = cards || object.IsCard();
    }
    if (cards) RebuildCardArray();
}

void GameSetup::InitGameObjects() {
    SceneManager* registry = Registry();
    Deck* deck = registry ? registry->GetDeck() : nullptr;
    if (deck == nullptr) return;
    // The order of this loop does not matter, since SortDeck then adds the cards again by index
    // and turns the deck to show its backs.
    for (Card* card : registry->AllCards()) moves_.AddCardToDeck(card->GetNetId(), deck->GetNetId());
    deck_.SortDeck();
}

void GameSetup::SpawnMissingCards() {
    std::vector<PendingObject> pending;
    pending.swap(pending_);
    // Ids are kept instead of pointers, and each card is looked up again once the registry has
    // been rebuilt.
    std::vector<NetId> spawned;
    for (const PendingObject& object : pending)
        if (object.IsCard())
            if (NetworkObject* card = Spawn(object)) spawned.push_back(card->GetNetId());
    RebuildCardArray();
    SceneManager* registry = Registry();
    Board* board = registry ? registry->GetBoard() : nullptr;
    if (board == nullptr) return;
    TableRandom& random = TableRandom::Of(scene_);
    for (NetId id : spawned) {
        Card* card = registry->FindCard(id);
        if (card == nullptr) continue;
        // The turn is set before the move because the board move treats the angle according to the
        // side the card shows.
        card->rotation.Set(Turns::PureVertical(Turns::kBack));
        const float angle = float(random.Range(kDropAngleMin, kDropAngleEnd));
        moves_.AddCardToBoard(id, board->GetNetId(), Vec3{kDropX, kDropY, angle});
    }
}

}  // namespace felt
