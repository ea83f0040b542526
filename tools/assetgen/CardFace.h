// What one card picture shows, read from its image path ("Classic/12_heart", "Uno/skip_red",
// "Tarot_Golden/21_trump", "Golden/back"). The painters draw from this record, so a picture
// depends on nothing but its path and the deck list can come from the catalogue unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace felt {

class CardFace {
  public:
    enum class Family { Classic, Golden, Uno, TarotClassic, TarotGolden };
    enum class Kind {
        Back,
        Suit,
        Joker,
        Number,
        Skip,
        Reverse,
        PlusTwo,
        Colors,
        PlusFour,
        Trump,
        Excuse,
        Cavalier
    };

    // None for a path no painter knows (a new folder or name in the catalogue).
    static std::optional<CardFace> Parse(std::string_view imagePath);

    bool IsGolden() const { return family == Family::Golden || family == Family::TarotGolden; }

    Family family = Family::Classic;
    Kind kind = Kind::Back;
    int rank = 0;    // 1..13 for suit cards, the digit of a number card, 1..21 for a trump
    int suit = 0;    // 0 club, 1 diamond, 2 heart, 3 spade
    int colour = 0;  // 0 blue, 1 green, 2 red, 3 yellow
    int joker = 0;   // 1 black, 2 red, 0 the golden deck's single joker

  private:
    static std::optional<Family> FamilyOf(std::string_view folder);
    static std::optional<CardFace> ParseStandard(Family family, std::string_view name);
    static std::optional<CardFace> ParseColour(std::string_view name);
    static std::optional<CardFace> ParseTarot(std::string_view name);
};

}  // namespace felt
