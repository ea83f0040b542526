/*
 * Holds the fixed lists of menu sprites and derives each one's title and resource path. A sprite
 * from Cards belongs with CardPath and one from Windows with WindowPath, while Title serves both.
 * Style and language are not stored in the entries, so one entry yields a path for each
 * combination.
 */
#include "MenuTable.h"

namespace felt {

using UIType = Constants::UIType;

const std::vector<MenuTable::Sprite>& MenuTable::Cards() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The titles are views of string literals and stay valid as well.
    static const std::vector<Sprite> cards = {
        {UIType::play, 0, "Play", "Jouer", Icon::Cards},
        {UIType::settings, 0, "Settings", "Paramètres", Icon::Gear},
        {UIType::tutorial, 0, "Tutorial", "Tutoriel", Icon::Question},
        {UIType::neutral, 0, GAME_NAME, GAME_NAME, Icon::Logo},
    };
    return cards;
}

const std::vector<MenuTable::Sprite>& MenuTable::Windows() {
    // Type and page together must be unique here, since WindowPath builds the name from them
    // alone.
    static const std::vector<Sprite> windows = {
        {UIType::play, 1, "Play", "Jouer", Icon::Cards},
        {UIType::play, 2, "New game", "Nouvelle partie", Icon::Plus},
        {UIType::play, 3, "Choose your deck", "Choisissez votre paquet", Icon::Deck},
        {UIType::play, 4, "Join a game", "Rejoindre une partie", Icon::Search},
        {UIType::settings, 1, "Settings", "Paramètres", Icon::Gear},
        {UIType::settings, 2, "Player", "Joueur", Icon::Person},
        {UIType::settings, 3, "Game", "Jeu", Icon::Table},
        {UIType::tutorial, 0, "Tutorial", "Tutoriel", Icon::Question},
        {UIType::neutral, 0, GAME_NAME, GAME_NAME, Icon::Logo},
    };
    return windows;
}

std::string_view MenuTable::Title(const Sprite& sprite, Constants::UILanguage language) {
    // Every language other than French falls back to English.
    return language == Constants::UILanguage::French ? sprite.french : sprite.english;
}

std::string MenuTable::CardPath(Constants::UIStyle style, Constants::UILanguage language,
                                const Sprite& card) {
    return "UI/UI_Cards/" + std::string(Constants::ToString(style)) + "/" +
           std::string(Constants::ToString(language)) + "/" + std::string(Constants::ToString(card.type));
}

std::string MenuTable::WindowPath(Constants::UIStyle style, Constants::UILanguage language,
                                  const Sprite& window, bool upright) {
    std::string path = "UI/UI_Windows/" + std::string(Constants::ToString(style)) + "/" +
                       std::string(Constants::ToString(language)) + "/" +
                       std::string(Constants::ToString(window.type));
    // Page comes before orientation: page 3 of play gives "play_3", or "play_3_upright" for an
    // upright phone.
    if (window.page != 0) path += "_" + std::to_string(window.page);
    if (upright) path += "_upright";
    return path;
}

}  // namespace felt
