/*
 * Turns an image path such as "Classic/12_heart" into the card it stands for, or into no value
 * when it fits no known card. Parse splits the path at the first slash; the folder gives the
 * family, and the family selects the parser for the rest. The parsers fill in kind, rank, suit or
 * colour, and Parse adds the family to whatever they return.
 */
#include "CardFace.h"

#include <array>
#include <charconv>
#include <utility>

namespace felt {

namespace {

// A word's position is the number stored in the face: club 0, diamond 1, heart 2, spade 3.
// Reordering either list changes the meaning of suit or colour for code that uses the numbers.
constexpr std::array<std::string_view, 4> SUIT_WORDS = {"club", "diamond", "heart", "spade"};
constexpr std::array<std::string_view, 4> COLOUR_WORDS = {"blue", "green", "red", "yellow"};

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& words, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word) return int(i);
    }
    return std::nullopt;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text refuses trailing characters, as in "12a". A minus
    // sign does get through, so callers must check the lower bound too.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "12_heart" -> (12, "heart").
std::optional<std::pair<int, std::string_view>> NumberAndWord(std::string_view name) {
    // Splits at the first underscore, so "12_heart_x" gives the word "heart_x", which no list
    // holds.
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const auto number = Number(name.substr(0, underscore));
    if (!number) return std::nullopt;
    return std::pair{*number, name.substr(underscore + 1)};
}

}  // namespace

std::optional<CardFace> CardFace::Parse(std::string_view imagePath) {
    const auto slash = imagePath.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto family = FamilyOf(imagePath.substr(0, slash));
    if (!family) return std::nullopt;
    const std::string_view name = imagePath.substr(slash + 1);
    std::optional<CardFace> face;
    if (name == "back") {
        // A default CardFace stands for the back, which has the same name in all families.
        face = CardFace{};
    } else if (*family == Family::Uno) {
        face = ParseColour(name);
    } else if (*family == Family::TarotClassic || *family == Family::TarotGolden) {
        face = ParseTarot(name);
    } else {
        face = ParseStandard(*family, name);
    }
    // Set in one place for all the parsers; ParseStandard receives the family only to tell which
    // joker names apply.
    if (face) face->family = *family;
    return face;
}

std::optional<CardFace::Family> CardFace::FamilyOf(std::string_view folder) {
    if (folder == "Classic") return Family::Classic;
    if (folder == "Golden") return Family::Golden;
    if (folder == "Uno") return Family::Uno;
    if (folder == "Tarot_Classic") return Family::TarotClassic;
    if (folder == "Tarot_Golden") return Family::TarotGolden;
    return std::nullopt;
}

std::optional<CardFace> CardFace::ParseStandard(Family family, std::string_view name) {
    CardFace face;
    // Jokers are matched before the general rule, which would refuse them for their number 0.
    if (family == Family::Classic && (name == "0_joker1" || name == "0_joker2")) {
        face.kind = Kind::Joker;
        // The last character gives the joker's number: "0_joker2" gives 2.
        face.joker = name.back() - '0';
        return face;
    }
    if (family == Family::Golden && name == "0_joker") {
        face.kind = Kind::Joker;
        return face;
    }
    const auto parts = NumberAndWord(name);
    if (!parts || parts->first < 1 || parts->first > 13) return std::nullopt;
    const auto suit = IndexOf(SUIT_WORDS, parts->second);
    if (!suit) return std::nullopt;
    face.kind = Kind::Suit;
    face.rank = parts->first;
    face.suit = *suit;
    return face;
}

std::optional<CardFace> CardFace::ParseColour(std::string_view name) {
    CardFace face;
    // These two carry no colour, so they are matched whole before the prefixes.
    if (name == "colors" || name == "plus_4") {
        face.kind = name == "colors" ? Kind::Colors : Kind::PlusFour;
        return face;
    }
    struct Prefix {
        std::string_view text;
        Kind kind;
    };
    for (const Prefix& prefix :
         {Prefix{"skip_", Kind::Skip}, Prefix{"reverse_", Kind::Reverse}, Prefix{"plus_2_", Kind::PlusTwo}}) {
        if (name.starts_with(prefix.text)) {
            const auto colour = IndexOf(COLOUR_WORDS, name.substr(prefix.text.size()));
            // A matching prefix settles the matter: "skip_pink" is refused here and not tried as a
            // number.
            if (!colour) return std::nullopt;
            face.kind = prefix.kind;
            face.colour = *colour;
            return face;
        }
    }
    const auto parts = NumberAndWord(name);
    // Zero is a valid number here, unlike in the standard decks; "-1_red" parses as a number and
    // is refused by this range.
    if (!parts || parts->first < 0 || parts->first > 9) return std::nullopt;
    const auto colour = IndexOf(COLOUR_WORDS, parts->second);
    if (!colour) return std::nullopt;
    face.kind = Kind::Number;
    face.rank = parts->first;
    face.colour = *colour;
    return face;
}

std::optional<CardFace> CardFace::ParseTarot(std::string_view name) {
    CardFace face;
    if (name == "excuse") {
        face.kind = Kind::Excuse;
        return face;
    }
    // "c_heart" gives a cavalier with suit 2.
    if (name.starts_with("c_")) {
        const auto suit = IndexOf(SUIT_WORDS, name.substr(2));
        if (!suit) return std::nullopt;
        face.kind = Kind::Cavalier;
        face.suit = *suit;
        return face;
    }
    const auto parts = NumberAndWord(name);
    // Only trumps are numbered under the tarot folders: "21_trump" is accepted, "22_trump" and
    // "5_heart" are not.
    if (!parts || parts->second != "trump" || parts->first < 1 || parts->first > 21) return std::nullopt;
    face.kind = Kind::Trump;
    face.rank = parts->first;
    return face;
}

}  // namespace felt
