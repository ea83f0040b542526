/*
 * Tests the checker behind HostViolations by breaking a sound table in one way per case and
 * looking for the matching report. The cases write synchronized fields or spawn objects directly,
 * past the commands that normally keep chains, owners and sizes in step. A new table is built for
 * each case, so damage does not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

// A plain substring search over the reports; an empty list gives false, so a checker that stays
// silent fails the case.
bool Mentions(const std::vector<std::string>& violations, const std::string& words) {
    for (const std::string& line : violations)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

// Each case damages a sound table (deck ABC, board D, own hand EF) in one way.
TEST(TableInvariantsTest, EachKindOfDamageIsReported) {
    struct Case {
        const char* damage;
        std::function<void(HostTable&)> apply;
        const char* reported;
    };
    const Case cases[] = {
        {"hand size", [](HostTable& t) { t.OwnHand().size.Set(3); }, "size 3 but its chain holds 2"},
        {"deck size", [](HostTable& t) { t.GetDeck().size.Set(2); }, "size 2 but its chain holds 3"},
        {"a loop",
         [](HostTable& t) {
             // Card 2 ends the deck chain ABC, and linking it to card 0 closes a ring. A link is a
             // flag plus an id, so both are set.
             t.CardAt(2).hasNextCardId.Set(true);
             t.CardAt(2).nextCardId.Set(t.Id(0));
         },
         "comes back"},
        {"a next id naming nothing",
         [](HostTable& t) {
             // Card 5 is last in the hand, so the chain now runs past its end to an id that no
             // object has.
             t.CardAt(5).hasNextCardId.Set(true);
             t.CardAt(5).nextCardId.Set(9999);
         },
         "names card 9999, which does not exist"},
        {"a wrong previous link", [](HostTable& t) { t.CardAt(2).prevCardId.Set(t.Id(0)); }, "previous link"},
        {"a first card with a previous card", [](HostTable& t) { t.CardAt(4).hasPrevCardId.Set(true); },
         "first card has a previous card"},
        {"a card of two chains",
         [](HostTable& t) {
             // Card 3 is alone on the board. Its new link makes card 4 reachable from the board as
             // well as from the hand.
             t.CardAt(3).hasNextCardId.Set(true);
             t.CardAt(3).nextCardId.Set(t.Id(4));  // the board runs on into the hand
         },
         "lies in 2 chains"},
        {"a wrong owner", [](HostTable& t) { t.CardAt(1).ownerType.Set("board"); }, "owned by board"},
        {"an owner that does not exist",
         [](HostTable& t) {
             // The deck is emptied first, so the three cards hang in no chain and their owner id
             // is all that says where they belong.
             t.GetDeck().hasFirstCardId.Set(false);
             t.GetDeck().hasLastCardId.Set(false);
             t.GetDeck().size.Set(0);
             for (int i : {0, 1, 2}) t.CardAt(i).ownerId.Set(4242);
         },
         "its owner deck 4242 does not exist"},
        {"a wrong last card", [](HostTable& t) { t.GetDeck().lastCardId.Set(t.Id(1)); }, "lastCardId"},
        {"no last card", [](HostTable& t) { t.GetDeck().hasLastCardId.Set(false); }, "hasLastCardId"},
        {"an emptied board",
         [](HostTable& t) {
             // Card 3 still names the board as its owner, but the board no longer leads to it.
             t.GetBoard().hasFirstCardId.Set(false);
             t.GetBoard().size.Set(0);
         },
         "lies in 0 chains"},
        {"a card too many", [](HostTable& t) { t.phones.SpawnOnHost<Card>(); },
         "7 cards in the game instead of"},
        {"a quarter turn", [](HostTable& t) { t.CardAt(3).rotation.Set(Quat::Euler(0, 90, 0)); },
         "turned 90"},
        {"a second deck",
         [](HostTable& t) {
             // Phones refuse a second deck; the check must still see one made past that bound.
             Scene& scene = t.HostScene();
             // Registering under the same name puts a plain factory in place of the one that
             // refuses a second deck.
             t.phones.host.GetWorld().RegisterTemplate(Deck::kTemplateName,
                                                       [&scene] { return std::make_unique<Deck>(scene); });
             t.phones.SpawnOnHost<Deck>();
         },
         "2 decks"},
    };
    for (const Case& c : cases) {
        HostTable t(6);
        t.DealTo(t.OwnHand(), {4, 5});
        t.GetCommands().AddCardToBoard(t.Id(3), t.GetBoard().GetNetId(), {0, 0, 0});
        // The table must be sound before the damage; otherwise a report could come from the
        // preparation instead.
        ASSERT_EQ(t.HostViolations(), std::vector<std::string>{});
        c.apply(t);
        // One kind of damage can cause several reports, so the case asks only that the expected
        // one is among them.
        const auto violations = t.HostViolations();
        EXPECT_TRUE(Mentions(violations, c.reported)) << c.damage << ":\n"
                                                      << testing::PrintToString(violations);
    }
}

}  // namespace
}  // namespace felt
