#include "commands/CardMoves.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr std::string_view kHand = "hand";
constexpr std::string_view kDeck = "deck";
constexpr std::string_view kBoard = "board";

// The number of cards in the pile's chain: the walk's length for an id no card carries.
int ChainLength(const Pile& pile) {
    return pile.GetIndexOf(kNoNetId);
}

// A place within the board and an angle within one turn: a card dropped far away, or turned a
// billion degrees, would otherwise be lost from view or lose its angle's precision on every phone.
Vec3 OnTheBoard(Vec3 xyr) {
    const Vec2 half = Board::kSize * 0.5f;
    return {std::clamp(xyr.x, -half.x, half.x), std::clamp(xyr.y, -half.y, half.y), std::fmod(xyr.z, 360.0f)};
}
}  // namespace

SceneManager* CardMoves::Registry() const {
    return scene_.Get<SceneManager>();
}

bool CardMoves::CommonStart(std::uint32_t cardId, MoveStart& start) const {
    SceneManager* registry = Registry();
    Card* card = registry ? registry->FindCard(cardId) : nullptr;
    if (card == nullptr || !card->IsServer()) return false;
    start.card = card;
    start.around = ChainLinks(*registry).NeighboursOf(*card);
    start.oldOwnerType = card->ownerType.Get();
    start.oldOwnerId = card->ownerId.Get();
    start.fromDeck = start.oldOwnerType == kDeck;
    return true;
}

std::optional<PileFields> CardMoves::OldPile(const MoveStart& start) const {
    SceneManager& registry = *Registry();
    const std::string& type = start.oldOwnerType;
    if (Deck* deck = type == kDeck ? registry.GetDeck() : nullptr) return PileFields::Of(*deck);
    if (Board* board = type == kBoard ? registry.GetBoard() : nullptr) return PileFields::Of(*board);
    if (Hand* hand = type == kHand ? registry.FindHand(start.oldOwnerId) : nullptr)
        return PileFields::Of(*hand);
    return std::nullopt;
}

void CardMoves::UnlinkFromOldPile(const MoveStart& start) const {
    std::optional<PileFields> old = OldPile(start);
    ChainLinks(*Registry()).Unlink(*start.card, start.around, old ? &*old : nullptr);
}

void CardMoves::ConvertFacing(Card& card, const Deck& deck) {
    const float own = Turns::Vertical(card.rotation.Get());
    const float d = Turns::Vertical(deck.rotation.Get());
    card.rotation.Set(Turns::PureVertical(own == Turns::kFace ? d : std::fmod(d + 180.0f, 360.0f)));
}

int CardMoves::AdjustedGap(const MoveStart& start, const Hand& hand, std::int32_t index) {
    if (start.oldOwnerType == kHand && start.oldOwnerId == hand.GetNetId()) {
        // Taking the card out first closes its gap, so the gaps behind it move one to the left.
        // The card's own gap counts as behind it: dropping a card on its left neighbour swaps them.
        const int position = hand.GetIndexOf(start.card->GetNetId());
        if (position <= index) --index;
    }
    return index;
}

void CardMoves::LinkIntoHand(Card& card, Hand& hand, int gap) const {
    const ChainLinks links(*Registry());
    // A gap before the first card, including a negative one, or any gap of an empty hand: first.
    if (gap <= 0 || !hand.hasFirstCardId.Get()) return links.PutFirst(card, PileFields::Of(hand));
    // A gap beyond the last card puts the card last.
    Card* before = hand.GetCard(std::min(gap, ChainLength(hand)) - 1);
    if (before == nullptr) return links.PutFirst(card, PileFields::Of(hand));
    links.PutAfter(card, *before);
}

void CardMoves::AddCardToHand(std::uint32_t cardId, std::uint32_t handId, std::int32_t index) {
    MoveStart start;
    if (!CommonStart(cardId, start)) return;
    SceneManager& registry = *Registry();
    Hand* hand = registry.FindHand(handId);
    if (hand == nullptr) return;
    Card& card = *start.card;
    const int gap = AdjustedGap(start, *hand, index);
    if (start.fromDeck)
        if (const Deck* deck = registry.GetDeck()) ConvertFacing(card, *deck);
    card.ownerType.Set(std::string(kHand));
    card.ownerId.Set(handId);
    card.isBeeingDragged.Set(false);
    UnlinkFromOldPile(start);
    hand->size.Set(hand->size.Get() + 1);
    LinkIntoHand(card, *hand, gap);
}

void CardMoves::AddCardToDeck(std::uint32_t cardId, std::uint32_t deckId) {
    MoveStart start;
    if (!CommonStart(cardId, start)) return;
    Deck* deck = Registry()->GetDeck();
    // The id is stored as the card's owner, so it must name the deck the card goes into.
    if (deck == nullptr || deck->GetNetId() != deckId) return;
    Card& card = *start.card;
    if (!start.fromDeck) ConvertFacing(card, *deck);
    card.ownerType.Set(std::string(kDeck));
    card.ownerId.Set(deckId);
    card.position.Set(Vec3{0, 0, 0});
    card.isBeeingDragged.Set(false);
    UnlinkFromOldPile(start);
    deck->size.Set(deck->size.Get() + 1);
    const ChainLinks links(*Registry());
    PileFields fields = PileFields::Of(*deck);
    // The top of a deck that shows backs is its first card; of one that shows faces, its last.
    if (Turns::Vertical(deck->rotation.Get()) == Turns::kBack || !deck->hasFirstCardId.Get())
        return links.PutFirst(card, fields);
    if (Card* last = deck->GetCard(deck->size.Get() - 2)) links.PutLast(card, *last, fields);
}

void CardMoves::AddCardToBoard(std::uint32_t cardId, std::uint32_t boardId, Vec3 xyr) {
    if (!std::isfinite(xyr.x) || !std::isfinite(xyr.y) || !std::isfinite(xyr.z)) return;
    MoveStart start;
    if (!CommonStart(cardId, start)) return;
    SceneManager& registry = *Registry();
    Board* board = registry.GetBoard();
    if (board == nullptr || board->GetNetId() != boardId) return;
    Card& card = *start.card;
    if (start.fromDeck)
        if (const Deck* deck = registry.GetDeck()) ConvertFacing(card, *deck);
    // A turn about z runs the other way on a card seen from its back: negating keeps the angle the
    // player saw while dragging. The side is the one on screen, as the player saw it.
    if (card.IsFacingVerso()) xyr.z = -xyr.z;
    xyr = OnTheBoard(xyr);
    card.ownerType.Set(std::string(kBoard));
    card.ownerId.Set(boardId);
    card.position.Set(Vec3{xyr.x, xyr.y, 0});
    card.rotation.Set(Quat::Euler(0, Turns::Vertical(card.rotation.Get()), xyr.z));
    card.isBeeingDragged.Set(false);
    UnlinkFromOldPile(start);
    board->size.Set(board->size.Get() + 1);
    ChainLinks(registry).PutFirst(card, PileFields::Of(*board));
}

void CardMoves::SetHandHoldingCard(std::uint32_t handId, std::uint32_t cardId, bool isBeeingDragged) {
    SceneManager* registry = Registry();
    Card* card = registry ? registry->FindCard(cardId) : nullptr;
    if (card == nullptr || !card->IsServer() || registry->FindHand(handId) == nullptr) return;
    const std::uint32_t holder = card->handDraggingIt.Get();
    // A holder that has left the game keeps nothing.
    if (card->isBeeingDragged.Get() && holder != handId && registry->FindHand(holder) != nullptr) return;
    card->isBeeingDragged.Set(isBeeingDragged);
    card->handDraggingIt.Set(handId);
}

}  // namespace felt
