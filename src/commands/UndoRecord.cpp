/*
 * Takes a player's last card move back on the host. A caller fetches the card's place with Before,
 * makes the move, then hands that place to Moved, which stores both ends of it under the player.
 * TakeBack looks the entry up, lets Check compare the card with the stored end of the move, and
 * has PutBack and LinkAt restore owner, place, turn and chain position.
 */
#include "commands/UndoRecord.h"

#include <algorithm>
#include <cmath>

#include "commands/ChainLinks.h"
#include "commands/PileFields.h"
#include "commands/Turns.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

namespace {
// A card whose centre lies nearer than a card's length lies partly on the other.
constexpr float kCardLength = Constants::CARD_WIDTH * 1.4f;

// The id counts only for hands; the deck and the board are found by type alone. None when the type
// is another one or the pile is not there.
std::optional<PileFields> FieldsOf(TableContext& registry, const std::string& type, std::uint32_t id) {
    if (Deck* deck = type == "deck" ? registry.GetDeck() : nullptr) return PileFields::Of(*deck);
    if (Board* board = type == "board" ? registry.GetBoard() : nullptr) return PileFields::Of(*board);
    if (Hand* hand = type == "hand" ? registry.FindHand(id) : nullptr) return PileFields::Of(*hand);
    return std::nullopt;
}
}  // namespace

UndoRecord& UndoRecord::Of(Scene& scene) {
    if (UndoRecord* record = scene.Get<UndoRecord>()) return *record;
    return scene.Emplace<UndoRecord>(scene);
}

TableContext* UndoRecord::Registry() const {
    return scene_.Get<SceneManager>();
}

std::optional<CardPlace> UndoRecord::Before(std::uint32_t cardId) const {
    TableContext* registry = Registry();
    const Card* card = registry ? registry->FindCard(cardId) : nullptr;
    if (card == nullptr) return std::nullopt;
    return CardPlace::Of(*card, *registry);
}

void UndoRecord::Moved(NetId player, std::uint32_t cardId, const std::optional<CardPlace>& before) {
    TableContext* registry = Registry();
    const Card* card = registry ? registry->FindCard(cardId) : nullptr;
    if (card == nullptr || !before) return;
    const CardPlace after = CardPlace::Of(*card, *registry);
    // Both places are compared whole, so callers may report each attempt without knowing whether
    // it succeeded.
    if (after == *before) return;  // the move was refused or changed nothing
    // Whoever moved the card last, nobody else's move of it can be taken back any more.
    std::erase_if(last_, [&](const auto& entry) { return entry.second.cardId == cardId; });
    last_[player] = Move{cardId, *before, after};
}

void UndoRecord::DeckOperation(NetId player) {
    // The player's own entry goes first, even when there is no registry to judge the others by.
    last_.erase(player);
    TableContext* registry = Registry();
    if (registry == nullptr) return;
    // Other players keep their entries for cards now in a hand or on the board; a card that no
    // longer exists loses its entry.
    std::erase_if(last_, [&](const auto& entry) {
        const Card* card = registry->FindCard(entry.second.cardId);
        return card == nullptr || card->IsOwnedBy(Constants::Owner::deck);
    });
}

// The pointer leads into the map: it is good only until that entry is erased, and a later move by
// the player overwrites what it shows.
const UndoRecord::Move* UndoRecord::LastOf(NetId player) const {
    const auto found = last_.find(player);
    return found == last_.end() ? nullptr : &found->second;
}

UndoRecord::Outcome UndoRecord::TakeBack(NetId player, std::uint32_t cardId) {
    const auto found = last_.find(player);
    if (found == last_.end() || found->second.cardId != cardId) return Outcome::NoSuchMove;
    TableContext* registry = Registry();
    Card* card = registry ? registry->FindCard(cardId) : nullptr;
    // A card that cannot be found counts as moved, so its entry is dropped below.
    const Outcome outcome = card ? Check(found->second, *card) : Outcome::MovedSince;
    // A card held or covered may be taken back once it is free; one that moved never again.
    if (outcome == Outcome::MovedSince) last_.erase(found);
    if (outcome != Outcome::TakenBack) return outcome;
    // Copied out first, because erasing the entry destroys the Move that holds it.
    const CardPlace before = found->second.before;
    last_.erase(found);
    PutBack(*card, before);
    return outcome;
}

// The lasting obstacles are tested before the passing ones: a card that has moved and is also
// being held gives MovedSince, which spends the record, and not Held, which would keep it.
UndoRecord::Outcome UndoRecord::Check(const Move& move, Card& card) const {
    // TakeBack has already found the card through the registry, so it is not null here.
    TableContext& registry = *Registry();
    if (!card.IsServer()) return Outcome::MovedSince;
    if (!CardPlace::Of(card, registry).SameSpot(move.after)) return Outcome::MovedSince;
    // The pile the card came from must still be there to take it.
    if (!FieldsOf(registry, move.before.ownerType, move.before.ownerId)) return Outcome::MovedSince;
    if (card.isBeeingDragged.Get()) return Outcome::Held;
    if (IsCovered(card)) return Outcome::Covered;
    return Outcome::TakenBack;
}

bool UndoRecord::IsCovered(const Card& card) const {
    TableContext& registry = *Registry();
    if (card.IsOwnedBy(Constants::Owner::deck)) {
        const Deck* deck = registry.GetDeck();
        // With no deck to ask, the card counts as covered, which refuses the undo but keeps the
        // record.
        if (deck == nullptr) return true;
        // Which end of the chain is the top depends on the deck's turn: the first card at 180, the
        // last card otherwise. Only that top card is free.
        const bool topIsFirst = Turns::Vertical(deck->rotation.Get()) == Turns::kBack;
        return (topIsFirst ? deck->firstCardId.Get() : deck->lastCardId.Get()) != card.GetNetId();
    }
    if (!card.IsOwnedBy(Constants::Owner::board)) return false;
    const Board* board = registry.GetBoard();
    if (board == nullptr) return false;
    // Newer board cards come first in the chain: those before this one were put down after it.
    const int position = board->GetIndexOf(card.GetNetId());
    for (int k = 0; k < position; ++k) {
        const Card* above = board->GetCard(k);
        if (above == nullptr) break;
        const Vec3 a = above->position.Get(), b = card.position.Get();
        // Only the distance between centres in x and y counts, not the real overlap: a newer card
        // one card width away covers this one, one at 1.5 widths does not.
        if (std::hypot(a.x - b.x, a.y - b.y) < kCardLength) return true;
    }
    return false;
}

void UndoRecord::PutBack(Card& card, const CardPlace& before) const {
    TableContext& registry = *Registry();
    const ChainLinks links(registry);
    // The neighbours and the present pile are read before the owner fields change: from then on
    // the card names its old pile, and the pile it is leaving could not be looked up from it.
    const ChainLinks::Neighbours around = links.NeighboursOf(card);
    std::optional<PileFields> now = FieldsOf(registry, card.ownerType.Get(), card.ownerId.Get());
    const std::optional<PileFields> target = FieldsOf(registry, before.ownerType, before.ownerId);
    // Leaves before anything is written, so a missing pile cannot leave the card half moved.
    if (!target) return;
    // For example, a card that lay at 0 in the deck goes back at 180 if the deck has been turned
    // over since.
    Quat rotation = before.rotation;
    // A card's own turn in the deck is relative to the deck's: one turned over since keeps the
    // side the card showed by turning the card too.
    if (const Deck* deck = registry.GetDeck();
        before.ownerType == "deck" && deck && deck->rotation.Get() != before.deckRotation)
        rotation = Turns::PureVertical(Turns::Other(Turns::Vertical(before.rotation)));
    card.ownerType.Set(before.ownerType);
    card.ownerId.Set(before.ownerId);
    card.position.Set(before.position);
    card.rotation.Set(rotation);
    card.isBeeingDragged.Set(false);
    links.Unlink(card, around, now ? &*now : nullptr);
    target->size.Set(target->size.Get() + 1);
    LinkAt(card, *target, before);
}

// Expects the card to be unlinked already and its owner fields to name the pile, as PutBack leaves
// them. The neighbours are tried before the index because they still mark the right place when
// other cards have come or gone.
void UndoRecord::LinkAt(Card& card, PileFields pile, const CardPlace& before) const {
    TableContext& registry = *Registry();
    const ChainLinks links(registry);
    // The card itself already carries this pile's owner, so it has to be ruled out by address or
    // it could be linked to itself.
    const auto inPile = [&](const Card* other) {
        return other != nullptr && other != &card && other->ownerType.Get() == before.ownerType &&
               other->ownerId.Get() == before.ownerId;
    };
    // The deck also keeps its last card's id, so joining the end of its chain goes through
    // PutLast; elsewhere PutAfter is enough.
    const auto putBehind = [&](Card& previous) {
        if (pile.IsDeck() && !previous.hasNextCardId.Get()) return links.PutLast(card, previous, pile);
        links.PutAfter(card, previous);
    };
    // Behind its old previous card, else before its old next one, else at its old index.
    if (Card* prev = before.hasPrev ? registry.FindCard(before.prevId) : nullptr; inPile(prev))
        return putBehind(*prev);
    // The old next card may have a new card before it by now. If A, card, C has become D, C, the
    // card goes behind D and so still directly before C.
    if (Card* next = before.hasNext ? registry.FindCard(before.nextId) : nullptr; inPile(next)) {
        if (!next->hasPrevCardId.Get()) return links.PutFirst(card, pile);
        if (Card* prev = registry.FindCard(next->prevCardId.Get())) return putBehind(*prev);
    }
    // The search is for an id that stands for no card, and its result is used as the chain's
    // length.
    const int length = pile.pile.GetIndexOf(kNoNetId);
    if (before.index <= 0 || !pile.hasFirstCardId.Get()) return links.PutFirst(card, pile);
    // The old index is cut to the present length: index 5 in a pile of 3 gives min(5, 3) - 1 = 2,
    // so the card goes behind the last one.
    Card* prev = pile.pile.GetCard(std::min(before.index, length) - 1);
    if (prev == nullptr) return links.PutFirst(card, pile);
    putBehind(*prev);
}

}  // namespace felt
