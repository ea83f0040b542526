// A game set up through the host's own command bodies, for the tests of the table logic: the host's hand,
// the hands of further players, and a composition of deck_1 cards. The host's generator is seeded
// so that shuffles replay. Cards are named by their initialIndex, and orders are read back as
// letters: "ACB" is the chain of cards 0, 2, 1. The client phone can mirror the whole table; there
// the first further hand is the client's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commands/HostCommands.h"
#include "support/TableFixture.h"

namespace felt::test {

class HostTable {
  public:
    // `counts` are the copies of each deck_1 definition; every hand is empty after setup.
    explicit HostTable(std::vector<std::int32_t> counts, int otherHands = 1, std::uint64_t seed = 1);
    // One copy of each of the first `cards` definitions.
    explicit HostTable(int cards, int otherHands = 1, std::uint64_t seed = 1);

    static std::vector<std::int32_t> OneCopyEach(int cards);

    TableFixture phones;

    Scene& HostScene() { return phones.host.GetScene(); }
    SceneManager& Registry() { return phones.host.Manager(); }
    HostCommands& GetCommands() { return *commands_; }
    Deck& GetDeck() { return *Registry().GetDeck(); }
    Board& GetBoard() { return *Registry().GetBoard(); }
    Hand& OwnHand() { return *Registry().FindHand(hands_.front()); }
    Hand& OtherHand(int i = 0) { return *Registry().FindHand(hands_.at(std::size_t(i) + 1)); }

    // The host's card with that initialIndex.
    Card& CardAt(int initialIndex);
    NetId Id(int initialIndex) { return CardAt(initialIndex).GetNetId(); }
    // The initialIndex of each card of the pile's chain, first to last.
    std::vector<int> Order(const Pile& pile);
    // The card objects of the pile's chain, first to last.
    std::vector<NetId> Chain(const Pile& pile);
    // The same as letters, 'A' for card 0.
    std::string Labels(const Pile& pile);
    // Whether the card shows its back once its motion is over, from the replicated turns alone.
    bool ShowsBack(const Card& card);
    // Moves cards (by initialIndex) from wherever they are to the end of the hand, in order.
    void DealTo(const Hand& hand, const std::vector<int>& cards);

    // Steps both phones long enough for every card and the deck to reach their turns.
    void Settle(int frames = 30) { phones.StepBoth(0.05f, frames); }

    // The client gets every host object it lacks, with its full state.
    void MirrorAll();
    // The client gets every change the host has made since the last call.
    void SyncClient();

    std::vector<std::string> HostViolations();
    std::vector<std::string> ClientViolations();

  private:
    std::vector<NetId> hands_;
    std::unique_ptr<HostCommands> commands_;
};

}  // namespace felt::test
