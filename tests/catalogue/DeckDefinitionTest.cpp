/*
 * Checks the two lookups a deck offers, its total size and the card for an id, and then the
 * contents of one tarot deck. Sizes are tested on bare decks that have counts but no cards, while
 * the lookups mostly use the decks of a real inventory. A found card is a pointer into the deck's
 * own list, so it is valid only as long as that deck lives.
 */
#include "catalogue/DeckDefinition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "catalogue/Inventory.h"

namespace felt {
namespace {

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

struct SizeCase {
    std::vector<std::int32_t> counts;
    std::int32_t size;
};

// Counts can arrive from any announcer: negative ones add no card and the total stops at the
// largest 32-bit value instead of wrapping round.
TEST(DeckDefinitionTest, SizeIsTheSumOfTheCountsWithinTheirSoundRange) {
    // Two MIN values added in 32 bits would overflow, yet they count as nothing and leave the 1.
    // MAX - 1 plus 1 lands exactly on the limit, the largest total that needs no capping.
    const SizeCase cases[] = {
        {{}, 0},
        {std::vector<std::int32_t>(54, 0), 0},
        {{2, 3}, 5},
        {{-5, 3}, 3},
        {{MIN, MIN, 1}, 1},
        {{MAX, 1}, MAX},
        {{MAX, MAX, MAX, -1}, MAX},
        {{MAX - 1, 1}, MAX},
    };
    for (const SizeCase& c : cases) {
        const DeckDefinition deck("deck_x", "", "", "", "", {}, c.counts);
        EXPECT_EQ(deck.GetSize(), c.size) << ::testing::PrintToString(c.counts);
    }
}

TEST(DeckDefinitionTest, CardDefinitionIsTheFirstExactIdMatch) {
    const Inventory inventory;
    const DeckDefinition& fourColours = inventory.deckDefinition_3;
    EXPECT_EQ(fourColours.GetCardDefinition("uno_52"), &fourColours.cardDefinitions[0]);
    EXPECT_EQ(fourColours.GetCardDefinition("uno_52")->name_en, "Colors");
    EXPECT_EQ(fourColours.GetCardDefinition("UNO_52"), nullptr);
    EXPECT_EQ(fourColours.GetCardDefinition(""), nullptr);
    EXPECT_EQ(inventory.deckDefinition_4.GetCardDefinition("classic_02"), nullptr);

    const CardDefinition first("same", "First", "Premier", "a", "b");
    const CardDefinition second("same", "Second", "Second", "c", "d");
    // Both cards share an id, so only the address can show that the earlier entry wins.
    const DeckDefinition twice("deck_x", "", "", "", "", {first, second}, {1, 1});
    EXPECT_EQ(twice.GetCardDefinition("same"), &twice.cardDefinitions[0]);
}

// Only the cavalier has a tarot face of its own; the other suit cards borrow the standard ones.
TEST(DeckDefinitionTest, TarotSuitCardsAroundTheCavalier) {
    // The id numbers are positions from 0, not ranks: 10 is the jack, whose face is 11_club, and
    // the cavalier takes 11. With 14 cards a suit, the last card of the fourth suit is 3 * 14 + 13
    // = 55, the king of spades.
    const Inventory inventory;
    const DeckDefinition& tarot = inventory.deckDefinition_4;
    const struct {
        const char* id;
        const char* name;
        const char* face;
    } cases[] = {
        {"tarot_classic_10", "Jack of Clubs", "Classic/11_club"},
        {"tarot_classic_11", "Cavalier of Clubs", "Tarot_Classic/c_club"},
        {"tarot_classic_12", "Queen of Clubs", "Classic/12_club"},
        {"tarot_classic_55", "King of Spades", "Classic/13_spade"},
    };
    for (const auto& c : cases) {
        const CardDefinition* card = tarot.GetCardDefinition(c.id);
        // Stops the test here when the id is unknown, since the checks below dereference the
        // pointer.
        ASSERT_NE(card, nullptr) << c.id;
        EXPECT_EQ(card->GetName("English"), c.name);
        EXPECT_EQ(card->front_image_path, c.face);
        EXPECT_EQ(card->back_image_path, "Tarot_Classic/back");
    }
}

}  // namespace
}  // namespace felt
