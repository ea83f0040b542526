/*
 * Builds a table on the host by running the host's commands directly, then reads piles back in
 * forms that tests can compare. Setup order matters: deck builders and the seeded generator come
 * first, then the hands, then the command that starts the game. The client holds none of this
 * until MirrorAll copies the objects over; SyncClient then passes on later changes.
 */
#include "support/HostTable.h"

#include <cmath>
#include <stdexcept>

#include "commands/TableInvariants.h"
#include "commands/TableRandom.h"
#include "commands/Turns.h"

namespace felt::test {

std::vector<std::int32_t> HostTable::OneCopyEach(int cards) {
    return std::vector<std::int32_t>(std::size_t(cards), 1);
}

HostTable::HostTable(int cards, int otherHands, std::uint64_t seed)
    : HostTable(OneCopyEach(cards), otherHands, seed) {}

HostTable::HostTable(std::vector<std::int32_t> counts, int otherHands, std::uint64_t seed) {
    for (PhoneScene* phone : {&phones.host, &phones.client})
        phone->Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", counts);
    HostScene().Emplace<TableRandom>(seed);
    // The host's own hand must be first and the client's second: OwnHand, OtherHand and MirrorAll
    // go by these positions.
    hands_.push_back(phones.SpawnOnHost<Hand>(true).GetNetId());
    for (int i = 0; i < otherHands; ++i) hands_.push_back(phones.SpawnOnHost<Hand>().GetNetId());
    commands_ = std::make_unique<HostCommands>(HostScene(), hands_.front());
    commands_->CmdInitGame();
}

Card& HostTable::CardAt(int initialIndex) {
    for (Card* card : HostScene().GetWorld().All<Card>())
        if (card->initialIndex.Get() == initialIndex) return *card;
    ADD_FAILURE() << "no card " << initialIndex;
    // A reference has to refer to a card, so after recording the failure the search can only leave
    // by throwing.
    throw std::out_of_range("no such card");
}

std::vector<int> HostTable::Order(const Pile& pile) {
    // Through the host's cards: a client's copy holds the identities of the faces it sees only.
    std::vector<int> order;
    for (NetId id : Chain(pile)) order.push_back(HostScene().GetWorld().Find<Card>(id)->initialIndex.Get());
    return order;
}

std::vector<NetId> HostTable::Chain(const Pile& pile) {
    std::vector<NetId> chain;
    // A chain without repeats cannot be longer than the number of objects in the world, so this
    // bound ends the walk even if the links form a loop.
    const int bound = int(HostScene().GetWorld().Count());
    for (int k = 0; k <= bound; ++k) {
        const Card* card = pile.GetCard(k);
        if (card == nullptr) break;
        chain.push_back(card->GetNetId());
    }
    return chain;
}

std::string HostTable::Labels(const Pile& pile) {
    std::string labels;
    for (int index : Order(pile)) labels.push_back(char('A' + index));
    return labels;
}

bool HostTable::ShowsBack(const Card& card) {
    float turn = Turns::Vertical(card.rotation.Get());
    // A card in the deck is turned relative to the deck, so both turns count: 270 and 180 add up
    // to 450, which the remainder brings back to 90.
    if (card.ownerType.Get() == "deck") turn += Turns::Vertical(GetDeck().rotation.Get());
    return std::fmod(turn, 360.0f) == Turns::kBack;
}

void HostTable::DealTo(const Hand& hand, const std::vector<int>& cards) {
    // The hand's size is read again for each card, so each insertion uses the size at that moment.
    for (int index : cards) commands_->AddCardToHand(Id(index), hand.GetNetId(), hand.size.Get());
}

void HostTable::MirrorAll() {
    World& host = HostScene().GetWorld();
    const World& client = phones.client.GetWorld();
    for (NetId id : host.Ids()) {
        if (client.FindObject(id) != nullptr) continue;
        if (auto* card = host.Find<Card>(id)) phones.MirrorOnClient(*card);
        if (auto* deck = host.Find<Deck>(id)) phones.MirrorOnClient(*deck);
        if (auto* board = host.Find<Board>(id)) phones.MirrorOnClient(*board);
        if (auto* hand = host.Find<Hand>(id))
            phones.MirrorOnClient(*hand, hands_.size() > 1 && id == hands_[1]);
        // The client has just received the full state, so SyncClient need not send these changes
        // again. Objects the client already had were skipped above and keep their pending changes.
        host.FindObject(id)->ClearDirty();
    }
}

void HostTable::SyncClient() {
    World& host = HostScene().GetWorld();
    for (NetId id : host.Ids())
        if (NetworkObject* object = host.FindObject(id); object->DirtyMask() != 0) phones.SendDelta(*object);
}

std::vector<std::string> HostTable::HostViolations() {
    return TableInvariants::Check(HostScene());
}

std::vector<std::string> HostTable::ClientViolations() {
    return TableInvariants::Check(phones.client.GetScene());
}

}  // namespace felt::test
