/*
 * Checks the table of on-screen texts from both sides: through Wordings::Translation, as a caller
 * looks a text up, and through the two lists of pairs behind it. A key is itself the English text,
 * so the same constant is shown in English and looked up for French. Two keys with equal English
 * therefore cannot have different French, which is why the tests look at repeated texts, entry
 * counts and order together.
 */
#include "ui/Wordings.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "table/Constants.h"

namespace felt {
namespace {

struct TranslationCase {
    std::string_view wording;
    std::string_view language;
    // No value means that the language is known but holds no such wording; an empty string is a
    // different answer, given for a language that is not known.
    std::optional<std::string> expected;
};

// English hands back whatever it is given, even a text that is in no list, while French and
// Hexadecimal give no value for a wording they lack. An unknown language wins over an unknown
// wording: "Not a wording" gives no value in French but an empty string in German.
TEST(WordingsTest, TranslationFollowsTheLanguageRules) {
    const TranslationCase cases[] = {
        {"French", "French", "Français"},
        {"English", "French", "Anglais"},
        {"French", "English", "French"},
        // Texts that read the same in both languages are entries like any other.
        {"Orange", "French", "Orange"},
        {"Mauve", "French", "Mauve"},
        {"Green", "French", "Vert"},
        {" took a card", "French", " a pris une carte"},
        {"Not a wording", "French", std::nullopt},
        {"Not a wording", "English", "Not a wording"},
        {"", "English", ""},
        {"White", "Hexadecimal", "#ffffff"},
        {"Red", "Hexadecimal", "#e53f2e"},
        // Only English colour names are codes; other wordings have none.
        {"Vert", "Hexadecimal", std::nullopt},
        {"Yes", "Hexadecimal", std::nullopt},
        // Languages are compared exactly; anything else gives the empty string.
        {"Yes", "french", ""},
        {"Yes", "ENGLISH", ""},
        {"Yes", "", ""},
        {"White", "Hexadecimal ", ""},
        {"Not a wording", "German", ""},
    };
    for (const TranslationCase& c : cases) {
        // Both sides are compared as optionals, so a missing value and an empty string do not pass
        // for each other.
        EXPECT_EQ(Wordings::Translation(c.wording, c.language), c.expected)
            << '"' << c.wording << "\" in \"" << c.language << '"';
    }
}

// The English text is written out again beside the key, so that an accidental edit of the constant
// shows up here instead of silently changing the lookup.
struct KeyCase {
    std::string_view key;
    std::string_view english;
    std::string_view french;
};

// Spaces at either end and rich-text markup are part of the texts.
TEST(WordingsTest, KeysHoldTheirExactTexts) {
    const KeyCase cases[] = {
        {Wordings::ENGLISH, "English", "Anglais"},
        {Wordings::FRENCH, "French", "Français"},
        {Wordings::HISTORY, "<size=15>History :</size>", "<size=15>Historique :</size>"},
        {Wordings::FROM_DECK, " from <color=#ffffff>deck</color>.", " du <color=#ffffff>paquet</color>."},
        {Wordings::GAVE_CARD_TO, " gave a card to ", " a donné une carte à "},
        {Wordings::FROM_BOARD_TO, " from the <color=#ffffff>board</color> to ",
         " du <color=#ffffff>plateau</color> à "},
        {Wordings::FLIP_CARD, " flipped a card from the <color=#ffffff>board</color>.",
         " a retourné une carte du <color=#ffffff>plateau</color>."},
        {Wordings::GOLDEN, "Golden", "Or"},
        {Wordings::ERROR_GOOGLE_LOGIN, "Error : Failed to connect to your games account",
         "Erreur : Échec de la connexion à votre compte de jeux"},
        {Wordings::INFO_GOOGLE_DISCONNECTED, "Info : Disconnected from your games account",
         "Info : Déconnecté de votre compte de jeux"},
        {Wordings::HOUSE_AD_BANNER, "one table, every phone", "une table, tous les téléphones"},
        {Wordings::TUTORIAL_13,
         "Information about connected players is displayed in the upper left corner of the screen. Drop a "
         "card "
         "on a name to give it directly to the player.",
         "Des informations sur les joueurs connectés s'affichent dans le coin supérieur gauche de l'écran. "
         "Déposez une carte sur le nom d'un joueur pour la lui donner directement."},
        {Wordings::PRODUCT_NAME_DECK_5, "Golden tarot deck", "Jeu de tarot doré"},
        {Wordings::NO_WATCHERS, "This room takes no watchers.", "Ce salon n'accepte pas de spectateurs."},
        {Wordings::WATCHING, "{0} watching", "{0} spectateurs"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(c.key, c.english);
        // A key that has no French entry gives no value, which equals no text, so this also proves
        // that the key is in the list.
        EXPECT_EQ(Wordings::Translation(c.key, "French"), std::string(c.french)) << c.english;
    }
}

// Languages are compared exactly, so "English" must be spelt alike as a wording and as the name of
// the enumeration value; a difference in case or spacing would make them two separate texts.
TEST(WordingsTest, LanguageKeysAreTheLanguageNames) {
    EXPECT_EQ(Wordings::ENGLISH, Constants::ToString(Constants::UILanguage::English));
    EXPECT_EQ(Wordings::FRENCH, Constants::ToString(Constants::UILanguage::French));
}

// Decks 1 and 2 have the same English description, and so do decks 4 and 5. The lookup sees only
// the text, not the key it came from, so each pair must share its French as well.
TEST(WordingsTest, SharedDeckDescriptionsShareOneFrenchText) {
    EXPECT_EQ(Wordings::PRODUCT_DESCRIPTION_DECK_2, Wordings::PRODUCT_DESCRIPTION_DECK_1);
    EXPECT_EQ(Wordings::PRODUCT_DESCRIPTION_DECK_5, Wordings::PRODUCT_DESCRIPTION_DECK_4);
    EXPECT_EQ(Wordings::Translation(Wordings::PRODUCT_DESCRIPTION_DECK_2, "French"),
              "Un paquet de cartes à jouer standard");
    EXPECT_EQ(Wordings::Translation(Wordings::PRODUCT_DESCRIPTION_DECK_5, "French"),
              "Un paquet de cartes de tarot standard");
}

// 165 keys, two of which repeat an earlier English text, in declaration order.
TEST(WordingsTest, EnglishToFrenchHoldsOneEntryPerDistinctEnglishText) {
    const auto& entries = Wordings::EnglishToFrench();
    // This stops the test on a wrong count, because the fixed indexes below would read past the
    // end of a shorter list.
    ASSERT_EQ(entries.size(), 163u);
    std::set<std::string_view> english;
    // The insertion reports false for a text already in the set, so a repeated English entry fails
    // and is named in the message.
    for (const auto& entry : entries) EXPECT_TRUE(english.insert(entry.first).second) << entry.first;

    using Entry = std::pair<std::string_view, std::string_view>;
    EXPECT_EQ(entries.front(), Entry("English", "Anglais"));
    EXPECT_EQ(entries[1], Entry("French", "Français"));
    // Repeated texts leave no gap. The description of deck 2 equals that of deck 1 and gets no
    // entry of its own, so 102 is deck 1, 103 is already deck 3 and 104 is deck 4.
    EXPECT_EQ(entries[102],
              Entry(Wordings::PRODUCT_DESCRIPTION_DECK_1, "Un paquet de cartes à jouer standard"));
    EXPECT_EQ(entries[103].first, Wordings::PRODUCT_DESCRIPTION_DECK_3);
    EXPECT_EQ(entries[104], Entry(Wordings::PRODUCT_DESCRIPTION_DECK_4, "Un paquet de cartes de tarot standard"));
    EXPECT_EQ(entries.back().first, Wordings::HISTORY_NOT_SAVED);
}

TEST(WordingsTest, ColourCodesFollowThePlayerColours) {
    const auto& codes = Wordings::EnglishToHexadecimal();
    // The loop uses one index for both lists, so their lengths must agree before it starts.
    ASSERT_EQ(codes.size(), Constants::PLAYER_COLOR.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto& [name, code] = codes[i];
        EXPECT_EQ(name, Constants::PLAYER_COLOR[i]);
        // Each colour name needs a French entry too, since a colour missing from that list would
        // have a code but no French name.
        EXPECT_TRUE(Wordings::Translation(name, "French").has_value()) << name;
        // "#" and six lower-case hexadecimal digits: reading the code back writes it unchanged.
        const std::optional<Color> colour = Color::ParseHtml(code);
        // The colour is dereferenced on the next lines, so a code that does not parse has to end
        // the test here.
        ASSERT_TRUE(colour.has_value()) << code;
        EXPECT_EQ(colour->ToHtmlRgb(), code);
        // The code has no digits for alpha and the text written back shows none, so the comparison
        // above could not notice a colour that was parsed as transparent.
        EXPECT_EQ(colour->A8(), 255);
    }
    // The loop proves form and order but would accept any well-formed code, so two codes are
    // pinned by value.
    EXPECT_EQ(codes[4].second, "#129248");
    EXPECT_EQ(codes[14].second, "#d35400");
}

}  // namespace
}  // namespace felt
