/*
 * Plays thousands of random operations on a host table and compares each result with a simple
 * model made of index lists. A round takes a snapshot, runs one command, works out the expected
 * lists from the snapshot and compares. The change is then synced to the client, both sides
 * advance a little, and the chains are checked on host and client. Fixed seeds make a failing run
 * repeatable, as long as the order of random draws stays the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "commands/TableRandom.h"
#include "commands/Turns.h"
#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

constexpr int kOperations = 5000;
constexpr int kCards = 10;
constexpr int kHands = 3;
// Serves twice: as an id that names no object, and as the answer of PileOf for a card found in no
// pile.
constexpr NetId kNothing = 9999;

enum class Op { ToHand, ToDeck, ToBoard, Hold, FlipCard, FlipDeck, Shuffle, Sort, Reset, Nonsense };

// Moves are the common case at a table; the rest come now and then.
const std::vector<std::pair<Op, int>> kWeights = {
    {Op::ToHand, 30},  {Op::ToDeck, 15}, {Op::ToBoard, 20}, {Op::Hold, 12}, {Op::FlipCard, 10},
    {Op::FlipDeck, 4}, {Op::Shuffle, 3}, {Op::Sort, 1},     {Op::Reset, 1}, {Op::Nonsense, 4},
};

// What the operations may change, read before and after each one.
struct Snapshot {
    // Cards are recorded by index because a shuffle or reset may move an index to another object,
    // while the pile ids stay put.
    std::map<NetId, std::vector<int>> orders;  // pile id -> initialIndex of its cards in order
    std::map<int, bool> showsBack;             // by initialIndex
    std::map<int, bool> held;
    std::map<int, NetId> holder;
    float deckTurn = 0;
};

class TableProperty {
  public:
    // The second argument counts the hands besides the host's own, which gives kHands in all. The
    // client receives the whole table before the first operation, so later syncs only have to
    // carry changes.
    TableProperty() : t_(kCards, kHands - 1, 20240611), choices_(99) {
        t_.MirrorAll();
        for (Hand* hand : t_.HostScene().GetWorld().All<Hand>()) hands_.push_back(hand->GetNetId());
    }

    // Stops at the first failure, since later operations would start from a table already wrong.
    // The ASSERTs in CheckSound return only from that function, so this condition is what ends the
    // run.
    void Run(int operations) {
        for (int i = 0; i < operations && !::testing::Test::HasFailure(); ++i) {
            const std::string what = RunOne();
            t_.SyncClient();
            // Zero to three steps of 0.05 s: at times the next command arrives before the screen
            // has moved at all.
            t_.phones.StepBoth(0.05f, choices_.Range(0, 4));  // sometimes mid-turn on screen
            CheckSound("operation " + std::to_string(i) + " (" + what + ")");
        }
    }

  private:
    // Looked up on every use, because the object behind an index can change with a shuffle or
    // reset.
    NetId CardId(int index) { return t_.Id(index); }
    // The upper bound of Range is exclusive, so this gives 0 to kCards - 1.
    int AnyCard() { return choices_.Range(0, kCards); }
    NetId AnyHand() { return hands_[std::size_t(choices_.Range(0, kHands))]; }
    std::vector<Pile*> Piles() {
        std::vector<Pile*> piles{&t_.GetDeck(), &t_.GetBoard()};
        for (NetId id : hands_) piles.push_back(t_.Registry().FindHand(id));
        return piles;
    }

    // Weighted choice: the roll is reduced by each weight in turn, and the entry that takes it
    // below zero wins. With a total of 100, a roll of 44 leaves 14 after ToHand and -1 after
    // ToDeck, so ToDeck is picked. The roll is below the total, so the last return is only a
    // fallback.
    Op Pick() {
        int total = 0;
        for (const auto& [op, weight] : kWeights) total += weight;
        int roll = choices_.Range(0, total);
        for (const auto& [op, weight] : kWeights)
            if ((roll -= weight) < 0) return op;
        return Op::Nonsense;
    }

    Snapshot Take() {
        Snapshot s;
        for (Pile* pile : Piles()) s.orders[pile->GetNetId()] = t_.Order(*pile);
        for (int i = 0; i < kCards; ++i) {
            const Card& card = t_.CardAt(i);
            s.showsBack[i] = t_.ShowsBack(card);
            s.held[i] = card.isBeeingDragged.Get();
            s.holder[i] = card.handDraggingIt.Get();
        }
        s.deckTurn = Turns::Vertical(t_.GetDeck().rotation.Get());
        return s;
    }

    // The orders of `before` with the card taken out of its pile.
    static std::map<NetId, std::vector<int>> Without(const Snapshot& before, int card) {
        // Works on a copy, so the snapshot can still tell where the card came from.
        auto orders = before.orders;
        for (auto& [id, order] : orders)
            order.erase(std::remove(order.begin(), order.end(), card), order.end());
        return orders;
    }
    NetId PileOf(const Snapshot& s, int card) {
        for (const auto& [id, order] : s.orders)
            if (std::count(order.begin(), order.end(), card)) return id;
        return kNothing;
    }

    std::string RunOne() {
        HostCommands& commands = t_.GetCommands();
        // Taken before the command, since the expectations below are all derived from the old
        // state.
        const Snapshot before = Take();
        const NetId deck = t_.GetDeck().GetNetId(), board = t_.GetBoard().GetNetId();
        const int card = AnyCard();
        switch (Pick()) {
            case Op::ToHand: {
                const NetId hand = AnyHand();
                // Goes from -2 to two past the hand's size, so positions outside both ends are
                // tried too.
                const int index = choices_.Range(-2, int(before.orders.at(hand).size()) + 3);
                commands.AddCardToHand(CardId(card), hand, index);
                auto expected = Without(before, card);
                auto& order = expected[hand];
                // The index counts gaps in the hand as it was with the card still in it. Taking
                // out a card at or before that index shifts the gap one to the left: in hand 0, 1,
                // 2, moving card 0 to index 2 gives gap 1 in the remaining 1, 2, hence 1, 0, 2.
                int gap = index;
                if (PileOf(before, card) == hand) {
                    const auto& old = before.orders.at(hand);
                    if (std::find(old.begin(), old.end(), card) - old.begin() <= index) --gap;
                }
                // Out-of-range gaps end at the nearest end, so -2 inserts first and anything
                // beyond the size inserts last.
                order.insert(order.begin() + std::clamp(gap, 0, int(order.size())), card);
                ExpectMove(before, expected, card);
                return "card " + std::to_string(card) + " to hand " + std::to_string(hand) + " at " +
                       std::to_string(index);
            }
            case Op::ToDeck: {
                commands.AddCardToDeck(CardId(card), deck);
                auto expected = Without(before, card);
                auto& order = expected[deck];
                // The card lands on top whichever way the deck lies: the top is the front of the
                // order at 180 and its end at 0.
                order.insert(before.deckTurn == 180 ? order.begin() : order.end(), card);
                ExpectMove(before, expected, card);
                return "card " + std::to_string(card) + " to the deck";
            }
            case Op::ToBoard: {
                // The third component carries the angle in whole degrees, 0 to 359, not a height;
                // the stored position is therefore expected with z at 0.
                const Vec3 xyr{float(choices_.Range(-10, 11)), float(choices_.Range(-6, 7)),
                               float(choices_.Range(0, 360))};
                commands.AddCardToBoard(CardId(card), board, xyr);
                auto expected = Without(before, card);
                expected[board].insert(expected[board].begin(), card);
                ExpectMove(before, expected, card);
                EXPECT_EQ(t_.CardAt(card).position.Get(), (Vec3{xyr.x, xyr.y, 0}));
                return "card " + std::to_string(card) + " to the board";
            }
            case Op::Hold: {
                const NetId hand = AnyHand();
                const bool holding = choices_.Range(0, 2) == 1;
                commands.CmdSetHandHoldingCard(hand, CardId(card), holding);
                // While another hand holds the card, the request changes neither the flag nor the
                // holder. In all other cases the asking hand is recorded, even when it lets go:
                // the flag is then false but handDraggingIt still names that hand.
                const bool kept = before.held.at(card) && before.holder.at(card) != hand;
                EXPECT_EQ(t_.CardAt(card).isBeeingDragged.Get(), kept || holding);
                EXPECT_EQ(t_.CardAt(card).handDraggingIt.Get(), kept ? before.holder.at(card) : hand);
                EXPECT_EQ(Take().orders, before.orders);
                return "hand " + std::to_string(hand) + (holding ? " holds " : " lets go of ") +
                       std::to_string(card);
            }
            case Op::FlipCard: {
                commands.CmdFlipCard(CardId(card));
                EXPECT_EQ(t_.ShowsBack(t_.CardAt(card)), !before.showsBack.at(card));
                auto expected = before.orders;
                if (PileOf(before, card) == board) {  // it comes to the front of the board
                    expected = Without(before, card);
                    expected[board].insert(expected[board].begin(), card);
                }
                EXPECT_EQ(Take().orders, expected);
                return "flip of card " + std::to_string(card);
            }
            case Op::FlipDeck: {
                commands.CmdFlipDeck();
                const Snapshot after = Take();
                EXPECT_EQ(after.orders, before.orders);
                EXPECT_EQ(after.deckTurn, Turns::Other(before.deckTurn));
                // Only cards in the deck turn with it; their order stays the same and just the
                // visible side changes.
                for (int i : before.orders.at(deck))
                    EXPECT_NE(after.showsBack.at(i), before.showsBack.at(i)) << i;
                return "flip of the deck";
            }
            case Op::Shuffle: {
                commands.CmdShuffleDeck();
                auto after = Take().orders;
                // Only the deck's list is sorted on both sides of the comparison. The board and
                // the hands are compared in exact order, so a shuffle that touches them fails.
                std::sort(after[deck].begin(), after[deck].end());
                auto expected = before.orders;
                std::sort(expected[deck].begin(), expected[deck].end());
                EXPECT_EQ(after, expected);
                for (int i : before.orders.at(deck))
                    EXPECT_EQ(t_.CardAt(i).handDraggingIt.Get(), Constants::DEFAULT_UINT);
                return "shuffle";
            }
            case Op::Sort:
            case Op::Reset: {
                // Sort and Reset share this branch, and a further draw decides which command runs,
                // whatever was picked.
                const bool reset = choices_.Range(0, 2) == 1;
                reset ? commands.CmdResetGame() : commands.CmdSortDeck();
                ExpectGathered(reset);
                return reset ? "reset" : "sort";
            }
            case Op::Nonsense:
                return Nonsense(card);
        }
        return "?";
    }

    // The card went where `expected` says, every other card stayed, and the card kept its side.
    void ExpectMove(const Snapshot& before, const std::map<NetId, std::vector<int>>& expected, int card) {
        const Snapshot after = Take();
        EXPECT_EQ(after.orders, expected);
        // Covers all cards, not just the moved one: a move between piles that lie differently must
        // not turn anything over.
        for (int i = 0; i < kCards; ++i)
            EXPECT_EQ(after.showsBack.at(i), before.showsBack.at(i)) << "card " << i;
        EXPECT_FALSE(after.held.at(card));
    }

    // Shared end state of sort and reset: the deck holds every card in index order with backs
    // shown, and the other piles are empty. That holders are cleared is required only after a
    // reset.
    void ExpectGathered(bool reset) {
        const Snapshot after = Take();
        std::vector<int> all(kCards);
        for (int i = 0; i < kCards; ++i) all[std::size_t(i)] = i;
        for (const auto& [id, order] : after.orders)
            EXPECT_EQ(order, id == t_.GetDeck().GetNetId() ? all : std::vector<int>{});
        EXPECT_EQ(after.deckTurn, 180);
        for (int i = 0; i < kCards; ++i) {
            EXPECT_TRUE(after.showsBack.at(i)) << i;
            if (reset) {
                EXPECT_EQ(after.holder.at(i), Constants::DEFAULT_UINT) << i;
            }
        }
    }

    // Operations whose ids name nothing, or the wrong kind of object, write nothing at all.
    std::string Nonsense(int card) {
        HostCommands& commands = t_.GetCommands();
        World& world = t_.HostScene().GetWorld();
        const NetId deck = t_.GetDeck().GetNetId(), board = t_.GetBoard().GetNetId();
        // Draws 0 to 4, with 4 falling to the default. The cases mix ids that name nothing with
        // ids of real objects of the wrong kind, such as the board given as a hand.
        switch (choices_.Range(0, 5)) {
            case 0:
                commands.AddCardToHand(kNothing, AnyHand(), 0);
                break;
            case 1:
                commands.AddCardToHand(CardId(card), board, 0);
                break;
            case 2:
                commands.AddCardToDeck(CardId(card), board);
                break;
            case 3:
                commands.AddCardToBoard(CardId(card), deck, {0, 0, 0});
                break;
            default:
                commands.CmdSetHandHoldingCard(kNothing, CardId(card), true);
                break;
        }
        // A set bit in the mask marks a written field, even one written with its old value. The
        // check relies on the sync after each operation having cleared earlier marks.
        for (NetId id : world.Ids()) EXPECT_EQ(world.FindObject(id)->DirtyMask(), 0u) << "object " << id;
        return "an operation naming nothing";
    }

    void CheckSound(const std::string& when) {
        // The chains are verified first, so the order comparison below walks only chains already
        // found sound.
        ASSERT_EQ(t_.HostViolations(), std::vector<std::string>{}) << "host, after " << when;
        ASSERT_EQ(t_.ClientViolations(), std::vector<std::string>{}) << "client, after " << when;
        for (Pile* pile : Piles()) {
            // The cast gives null both when the client lacks the object and when it holds
            // something other than a pile under that id.
            const auto* copy =
                dynamic_cast<const Pile*>(t_.phones.client.GetWorld().FindObject(pile->GetNetId()));
            ASSERT_NE(copy, nullptr);
            ASSERT_EQ(t_.Order(*copy), t_.Order(*pile)) << "pile " << pile->GetNetId() << " after " << when;
        }
    }

    HostTable t_;
    TableRandom choices_;
    std::vector<NetId> hands_;
};

TEST(TablePropertyTest, RandomPlayKeepsTheTableSoundOnEveryPhone) {
    TableProperty property;
    // A failure message carries the number and description of the operation, which is enough to
    // find the same step in a repeated run.
    property.Run(kOperations);
}

}  // namespace
}  // namespace felt
