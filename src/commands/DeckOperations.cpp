#include "commands/DeckOperations.h"

#include <utility>

#include "commands/CardMoves.h"
#include "commands/TableRandom.h"
#include "commands/Turns.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"

namespace felt {

SceneManager* DeckOperations::Registry() const {
    return scene_.Get<SceneManager>();
}

Deck* DeckOperations::HostDeck() const {
    SceneManager* registry = Registry();
    Deck* deck = registry ? registry->GetDeck() : nullptr;
    return deck && deck->IsServer() ? deck : nullptr;
}

void DeckOperations::FlipCard(std::uint32_t cardId) {
    SceneManager* registry = Registry();
    Card* card = registry ? registry->FindCard(cardId) : nullptr;
    if (card == nullptr || !card->IsServer()) return;
    Vec3 v{card->position.Get().x, card->position.Get().y, Turns::AboutZ(card->rotation.Get())};
    // Negated here for a card that shows its face, and by the board move for one that shows its
    // back: either way the stored angle changes sign, as a card's angle does when it is turned over.
    if (!card->IsFacingVerso()) v.z = -v.z;
    if (card->ownerType.Get() == Constants::ToString(Constants::Owner::board))
        moves_.AddCardToBoard(cardId, card->ownerId.Get(), v);
    const Vec3 turn = card->rotation.Get().EulerAngles();
    card->rotation.Set(Quat::Euler(turn.x, Turns::Other(turn.y), turn.z));
}

void DeckOperations::FlipDeck() {
    Deck* deck = HostDeck();
    if (deck == nullptr) return;
    deck->rotation.Set(Turns::PureVertical(Turns::Other(Turns::Vertical(deck->rotation.Get()))));
}

void DeckOperations::MoveToTop(Card& card, const Deck& deck) {
    card.handDraggingIt.Set(Constants::DEFAULT_UINT);
    moves_.AddCardToDeck(card.GetNetId(), deck.GetNetId());
}

void DeckOperations::ShuffleDeck() {
    Deck* deck = HostDeck();
    if (deck == nullptr) return;
    TableRandom& random = TableRandom::Of(scene_);
    const int n = deck->size.Get();
    // The shuffled run grows at the top end: the front of a deck that shows backs, else the back.
    const bool topIsFirst = Turns::Vertical(deck->rotation.Get()) == Turns::kBack;
    for (int i = 0; i < n; ++i) {
        const int r = topIsFirst ? random.Range(i, n) : random.Range(0, n - i);
        if (Card* card = deck->GetCard(r)) MoveToTop(*card, *deck);
    }
    // A card's own turn says which side it shows in the deck, so cards of one turn share a side.
    std::vector<Card*> unturned, turned;
    for (Card* card : Registry()->CardsOwnedBy(deck->GetNetId()))
        (Turns::Vertical(card->rotation.Get()) == Turns::kFace ? unturned : turned).push_back(card);
    DealIdentities(unturned);
    DealIdentities(turned);
}

void DeckOperations::DealIdentities(const std::vector<Card*>& cards) {
    TableRandom& random = TableRandom::Of(scene_);
    std::vector<CardIdentity> identities;
    identities.reserve(cards.size());
    for (const Card* card : cards) identities.push_back(card->GetCardIdentity());
    for (int i = int(identities.size()) - 1; i > 0; --i) std::swap(identities[i], identities[random.Range(0, i + 1)]);
    for (std::size_t k = 0; k < cards.size(); ++k) cards[k]->SetCardIdentity(identities[k]);
}

void DeckOperations::SortDeck() {
    Deck* deck = HostDeck();
    if (deck == nullptr) return;
    // Appending builds the order from card 0 only while the deck shows faces; a deck that shows
    // backs would collect the cards in reverse and leave the newcomers face up.
    if (Turns::Vertical(deck->rotation.Get()) != Turns::kFace) deck->rotation.Set(Quat::Identity());
    SceneManager& registry = *Registry();
    const std::vector<Card*> cards = registry.AllCards();
    for (std::int32_t i = 0; i < registry.FullDeckSize(); ++i) {
        for (Card* card : cards) {
            if (card->initialIndex.Get() != i) continue;
            card->rotation.Set(Quat::Identity());
            moves_.AddCardToDeck(card->GetNetId(), deck->GetNetId());
            break;
        }
    }
    deck->rotation.Set(Turns::PureVertical(Turns::kBack));
}

void DeckOperations::ResetGame() {
    Deck* deck = HostDeck();
    if (deck == nullptr) return;
    if (Turns::Vertical(deck->rotation.Get()) == Turns::kBack) deck->rotation.Set(Quat::Identity());
    const std::vector<Card*> cards = Registry()->AllCards();
    for (Card* card : cards) MoveToTop(*card, *deck);
    DealIdentities(cards);
    SortDeck();
}

}  // namespace felt
