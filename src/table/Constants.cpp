/*
 * Turns the table's enumeration values into names and back, and steps through the player colours.
 * Each enumeration has one table of value and name pairs, which ToString searches by value and
 * Parse by name, so the two directions cannot disagree. A new enumeration needs a table, a Table
 * specialisation and a line in the instantiation list near the end. The colour functions share one
 * lookup by name, whose result is a position in the header's colour arrays.
 */
#include "table/Constants.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace felt {

namespace {

// N is written by hand and must equal the number of pairs: too many do not compile, while a
// missing one leaves a pair of value 0 and empty name, which Parse would match for empty text.
template <typename E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

using C = Constants;

constexpr NameTable<C::Owner, 3> kOwner{{{C::Owner::board, "board"}, {C::Owner::hand, "hand"}, {C::Owner::deck, "deck"}}};
constexpr NameTable<C::MenuType, 4> kMenuType{{{C::MenuType::main_menu, "main_menu"},
                                               {C::MenuType::play_menu, "play_menu"},
                                               {C::MenuType::settings_menu, "settings_menu"},
                                               {C::MenuType::tutorial_menu, "tutorial_menu"}}};
// Values are paired with their names rather than used as positions, so the gap at 3 needs no
// filler: neutral is 4, and ToString of a 3 gives empty text.
constexpr NameTable<C::UIType, 4> kUIType{{{C::UIType::play, "play"},
                                           {C::UIType::settings, "settings"},
                                           {C::UIType::tutorial, "tutorial"},
                                           {C::UIType::neutral, "neutral"}}};
constexpr NameTable<C::UILanguage, 2> kUILanguage{{{C::UILanguage::English, "English"}, {C::UILanguage::French, "French"}}};
constexpr NameTable<C::UIStyle, 2> kUIStyle{{{C::UIStyle::Classic, "Classic"}, {C::UIStyle::Golden, "Golden"}}};
constexpr NameTable<C::UIBackground, 2> kUIBackground{{{C::UIBackground::Green, "Green"}, {C::UIBackground::Red, "Red"}}};
constexpr NameTable<C::SoundType, 5> kSoundType{{{C::SoundType::MoveCard, "MoveCard"},
                                                 {C::SoundType::ShuffleDeck, "ShuffleDeck"},
                                                 {C::SoundType::Click, "Click"},
                                                 {C::SoundType::SlideCard, "SlideCard"},
                                                 {C::SoundType::FlipDeck, "FlipDeck"}}};
constexpr NameTable<C::BlurState, 4> kBlurState{{{C::BlurState::NoBlur, "NoBlur"},
                                                 {C::BlurState::BlurBoard, "BlurBoard"},
                                                 {C::BlurState::BlurAllButDeck, "BlurAllButDeck"},
                                                 {C::BlurState::BlurAll, "BlurAll"}}};
constexpr NameTable<C::GameState, 3> kGameState{
    {{C::GameState::MainMenu, "MainMenu"}, {C::GameState::InGame, "InGame"}, {C::GameState::GameOver, "GameOver"}}};

// Declared without a body, so that an enumeration with no specialisation below stops the build.
template <typename E>
constexpr const auto& Table();
template <> constexpr const auto& Table<C::Owner>() { return kOwner; }
template <> constexpr const auto& Table<C::MenuType>() { return kMenuType; }
template <> constexpr const auto& Table<C::UIType>() { return kUIType; }
template <> constexpr const auto& Table<C::UILanguage>() { return kUILanguage; }
template <> constexpr const auto& Table<C::UIStyle>() { return kUIStyle; }
template <> constexpr const auto& Table<C::UIBackground>() { return kUIBackground; }
template <> constexpr const auto& Table<C::SoundType>() { return kSoundType; }
template <> constexpr const auto& Table<C::BlurState>() { return kBlurState; }
template <> constexpr const auto& Table<C::GameState>() { return kGameState; }

// -1 for a name outside the list, so that stepping forward from it gives the first colour and
// back the next-to-last.
std::ptrdiff_t ColorIndex(std::string_view name) {
    const auto& colors = C::PLAYER_COLOR;
    const auto it = std::find(colors.begin(), colors.end(), name);
    return it == colors.end() ? -1 : it - colors.begin();
}

constexpr auto kColorCount = std::ptrdiff_t(C::PLAYER_COLOR.size());

}  // namespace

template <typename E>
std::string_view Constants::ToString(E value) {
    for (const auto& [v, name] : Table<E>())
        if (v == value) return name;
    return {};  // a value cast from an integer outside the enumeration has no name
}

template <typename E>
std::optional<E> Constants::Parse(std::string_view text) {
    for (const auto& [v, name] : Table<E>())
        if (name == text) return v;
    return std::nullopt;
}

// The template bodies are visible only here, so other sources link against these instantiations;
// an enumeration left out still compiles there but fails to link.
#define FELT_ENUM_NAMES(E)                                           \
    template std::string_view Constants::ToString<Constants::E>(E); \
    template std::optional<Constants::E> Constants::Parse<Constants::E>(std::string_view);
FELT_ENUM_NAMES(Owner)
FELT_ENUM_NAMES(MenuType)
FELT_ENUM_NAMES(UIType)
FELT_ENUM_NAMES(UILanguage)
FELT_ENUM_NAMES(UIStyle)
FELT_ENUM_NAMES(UIBackground)
FELT_ENUM_NAMES(SoundType)
FELT_ENUM_NAMES(BlurState)
FELT_ENUM_NAMES(GameState)
#undef FELT_ENUM_NAMES

std::optional<std::string_view> Constants::PlayerColorCode(std::string_view name) {
    const std::ptrdiff_t index = ColorIndex(name);
    // Must come before the cast, which would turn -1 into a huge index. "Green" is at 4 and gives
    // the code at 4, "#129248".
    if (index < 0) return std::nullopt;
    return PLAYER_COLOR_CODE[std::size_t(index)];
}

std::string_view Constants::NextPlayerColor(std::string_view name) {
    // "Red" at 15 wraps round: 16 % 16 = 0, "White".
    return PLAYER_COLOR[std::size_t((ColorIndex(name) + 1) % kColorCount)];
}

std::string_view Constants::PreviousPlayerColor(std::string_view name) {
    // The count is added first because the remainder of a negative number is negative in C++:
    // "White" gives (0 + 16 - 1) % 16 = 15, "Red", and an unlisted name (-1 + 16 - 1) % 16 = 14.
    return PLAYER_COLOR[std::size_t((ColorIndex(name) + kColorCount - 1) % kColorCount)];
}

}  // namespace felt
