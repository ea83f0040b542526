/*
 * Rebuilds the expected catalogue of five decks from their numbering rules and compares it with
 * what an Inventory holds. ExpectedRows picks a row builder per deck, and SuitRow makes the
 * ordinary suit cards of the standard, golden and tarot decks. The other tests check deck texts
 * and default copy counts against a literal table, which language strings select French, and that
 * counts written through DeckBuilder stay inside one Inventory until InitDeckDefinitions resets
 * them. Cards, counts and expected rows are matched by index, so row order is part of what is
 * tested.
 */
#include "catalogue/Inventory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/DeckBuilder.h"

namespace felt {
namespace {

// id, English name, French name, face, back.
using Row = std::tuple<std::string, std::string, std::string, std::string, std::string>;

std::string N(int number) {
    return std::to_string(number);
}
// Deck ids outside the tarots use two digits, so 7 becomes 07 and 12 stays 12. Image names and
// tarot ids use N and stay unpadded.
std::string Pad(int number) {
    return (number < 10 ? "0" : "") + N(number);
}

// The three suit arrays share one index, so their order must stay the same: suit 1 is diamond,
// Diamonds and Carreau.
const std::array<std::string, 4> SUIT_IMAGE = {"club", "diamond", "heart", "spade"};
const std::array<std::string, 4> SUIT_EN = {"Clubs", "Diamonds", "Hearts", "Spades"};
const std::array<std::string, 4> SUIT_FR = {"Trèfle", "Carreau", "Coeur", "Pique"};

// The name words of ranks 1 to 13.
std::string RankEn(int r) {
    // Ranks 11 to 13 index the three court names, so 12 reads element 1, Queen. A rank above 13
    // would read past the array.
    return r == 1 ? "Ace" : r <= 10 ? N(r) : std::array<std::string, 3>{"Jack", "Queen", "King"}[r - 11];
}
std::string RankFr(int r) {
    return r == 1 ? "As" : r <= 10 ? N(r) : std::array<std::string, 3>{"Valet", "Dame", "Roi"}[r - 11];
}

// A standard suit card of rank r and suit s: row j = 13 s + r - 1 of a suit block.
Row SuitRow(const std::string& id, int j, const std::string& faceFolder, const std::string& back) {
    // j runs from 0 to 51. For example, j = 15 gives s = 1 and r = 3, hence 3 of Diamonds, 3 de
    // Carreau and the image 3_diamond.
    const int s = j / 13, r = j % 13 + 1;
    return {id, RankEn(r) + " of " + SUIT_EN[s], RankFr(r) + " de " + SUIT_FR[s],
            faceFolder + "/" + N(r) + "_" + SUIT_IMAGE[s], back};
}

Row StandardRow(int i) {
    if (i == 0) return {"classic_00", "Black Joker", "Joker Noir", "Classic/0_joker1", "Classic/back"};
    if (i == 1) return {"classic_01", "Red Joker", "Joker Rouge", "Classic/0_joker2", "Classic/back"};
    // The two jokers take rows 0 and 1, so the suit block starts two rows late: row 2 is j = 0,
    // the Ace of Clubs, and row 53 is j = 51, the King of Spades. The id keeps the unshifted row
    // number.
    return SuitRow("classic_" + Pad(i), i - 2, "Classic", "Classic/back");
}

// A single joker shifts the suit block by one, so the Ace of Clubs is golden_01 here but
// classic_02 in the standard deck.
Row GoldenRow(int i) {
    if (i == 0) return {"golden_00", "Joker", "Joker", "Golden/0_joker", "Golden/back"};
    return SuitRow("golden_" + Pad(i), i - 1, "Golden", "Golden/back");
}

Row FourColoursRow(int i) {
    // The two colourless cards come first in the list yet carry the last ids, 52 and 53. Row
    // number and id therefore differ throughout this deck.
    if (i == 0) return {"uno_52", "Colors", "Couleurs", "Uno/colors", "Uno/back"};
    if (i == 1) return {"uno_53", "+4", "+4", "Uno/plus_4", "Uno/back"};
    // Each colour has 13 cards: faces 0 to 9 are digits and 10 to 12 are actions. Row 38 gives j =
    // 36, so colour 2 and face 10, which is Red Skip with id 36.
    const int j = i - 2, f = j % 13;
    const std::string image = std::array<std::string, 4>{"blue", "green", "red", "yellow"}[j / 13];
    const std::string en = std::array<std::string, 4>{"Blue", "Green", "Red", "Yellow"}[j / 13];
    const std::string fr = std::array<std::string, 4>{"Bleu", "Vert", "Rouge", "Jaune"}[j / 13];
    const std::string id = "uno_" + Pad(j);
    // English puts the colour before the face and French puts it after, so each case builds both
    // names separately.
    switch (f) {
        case 10:
            return {id, en + " Skip", "\"Passe ton tour\" " + fr, "Uno/skip_" + image, "Uno/back"};
        case 11:
            return {id, en + " Reverse", "\"Change de sens\" " + fr, "Uno/reverse_" + image, "Uno/back"};
        case 12:
            return {id, en + " +2", "+2 " + fr, "Uno/plus_2_" + image, "Uno/back"};
        default:
            return {id, en + " " + N(f), N(f) + " " + fr, "Uno/" + N(f) + "_" + image, "Uno/back"};
    }
}

// Covers the trump numbers 1 to 21. 11, 12 and 13 rightly fall through to "th", and 21 is the one
// number above 20 that needs its own ending.
std::string EnglishOrdinal(int t) {
    if (t == 1 || t == 21) return N(t) + "st";
    if (t == 2) return "2nd";
    if (t == 3) return "3rd";
    return N(t) + "th";
}

// `prefix` is "tarot_classic_" or "tarot_golden_", `folder` the tarot's own folder, `suitFolder`
// the standard deck whose suit faces it borrows.
Row TarotRow(int i, const std::string& prefix, const std::string& folder, const std::string& suitFolder) {
    const std::string back = folder + "/back";
    // The Excuse is listed first but has the highest id, 77. Ids 0 to 55 belong to the suit cards
    // and 56 to 76 to the trumps.
    if (i == 0) return {prefix + "77", "Excuse", "Excuse", folder + "/excuse", back};
    if (i <= 21) {
        // Trump 1 gets id 56 and trump 21 gets id 76. French needs a special ending for the first
        // trump alone.
        return {prefix + N(55 + i), EnglishOrdinal(i) + " Trump", i == 1 ? "1er Atout" : N(i) + "e Atout",
                folder + "/" + N(i) + "_trump", back};
    }
    // Tarot suits have 14 cards because the Cavalier sits between Jack and Queen, at k = 11. Row
    // 47 gives j = 25, so s = 1 and k = 11: the Cavalier of Diamonds.
    const int j = i - 22, s = j / 14, k = j % 14;
    if (k == 11) {
        return {prefix + N(j), "Cavalier of " + SUIT_EN[s], "Cavalier de " + SUIT_FR[s],
                folder + "/c_" + SUIT_IMAGE[s], back};
    }
    // Closes the gap left by the Cavalier. k = 10 becomes rank 11, the Jack, while k = 12 is
    // already rank 12, the Queen.
    const int r = k < 11 ? k + 1 : k;
    // Converts back to a 13-card block for SuitRow: the Queen of Diamonds, j = 26, is passed as 13
    // + 12 - 1 = 24. The face comes from the borrowed deck but the back stays the tarot's own.
    return SuitRow(prefix + N(j), 13 * s + r - 1, suitFolder, back);
}

// deckIndex counts from 0, so index 2 is deck_3. It must stay below 5, the length of the size
// table.
std::vector<Row> ExpectedRows(std::size_t deckIndex) {
    // Two jokers or colourless cards plus 52 make 54, one joker plus 52 makes 53, and 1 Excuse, 21
    // trumps and 4 suits of 14 make 78.
    const std::array<int, 5> sizes = {54, 53, 54, 78, 78};
    std::vector<Row> rows;
    for (int i = 0; i < sizes[deckIndex]; ++i) {
        switch (deckIndex) {
            case 0:
                rows.push_back(StandardRow(i));
                break;
            case 1:
                rows.push_back(GoldenRow(i));
                break;
            case 2:
                rows.push_back(FourColoursRow(i));
                break;
            case 3:
                rows.push_back(TarotRow(i, "tarot_classic_", "Tarot_Classic", "Classic"));
                break;
            default:
                rows.push_back(TarotRow(i, "tarot_golden_", "Tarot_Golden", "Golden"));
                break;
        }
    }
    return rows;
}

TEST(InventoryTest, EveryCardFollowsTheRulesOfItsDeck) {
    const Inventory inventory;
    // The card lists exist both as separate members and inside the decks, so the test checks that
    // the two agree row by row.
    const std::array<const std::vector<CardDefinition>*, 5> lists = {
        &inventory.cardDefinitions_1, &inventory.cardDefinitions_2, &inventory.cardDefinitions_3,
        &inventory.cardDefinitions_4, &inventory.cardDefinitions_5};
    std::size_t total = 0;
    for (std::size_t d = 0; d < 5; ++d) {
        const std::vector<Row> expected = ExpectedRows(d);
        const std::vector<CardDefinition>& cards = inventory.allDeckDefinitions[d]->cardDefinitions;
        // Sizes are asserted, not just expected, because the loop below indexes both lists by the
        // deck's row number and would run past a shorter one.
        ASSERT_EQ(cards.size(), expected.size()) << "deck " << d + 1;
        ASSERT_EQ(lists[d]->size(), expected.size()) << "deck " << d + 1;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const CardDefinition& card = cards[i];
            EXPECT_EQ(Row(card.id, card.name_en, card.name_fr, card.front_image_path, card.back_image_path),
                      expected[i])
                << "deck " << d + 1 << ", row " << i;
            EXPECT_EQ((*lists[d])[i].id, card.id);
        }
        total += cards.size();
    }
    // 54 + 53 + 54 + 78 + 78. This counts card definitions, not copies.
    EXPECT_EQ(total, 317u);
}

// Expected texts and counts of one deck. The size is the sum of copies, so deck_2 has 53
// definitions with one doubled, giving 54, and deck_3 has 54 with two doubled, giving 56.
struct DeckCase {
    std::string id, name_en, name_fr, description_en, description_fr;
    std::size_t doubled;  // leading cards with two copies by default, the others have one
    std::int32_t size;
};

TEST(InventoryTest, DecksInOrderWithTheirTextsAndDefaultCounts) {
    const DeckCase cases[] = {
        {"deck_1", "Standard deck", "Paquet standard", "A standard deck of playing cards",
         "Un paquet de cartes à jouer standard", 0, 54},
        {"deck_2", "Golden deck", "Paquet doré", "A standard deck of playing cards",
         "Un paquet de cartes à jouer standard", 1, 54},
        {"deck_3", "4 colors deck", "Paquet 4 couleurs", "A popular card game inspired by the 'crazy eights'",
         "Un jeu de cartes populaire inspiré du '8 américain'", 2, 56},
        {"deck_4", "Tarot deck", "Jeu de tarot", "A standard deck of tarot cards",
         "Un paquet de cartes de tarot standard", 0, 78},
        {"deck_5", "Golden tarot deck", "Jeu de tarot doré", "A standard deck of tarot cards",
         "Un paquet de cartes de tarot standard", 0, 78},
    };
    Inventory inventory;
    const std::array<DeckDefinition*, 5> byNumber = {&inventory.deckDefinition_1, &inventory.deckDefinition_2,
                                                     &inventory.deckDefinition_3, &inventory.deckDefinition_4,
                                                     &inventory.deckDefinition_5};
    ASSERT_EQ(inventory.allDeckDefinitions.size(), 5u);
    for (std::size_t d = 0; d < 5; ++d) {
        const DeckCase& c = cases[d];
        const DeckDefinition& deck = *inventory.allDeckDefinitions[d];
        // Compares addresses: the list must point at the numbered members themselves, so that a
        // change through either route is seen by both.
        EXPECT_EQ(&deck, byNumber[d]);
        EXPECT_EQ(deck.id, c.id);
        EXPECT_EQ(deck.name_en, c.name_en);
        EXPECT_EQ(deck.name_fr, c.name_fr);
        EXPECT_EQ(deck.description_en, c.description_en);
        EXPECT_EQ(deck.description_fr, c.description_fr);
        std::vector<std::int32_t> counts(deck.cardDefinitions.size(), 1);
        for (std::size_t i = 0; i < c.doubled; ++i) counts[i] = 2;
        EXPECT_EQ(deck.cardsCount, counts) << c.id;
        EXPECT_EQ(inventory.DefaultCardsCount(c.id), counts) << c.id;
        EXPECT_EQ(deck.GetSize(), c.size) << c.id;
    }
    // An unknown deck id yields an empty list instead of some other deck's counts.
    EXPECT_TRUE(inventory.DefaultCardsCount("deck_6").empty());
}

TEST(InventoryTest, NamesAreFrenchOnlyForFrench) {
    const Inventory inventory;
    // Index 2 skips the two jokers and reaches the Ace of Clubs.
    const CardDefinition& ace = inventory.deckDefinition_1.cardDefinitions[2];
    const DeckDefinition& golden = inventory.deckDefinition_2;
    EXPECT_EQ(ace.GetName("French"), "As de Trèfle");
    EXPECT_EQ(golden.GetName("French"), "Paquet doré");
    EXPECT_EQ(golden.GetDescription("French"), "Un paquet de cartes à jouer standard");
    // The match is exact and case-sensitive. Other strings, the empty one included, fall back to
    // English.
    for (const std::string_view language : {"English", "", "french", "Français", "Hexadecimal"}) {
        EXPECT_EQ(ace.GetName(language), "Ace of Clubs") << language;
        EXPECT_EQ(golden.GetName(language), "Golden deck") << language;
        EXPECT_EQ(golden.GetDescription(language), "A standard deck of playing cards") << language;
    }
}

TEST(InventoryTest, EachInventoryOwnsItsDecksAndCounts) {
    auto changed = std::make_shared<Inventory>();
    const Inventory untouched;
    // Constructing a DeckBuilder is enough to write its counts into the given inventory. Each
    // vector has one entry per card definition, 54 for both decks.
    const DeckBuilder first("deck_1", std::vector<std::int32_t>(54, 3), changed);
    const DeckBuilder third("deck_3", std::vector<std::int32_t>(54, 0), changed);

    // 54 definitions with 3 copies each give 162.
    EXPECT_EQ(changed->deckDefinition_1.GetSize(), 162);
    EXPECT_EQ(changed->deckDefinition_3.GetSize(), 0);
    EXPECT_EQ(untouched.deckDefinition_1.GetSize(), 54);
    EXPECT_EQ(untouched.deckDefinition_3.GetSize(), 56);
    // Both the deck objects and their card arrays must differ, since equal addresses would let one
    // inventory's changes show up in the other.
    for (std::size_t d = 0; d < 5; ++d) {
        EXPECT_NE(changed->allDeckDefinitions[d], untouched.allDeckDefinitions[d]);
        EXPECT_NE(changed->allDeckDefinitions[d]->cardDefinitions.data(),
                  untouched.allDeckDefinitions[d]->cardDefinitions.data());
    }
    // A deck's card array is its own copy of the card list.
    EXPECT_NE(changed->deckDefinition_4.cardDefinitions.data(), changed->cardDefinitions_4.data());
}

TEST(InventoryTest, InitDeckDefinitionsRestoresTheDefaultCounts) {
    auto inventory = std::make_shared<Inventory>();
    const DeckBuilder composition("deck_2", std::vector<std::int32_t>(53, 4), inventory);
    // Taken before the reset, so the later comparison shows that pointers held by callers still
    // name the second deck.
    DeckDefinition* const second = inventory->allDeckDefinitions[1];

    inventory->InitDeckDefinitions();

    // Still five entries after a repeated call, so the list is refilled and not appended to.
    ASSERT_EQ(inventory->allDeckDefinitions.size(), 5u);
    EXPECT_EQ(inventory->allDeckDefinitions[1], second);
    // The builder had set 53 cards to 4 copies, 212 in total. The default is 54 because the joker
    // alone counts twice.
    EXPECT_EQ(inventory->deckDefinition_2.GetSize(), 54);
    EXPECT_EQ(inventory->deckDefinition_2.cardsCount[0], 2);
}

}  // namespace
}  // namespace felt
