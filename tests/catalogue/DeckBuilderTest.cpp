/*
 * Builds decks from an id and optional card counts, then checks which deck was chosen, the counts
 * it stores and its total size. Absent counts select the deck's default composition, while a given
 * list, even an empty one, is fitted to the deck's number of cards. A builder works on a deck
 * inside an inventory: a shared one passed in, where the new counts stay visible to its other
 * users, or a private one when none is passed. The later tests do the same with a player-made
 * deck, both when the inventory holds it and when only its id and counts are known.
 */
#include "catalogue/DeckBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace felt {
namespace {

using Counts = std::vector<std::int32_t>;

TEST(DeckBuilderTest, WithoutCountsEveryDeckHasItsDefaultComposition) {
    const struct {
        const char* id;
        std::int32_t size;
    } cases[] = {{"deck_1", 54}, {"deck_2", 54}, {"deck_3", 56}, {"deck_4", 78}, {"deck_5", 78}};
    // The size is the sum of the counts, not the number of different cards: deck_3 has 54
    // definitions, two of them counted twice, which makes 56.
    for (const auto& c : cases) {
        const DeckBuilder builder(c.id, std::nullopt);
        EXPECT_EQ(builder.deckDefinition.id, c.id);
        EXPECT_EQ(builder.fullDeckSize, c.size) << c.id;
        // Compares addresses: the builder's list must be the deck's own and not a copy. The counts
        // run parallel to it, one for each card definition.
        EXPECT_EQ(&builder.cardDefinitions, &builder.deckDefinition.cardDefinitions);
        EXPECT_EQ(builder.deckDefinition.cardsCount.size(), builder.cardDefinitions.size());
    }
}

// The first two fields go into the builder, the other three are what must come out. Counts that
// are absent and counts that are empty are different inputs: the first means the defaults, the
// second means every card at 0.
struct CompositionCase {
    std::string deckId;
    std::optional<Counts> counts;
    std::string chosenDeck;
    Counts storedCounts;
    std::int32_t size;
};

// Takes head by value because it is extended and returned. Concat({5, 6}, Counts(52, 0)) gives the
// 54 counts of deck_3, which add up to 11.
Counts Concat(Counts head, const Counts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(DeckBuilderTest, CountsAreFittedToTheChosenDeck) {
    // Two counts of MAX overflow a 32-bit sum, so the expected size is held at MAX. The stored
    // counts stay as given, negative ones included.
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    const CompositionCase cases[] = {
        {"deck_1", Counts(54, 0), "deck_1", Counts(54, 0), 0},
        {"deck_1", Counts(54, 4), "deck_1", Counts(54, 4), 216},
        {"deck_4", Counts(78, 2), "deck_4", Counts(78, 2), 156},
        // An id outside deck_1 to deck_5 falls back on deck_1.
        {"deck_6", Counts(54, 1), "deck_1", Counts(54, 1), 54},
        {"", Counts(54, 2), "deck_1", Counts(54, 2), 108},
        {"Deck_2", Counts(54, 1), "deck_1", Counts(54, 1), 54},
        // A short array leaves the remaining cards at 0, a long one is cut to the deck.
        {"deck_3", Counts{5, 6}, "deck_3", Concat({5, 6}, Counts(52, 0)), 11},
        {"deck_2", Counts{}, "deck_2", Counts(53, 0), 0},
        {"deck_2", Concat(Counts(53, 1), {MAX, 7}), "deck_2", Counts(53, 1), 53},
        // Hostile values stay within range.
        {"deck_1", Concat({MAX, MAX}, Counts(52, -3)), "deck_1", Concat({MAX, MAX}, Counts(52, -3)), MAX},
        // No counts at all: the deck's default composition.
        {"deck_3", std::nullopt, "deck_3", Concat({2, 2}, Counts(52, 1)), 56},
    };
    for (const CompositionCase& c : cases) {
        // A new inventory for each case, because building changes the deck's counts in place and
        // would carry them into the next case.
        auto inventory = std::make_shared<Inventory>();
        const DeckBuilder builder(c.deckId, c.counts, inventory);
        EXPECT_EQ(builder.deckDefinition.id, c.chosenDeck) << "deck id \"" << c.deckId << '"';
        EXPECT_EQ(builder.deckDefinition.cardsCount, c.storedCounts) << "deck id \"" << c.deckId << '"';
        EXPECT_EQ(builder.fullDeckSize, c.size) << "deck id \"" << c.deckId << '"';
    }
}

// The composition is the inventory's own deck: building it replaces that deck's counts.
TEST(DeckBuilderTest, BuildingOnAnInventoryChangesItsDeck) {
    auto inventory = std::make_shared<Inventory>();
    const DeckBuilder tarot("deck_5", Counts(78, 2), inventory);
    EXPECT_EQ(&tarot.deckDefinition, &inventory->deckDefinition_5);
    // 78 cards counted twice make 156. The other 78-card deck in the same inventory must keep its
    // default size.
    EXPECT_EQ(inventory->deckDefinition_5.GetSize(), 156);
    EXPECT_EQ(inventory->deckDefinition_4.GetSize(), 78);

    // Rebuilding without counts restores the defaults rather than keeping the last composition.
    const DeckBuilder again("deck_5", std::nullopt, inventory);
    // The first builder still refers to this same deck, so its deckDefinition now shows the
    // restored counts too.
    EXPECT_EQ(inventory->deckDefinition_5.GetSize(), 78);
    EXPECT_EQ(again.fullDeckSize, 78);
}

// No inventory is passed, so each builder gets its own: 54 cards twice are 108 and three times
// 162, and neither changes the other.
TEST(DeckBuilderTest, EachPrivateCatalogueIsItsOwn) {
    const DeckBuilder first("deck_1", Counts(54, 2));
    const DeckBuilder second("deck_1", Counts(54, 3));
    EXPECT_NE(&first.deckDefinition, &second.deckDefinition);
    EXPECT_EQ(first.deckDefinition.GetSize(), 108);
    EXPECT_EQ(second.deckDefinition.GetSize(), 162);
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

// Three cards with a default count of 2 each, the figures that the test of restored defaults
// expects.
OwnDeck ThreeFlowers() {
    OwnDeck deck;
    deck.name_en = deck.name_fr = "Flowers";
    deck.back = {"back.png", 10, std::string(64, 'b')};
    for (const char* name : {"rose", "lily", "iris"})
        deck.cards.push_back({{std::string(name) + ".png", 10, std::string(64, name[0] == 'r' ? 'a' : 'c')}, name, 2});
    return deck;
}

TEST(DeckBuilderTest, AnOwnDeckComesAfterTheFiveAndKeepsItsCountsUntilTheDefaultsComeBack) {
    auto inventory = std::make_shared<Inventory>();
    const OwnDeck flowers = ThreeFlowers();
    inventory->AddOwnDecks({flowers});
    // Own decks are appended, so the first one sits at index 5, right behind the five built-in
    // decks.
    ASSERT_EQ(inventory->allDeckDefinitions.size(), 6u);
    EXPECT_EQ(inventory->allDeckDefinitions[5]->id, flowers.DefinitionId());
    const DeckBuilder builder(flowers.DefinitionId(), Counts{5, 0, 1}, inventory);
    EXPECT_EQ(&builder.deckDefinition, inventory->allDeckDefinitions[5]);
    EXPECT_EQ(builder.fullDeckSize, 6);
    EXPECT_EQ(builder.cardDefinitions[0].GetName("French"), "rose");
    // Resetting must put the own deck's counts back to 2 each without dropping the deck from the
    // list.
    inventory->InitDeckDefinitions();
    ASSERT_EQ(inventory->allDeckDefinitions.size(), 6u);
    EXPECT_EQ(inventory->allDeckDefinitions[5]->cardsCount, (Counts{2, 2, 2}));
}

TEST(DeckBuilderTest, APhoneWithoutTheOwnDeckCountsItsCardsFromTheAnnouncement) {
    const std::string id = ThreeFlowers().DefinitionId();
    // No inventory is passed, so nothing here knows the flowers. The announced counts alone shape
    // the deck: four entries give four card definitions, and 4 + 0 + 3 + 1 gives 8 cards, although
    // the deck made above has only three.
    const DeckBuilder joining(id, Counts{4, 0, 3, 1});
    EXPECT_EQ(joining.deckDefinition.id, id);
    EXPECT_EQ(joining.fullDeckSize, 8);
    EXPECT_EQ(joining.cardDefinitions.size(), 4u);
    // An id that only looks like an own deck's is any unknown id: the first deck.
    EXPECT_EQ(DeckBuilder("own_nothex", Counts{1}).deckDefinition.id, "deck_1");
    // With neither the deck nor any counts there is nothing to derive cards from, so the size is
    // 0; the id is not replaced by a default composition.
    EXPECT_EQ(DeckBuilder(id, std::nullopt).fullDeckSize, 0);
}

}  // namespace
}  // namespace felt
