/*
 * Walks each pile's chain of cards, then goes over the cards and decks themselves, and gathers one
 * line for each broken rule it meets. The piles must come first: CheckLinks counts in chainsOf_
 * how many chains hold a card, and CheckMembership reads those counts. CheckOwners and CheckTurns
 * use no shared counts, so their order is free. The checks only read the table, and a broken rule
 * does not stop the ones after it.
 */
#include "commands/TableInvariants.h"

#include <set>

#include "commands/Turns.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

namespace {
std::string CardName(std::uint32_t id) {
    return "card " + std::to_string(id);
}
}  // namespace

std::vector<std::string> TableInvariants::Check(Scene& scene) {
    TableInvariants check(scene);
    const World& world = scene.GetWorld();
    const auto decks = world.All<Deck>();
    const auto boards = world.All<Board>();
    // Only a second deck or board is reported here; a table with none passes this step.
    if (decks.size() > 1) check.Report(std::to_string(decks.size()) + " decks");
    if (boards.size() > 1) check.Report(std::to_string(boards.size()) + " boards");
    for (const Deck* d : decks)
        check.CheckPile({"deck " + std::to_string(d->GetNetId()), "deck", d->GetNetId(),
                         d->hasFirstCardId.Get(), d->firstCardId.Get(), d->size.Get(), true,
                         d->hasLastCardId.Get(), d->lastCardId.Get()});
    for (const Board* b : boards)
        check.CheckPile({"board " + std::to_string(b->GetNetId()), "board", b->GetNetId(),
                         b->hasFirstCardId.Get(), b->firstCardId.Get(), b->size.Get()});
    for (const Hand* h : world.All<Hand>())
        check.CheckPile({"hand " + std::to_string(h->GetNetId()), "hand", h->GetNetId(),
                         h->hasFirstCardId.Get(), h->firstCardId.Get(), h->size.Get()});
    check.CheckMembership();
    check.CheckOwners();
    check.CheckTurns();
    return check.violations_;
}

std::vector<Card*> TableInvariants::Walk(const PileView& pile) {
    std::vector<Card*> chain;
    if (!pile.hasFirst) return chain;
    const World& world = scene_.GetWorld();
    // The ids already seen keep a looped chain from running forever: 5, 8, 5 stops at the third id
    // with two cards collected and one report.
    std::set<std::uint32_t> seen;
    std::uint32_t id = pile.first;
    for (;;) {
        Card* card = world.Find<Card>(id);
        if (card == nullptr) {
            Report(pile.name + ": its chain names " + CardName(id) + ", which does not exist");
            break;
        }
        if (!seen.insert(id).second) {
            Report(pile.name + ": its chain comes back to " + CardName(id));
            break;
        }
        // Added only after both tests, so the chain holds no null and no card twice, which
        // CheckPile and CheckLinks rely on.
        chain.push_back(card);
        if (!card->hasNextCardId.Get()) break;
        id = card->nextCardId.Get();
    }
    return chain;
}

void TableInvariants::CheckPile(const PileView& pile) {
    const std::vector<Card*> chain = Walk(pile);
    // When the walk was cut short this counts only the cards reached, so one broken link can also
    // show up as a wrong size.
    const auto n = std::int32_t(chain.size());
    if (pile.size != n)
        Report(pile.name + ": size " + std::to_string(pile.size) + " but its chain holds " +
               std::to_string(n));
    if (pile.isDeck && pile.hasLast != pile.hasFirst)
        Report(pile.name + ": hasLastCardId differs from hasFirstCardId");
    // An empty chain has no back() to compare. That happens even with hasFirst set, when the first
    // id names no card.
    if (pile.isDeck && pile.hasLast && !chain.empty() && pile.last != chain.back()->GetNetId())
        Report(pile.name + ": lastCardId " + std::to_string(pile.last) + " is not its last card " +
               std::to_string(chain.back()->GetNetId()));
    CheckLinks(pile, chain);
}

void TableInvariants::CheckLinks(const PileView& pile, const std::vector<Card*>& chain) {
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const Card& card = *chain[k];
        const std::string where =
            pile.name + ", position " + std::to_string(k) + ", " + CardName(card.GetNetId());
        // Walk drops repeats, so a pile adds at most one for a card; a card held by two piles
        // reaches 2.
        ++chainsOf_[card.GetNetId()];
        if (k == 0 && card.hasPrevCardId.Get()) Report(where + ": the first card has a previous card");
        // Walk follows the next links only, so the way back is tested here: in the chain 5, 8, 3,
        // card 8 must name 5 and card 3 must name 8.
        if (k > 0 && (!card.hasPrevCardId.Get() || card.prevCardId.Get() != chain[k - 1]->GetNetId()))
            Report(where + ": its previous link does not name the card before it");
        if (card.ownerType.Get() != pile.ownerType || card.ownerId.Get() != pile.id)
            Report(where + ": owned by " + card.ownerType.Get() + " " + std::to_string(card.ownerId.Get()));
    }
}

void TableInvariants::CheckMembership() {
    for (const Card* card : scene_.GetWorld().All<Card>()) {
        // A card that no chain reached has no entry yet, and the lookup then gives 0, so a stray
        // card is reported too.
        const int chains = chainsOf_[card->GetNetId()];
        if (chains != 1)
            Report(CardName(card->GetNetId()) + " lies in " + std::to_string(chains) +
                   " chains instead of one");
    }
    const SceneManager* registry = scene_.Get<SceneManager>();
    // Without a registry the expected number is 0, so a table that still has cards is reported.
    const std::int32_t expected = registry ? registry->FullDeckSize() : 0;
    const auto cards = std::int32_t(scene_.GetWorld().All<Card>().size());
    if (cards != expected)
        Report(std::to_string(cards) + " cards in the game instead of the composition's " +
               std::to_string(expected));
}

void TableInvariants::CheckOwners() {
    const World& world = scene_.GetWorld();
    for (const Card* card : world.All<Card>()) {
        const std::string& type = card->ownerType.Get();
        const std::uint32_t id = card->ownerId.Get();
        // The id must name an object of the stated type; a type other than these three fails
        // whatever the id. Cards outside all chains are covered here too, which CheckLinks does
        // not see.
        const bool exists = (type == "deck" && world.Find<Deck>(id)) ||
                            (type == "board" && world.Find<Board>(id)) ||
                            (type == "hand" && world.Find<Hand>(id));
        if (!exists)
            Report(CardName(card->GetNetId()) + ": its owner " + type + " " + std::to_string(id) +
                   " does not exist");
    }
}

void TableInvariants::CheckTurns() {
    const World& world = scene_.GetWorld();
    for (const Card* card : world.All<Card>()) {
        const float turn = Turns::Vertical(card->rotation.Get());
        // An exact comparison, so a card left at 90 is reported. Only the vertical turn is tested;
        // a turn about z is not looked at here.
        if (turn != Turns::kFace && turn != Turns::kBack)
            Report(CardName(card->GetNetId()) + ": turned " + std::to_string(turn) +
                   " about the vertical axis");
    }
    for (const Deck* deck : world.All<Deck>()) {
        const float turn = Turns::Vertical(deck->rotation.Get());
        if (turn != Turns::kFace && turn != Turns::kBack)
            Report("deck " + std::to_string(deck->GetNetId()) + ": turned " + std::to_string(turn));
    }
}

}  // namespace felt
