/*
 * Builds the five fixed decks from short tables and rules, then lists them together with the
 * players' own decks. The constructor fills the card lists first, because the deck definitions are
 * made from them through the member pointers in RECIPES. A card's place in its list matters: its
 * count stands at the same index, and the cards that have two copies are found by being first.
 * allDeckDefinitions holds plain pointers to the five members and to entries of
 * ownDeckDefinitions, a deque, so that adding at its end leaves the earlier entries where they
 * are.
 */
#include "catalogue/Inventory.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "ui/Wordings.h"

namespace felt {

namespace {

struct Suit {
    std::string_view image;
    std::string_view english;
    std::string_view french;
};

// The order enters the card ids, which are counted from the suit's index, so moving a suit would
// give its cards other ids.
constexpr std::array<Suit, 4> SUITS = {{
    {"club", "Clubs", "Trèfle"},
    {"diamond", "Diamonds", "Carreau"},
    {"heart", "Hearts", "Coeur"},
    {"spade", "Spades", "Pique"},
}};

// Ranks 1 to 13 of the standard suits.
constexpr std::array<std::string_view, 13> RANKS_EN = {"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                                       "8",   "9", "10", "Jack", "Queen", "King"};
constexpr std::array<std::string_view, 13> RANKS_FR = {"As", "2", "3",  "4",     "5",    "6",  "7",
                                                       "8",  "9", "10", "Valet", "Dame", "Roi"};

struct Colour {
    std::string_view image;
    std::string_view english;
    std::string_view french;
};

// The index enters the ids here as well: green is 1, so its cards start at uno_13.
constexpr std::array<Colour, 4> COLOURS = {{
    {"blue", "Blue", "Bleu"},
    {"green", "Green", "Vert"},
    {"red", "Red", "Rouge"},
    {"yellow", "Yellow", "Jaune"},
}};

// Where a tarot deck takes its pictures: its own folder for the excuse, trumps, cavaliers and
// back, and a standard deck's folder for the other suit cards.
struct TarotStyle {
    std::string_view idPrefix;
    std::string_view folder;
    std::string_view suitFolder;
};

constexpr TarotStyle CLASSIC_TAROT = {"tarot_classic_", "Tarot_Classic", "Classic"};
constexpr TarotStyle GOLDEN_TAROT = {"tarot_golden_", "Tarot_Golden", "Golden"};

// The views may point at temporaries such as a std::to_string result: these live until the end of
// the full expression that holds the call, and the text is copied before that.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::string TwoDigits(int number) {
    return Join({number < 10 ? "0" : "", std::to_string(number)});
}

std::string Path(std::string_view folder, std::string_view picture) {
    return Join({folder, "/", picture});
}

std::string Back(std::string_view folder) {
    return Path(folder, "back");
}

// The ace of clubs in Classic gives "Classic/1_club", the king "Classic/13_club".
std::string SuitFace(std::string_view folder, int rank, const Suit& suit) {
    return Path(folder, Join({std::to_string(rank), "_", suit.image}));
}

// The rank must be 1 to 13, as it indexes the name tables unchecked. The back has its own folder
// because a tarot deck borrows these faces from a standard deck but shows its own back on them.
CardDefinition SuitCard(std::string id, int rank, const Suit& suit, std::string_view folder,
                        std::string_view backFolder) {
    return {std::move(id), Join({RANKS_EN[rank - 1], " of ", suit.english}),
            Join({RANKS_FR[rank - 1], " de ", suit.french}), SuitFace(folder, rank, suit), Back(backFolder)};
}

// The 52 suit cards, suit by suit, ace to king, numbered on from `firstNumber`.
void AppendStandardSuits(std::vector<CardDefinition>& cards, std::string_view idPrefix, int firstNumber,
                         std::string_view folder) {
    for (int s = 0; s < 4; ++s) {
        for (int rank = 1; rank <= 13; ++rank) {
            // With firstNumber 2, the ace of clubs is 2 + 0 + 1 - 1 = 2 and the king of spades 2 +
            // 39 + 13 - 1 = 53.
            const int number = firstNumber + 13 * s + rank - 1;
            cards.push_back(SuitCard(Join({idPrefix, TwoDigits(number)}), rank, SUITS[s], folder, folder));
        }
    }
}

std::vector<CardDefinition> StandardCards() {
    std::vector<CardDefinition> cards;
    cards.reserve(54);
    cards.emplace_back("classic_00", "Black Joker", "Joker Noir", "Classic/0_joker1", Back("Classic"));
    cards.emplace_back("classic_01", "Red Joker", "Joker Rouge", "Classic/0_joker2", Back("Classic"));
    AppendStandardSuits(cards, "classic_", 2, "Classic");
    return cards;
}

// The joker must stay first, since this deck's recipe doubles the first card of the list: 53
// cards, 54 copies.
std::vector<CardDefinition> GoldenCards() {
    std::vector<CardDefinition> cards;
    cards.reserve(53);
    cards.emplace_back("golden_00", "Joker", "Joker", "Golden/0_joker", Back("Golden"));
    AppendStandardSuits(cards, "golden_", 1, "Golden");
    return cards;
}

// Faces 0 to 9 are the digits; 10, 11 and 12 the skip, reverse and +2 cards.
CardDefinition ColourCard(int c, int face) {
    const Colour& colour = COLOURS[c];
    // Each colour has thirteen faces: the blue 0 is uno_00 and the yellow +2 is 13 * 3 + 12 = 51,
    // just below the 52 and 53 of the wild cards.
    const std::string id = Join({"uno_", TwoDigits(13 * c + face)});
    const std::string back = Back("Uno");
    if (face <= 9) {
        const std::string digit = std::to_string(face);
        return {id, Join({colour.english, " ", digit}), Join({digit, " ", colour.french}),
                Path("Uno", Join({digit, "_", colour.image})), back};
    }
    if (face == 10) {
        return {id, Join({colour.english, " Skip"}), Join({"\"Passe ton tour\" ", colour.french}),
                Path("Uno", Join({"skip_", colour.image})), back};
    }
    if (face == 11) {
        return {id, Join({colour.english, " Reverse"}), Join({"\"Change de sens\" ", colour.french}),
                Path("Uno", Join({"reverse_", colour.image})), back};
    }
    return {id, Join({colour.english, " +2"}), Join({"+2 ", colour.french}),
            Path("Uno", Join({"plus_2_", colour.image})), back};
}

// The wild cards have the highest ids but must come first, because the recipe doubles by place in
// the list and not by id: 54 cards, 56 copies.
std::vector<CardDefinition> FourColoursCards() {
    std::vector<CardDefinition> cards;
    cards.reserve(54);
    cards.emplace_back("uno_52", "Colors", "Couleurs", "Uno/colors", Back("Uno"));
    cards.emplace_back("uno_53", "+4", "+4", "Uno/plus_4", Back("Uno"));
    for (int c = 0; c < 4; ++c) {
        for (int face = 0; face <= 12; ++face) cards.push_back(ColourCard(c, face));
    }
    return cards;
}

// Numbers that end in 11, 12 or 13 take "th" whatever their last digit: 11 gives "11th", while 21
// gives "21st".
std::string Ordinal(int number) {
    const int lastTwo = number % 100;
    const bool teen = lastTwo >= 11 && lastTwo <= 13;
    const int last = number % 10;
    std::string_view suffix = "th";
    if (!teen && last == 1) suffix = "st";
    if (!teen && last == 2) suffix = "nd";
    if (!teen && last == 3) suffix = "rd";
    return Join({std::to_string(number), suffix});
}

// Trumps 1 to 21 get the ids 56 to 76, between the last suit card, 14 * 3 + 13 = 55, and the
// excuse at 77.
CardDefinition Trump(int trump, const TarotStyle& style) {
    const std::string number = std::to_string(trump);
    return {Join({style.idPrefix, std::to_string(55 + trump)}), Join({Ordinal(trump), " Trump"}),
            trump == 1 ? "1er Atout" : Join({number, "e Atout"}),
            Path(style.folder, Join({number, "_trump"})), Back(style.folder)};
}

// The fourteen ranks of a tarot suit: ace to 10, jack, cavalier, queen, king. All but the
// cavalier are the standard suit cards, pictures included.
CardDefinition TarotSuitCard(int s, int k, const TarotStyle& style) {
    std::string id = Join({style.idPrefix, std::to_string(14 * s + k)});
    const Suit& suit = SUITS[s];
    if (k == 11) {
        return {std::move(id), Join({"Cavalier of ", suit.english}), Join({"Cavalier de ", suit.french}),
                Path(style.folder, Join({"c_", suit.image})), Back(style.folder)};
    }
    // The cavalier at k = 11 takes up a place without being a standard rank, so the shift by one
    // ends there: k = 10 is rank 11, the jack, and k = 12 is rank 12, the queen.
    const int rank = k < 11 ? k + 1 : k;
    return SuitCard(std::move(id), rank, suit, style.suitFolder, style.folder);
}

std::vector<CardDefinition> TarotCards(const TarotStyle& style) {
    std::vector<CardDefinition> cards;
    cards.reserve(78);
    cards.emplace_back(Join({style.idPrefix, "77"}), "Excuse", "Excuse", Path(style.folder, "excuse"),
                       Back(style.folder));
    for (int trump = 1; trump <= 21; ++trump) cards.push_back(Trump(trump, style));
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k <= 13; ++k) cards.push_back(TarotSuitCard(s, k, style));
    }
    return cards;
}

// How each deck is assembled. By default every card has one copy, except the first
// `doubledCards` of the list (the golden joker; the four-colour wild cards), which have two.
struct DeckRecipe {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    // Pointers to members and not to objects, so that one constant table serves every Inventory;
    // each use names the object, as in this->*recipe.cards.
    std::vector<CardDefinition> Inventory::*cards;
    DeckDefinition Inventory::*deck;
    std::size_t doubledCards;
};

const std::array<DeckRecipe, 5> RECIPES = {{
    {"deck_1", Wordings::PRODUCT_NAME_DECK_1, Wordings::PRODUCT_DESCRIPTION_DECK_1,
     &Inventory::cardDefinitions_1, &Inventory::deckDefinition_1, 0},
    {"deck_2", Wordings::PRODUCT_NAME_DECK_2, Wordings::PRODUCT_DESCRIPTION_DECK_2,
     &Inventory::cardDefinitions_2, &Inventory::deckDefinition_2, 1},
    {"deck_3", Wordings::PRODUCT_NAME_DECK_3, Wordings::PRODUCT_DESCRIPTION_DECK_3,
     &Inventory::cardDefinitions_3, &Inventory::deckDefinition_3, 2},
    {"deck_4", Wordings::PRODUCT_NAME_DECK_4, Wordings::PRODUCT_DESCRIPTION_DECK_4,
     &Inventory::cardDefinitions_4, &Inventory::deckDefinition_4, 0},
    {"deck_5", Wordings::PRODUCT_NAME_DECK_5, Wordings::PRODUCT_DESCRIPTION_DECK_5,
     &Inventory::cardDefinitions_5, &Inventory::deckDefinition_5, 0},
}};

// The test against size keeps a list shorter than doubledCards from being written past its end.
// For deck_3 the result is 2, 2 and then 52 ones.
std::vector<std::int32_t> DefaultCounts(const DeckRecipe& recipe, std::size_t size) {
    std::vector<std::int32_t> counts(size, 1);
    for (std::size_t i = 0; i < recipe.doubledCards && i < size; ++i) counts[i] = 2;
    return counts;
}

// A wording without a French translation gives an empty text.
std::string French(std::string_view english) {
    return Wordings::Translation(english, Wordings::FRENCH).value_or("");
}

}  // namespace

Inventory::Inventory() {
    InitCardDefinitions();
    InitDeckDefinitions();
}

void Inventory::InitCardDefinitions() {
    cardDefinitions_1 = StandardCards();
    cardDefinitions_2 = GoldenCards();
    cardDefinitions_3 = FourColoursCards();
    cardDefinitions_4 = TarotCards(CLASSIC_TAROT);
    cardDefinitions_5 = TarotCards(GOLDEN_TAROT);
}

void Inventory::InitDeckDefinitions() {
    allDeckDefinitions.clear();
    for (const DeckRecipe& recipe : RECIPES) {
        const std::vector<CardDefinition>& cards = this->*recipe.cards;
        // Assigned in place, so a pointer to one of the five decks stays valid when this runs
        // again.
        this->*recipe.deck =
            DeckDefinition(std::string(recipe.id), std::string(recipe.name), French(recipe.name),
                           std::string(recipe.description), French(recipe.description), cards,
                           DefaultCounts(recipe, cards.size()));
        allDeckDefinitions.push_back(&(this->*recipe.deck));
    }
    // This ends the life of the old entries, so a reference to one, such as OwnDeckStandIn
    // returns, must not be used afterwards. The new entries come from ownDecks alone.
    ownDeckDefinitions.clear();
    for (const OwnDeck& deck : ownDecks) allDeckDefinitions.push_back(&ownDeckDefinitions.emplace_back(deck.Definition()));
}

void Inventory::AddOwnDecks(std::vector<OwnDeck> decks) {
    for (OwnDeck& deck : decks) {
        // The definition is made before the deck is moved from, as its texts and cards may be gone
        // after that.
        allDeckDefinitions.push_back(&ownDeckDefinitions.emplace_back(deck.Definition()));
        ownDecks.push_back(std::move(deck));
    }
}

// Every listed deck is looked through first, so an id already there returns that deck and `size`
// plays no part. Otherwise the new deck has cards card_0, card_1 and so on, without names or
// pictures, one copy each.
DeckDefinition& Inventory::OwnDeckStandIn(std::string_view deckDefinitionId, std::size_t size) {
    for (DeckDefinition* deck : allDeckDefinitions)
        if (deck->id == deckDefinitionId) return *deck;
    // The cap bounds what a given size can allocate: 5000 would build 200 cards.
    size = std::min(size, OwnDeck::kMaxCards);
    std::vector<CardDefinition> cards;
    for (std::size_t i = 0; i < size; ++i) cards.emplace_back("card_" + std::to_string(i), "", "", "", "");
    DeckDefinition& deck = ownDeckDefinitions.emplace_back(std::string(deckDefinitionId), "", "", "", "", std::move(cards),
                                                           std::vector<std::int32_t>(size, 1));
    allDeckDefinitions.push_back(&deck);
    return deck;
}

// Works the counts out anew from the recipe or the own deck, since those in the deck definitions
// may have been changed by a composition. Each own deck compared has its manifest digested again.
std::vector<std::int32_t> Inventory::DefaultCardsCount(std::string_view deckDefinitionId) const {
    for (const DeckRecipe& recipe : RECIPES) {
        if (recipe.id == deckDefinitionId) return DefaultCounts(recipe, (this->*recipe.cards).size());
    }
    for (const OwnDeck& deck : ownDecks)
        if (deck.DefinitionId() == deckDefinitionId) return deck.Definition().cardsCount;
    return {};
}

}  // namespace felt
