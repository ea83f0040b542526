#include "commands/ReachableMoves.h"

#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

namespace {
using Owner = Constants::Owner;
}  // namespace

bool ReachableMoves::HeldByAnother(const Card& card) const {
    const std::uint32_t holder = card.handDraggingIt.Get();
    // A holder who has left the table holds nothing, as the host's hold rule has it.
    return card.isBeeingDragged.Get() && holder != player_ && registry_.FindHand(holder) != nullptr;
}

std::optional<std::string> ReachableMoves::PickUp(const Card* card) const {
    if (card == nullptr) return "no such card";
    if (HeldByAnother(*card)) return "another player holds the card";
    if (card->IsOwnedBy(Owner::hand) && card->ownerId.Get() != player_) return "the card is in another hand";
    if (card->IsOwnedBy(Owner::deck)) {
        const Deck* deck = registry_.GetDeck();
        if (deck == nullptr || deck->TopCardId() != card->GetNetId()) return "only the top card of the deck can be taken";
    }
    return std::nullopt;
}

std::optional<std::string> ReachableMoves::ToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) const {
    if (auto refused = PickUp(registry_.FindCard(cardId))) return refused;
    const Hand* hand = registry_.FindHand(handId);
    if (hand == nullptr) return "no such player at the table";
    // Another player's hand is reached only through his name on the player board, which puts
    // the card first; the own hand takes it at any gap between its cards.
    if (handId != player_) {
        if (index != 0) return "a card given to another player goes first in his hand";
    } else if (index < 0 || index > hand->size.Get()) {
        return "no such place in the hand";
    }
    return std::nullopt;
}

std::optional<std::string> ReachableMoves::ToBoard(std::uint32_t cardId, std::uint32_t boardId) const {
    if (auto refused = PickUp(registry_.FindCard(cardId))) return refused;
    const Board* board = registry_.GetBoard();
    if (board == nullptr || board->GetNetId() != boardId) return "no such board";
    return std::nullopt;
}

std::optional<std::string> ReachableMoves::ToDeck(std::uint32_t cardId, std::uint32_t deckId) const {
    const Card* card = registry_.FindCard(cardId);
    if (auto refused = PickUp(card)) return refused;
    // Dragging the deck onto itself does nothing.
    if (card->IsOwnedBy(Owner::deck)) return "the card is in the deck already";
    const Deck* deck = registry_.GetDeck();
    if (deck == nullptr || deck->GetNetId() != deckId) return "no such deck";
    return std::nullopt;
}

std::optional<std::string> ReachableMoves::Flip(std::uint32_t cardId) const {
    const Card* card = registry_.FindCard(cardId);
    if (auto refused = PickUp(card)) return refused;
    // A tap on the deck opens its menu; it never turns one of its cards.
    if (card->IsOwnedBy(Owner::deck)) return "a card of the deck is not flipped alone";
    return std::nullopt;
}

}  // namespace felt
