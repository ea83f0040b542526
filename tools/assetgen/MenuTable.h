// Which menu sprites exist and what each says: the tab cards (one per menu type) and the
// windows (one per menu type and page), with their resource paths and their titles in English
// and French. The sprites carry these words so the menus need no text of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/Constants.h"

namespace felt {

class MenuTable {
  public:
    enum class Icon { Cards, Plus, Deck, Search, Gear, Person, Table, Question, Logo };

    struct Sprite {
        Constants::UIType type;
        int page;  // 0 for a tab card and for a window of a one-page menu
        std::string_view english;
        std::string_view french;
        Icon icon;
    };

    static const std::vector<Sprite>& Cards();
    static const std::vector<Sprite>& Windows();

    static std::string_view Title(const Sprite& sprite, Constants::UILanguage language);
    // "UI/UI_Cards/Golden/English/settings"
    static std::string CardPath(Constants::UIStyle style, Constants::UILanguage language, const Sprite& card);
    // "UI/UI_Windows/Classic/French/play_3"; the page is left out when it is 0. An upright
    // window's path ends in "_upright".
    static std::string WindowPath(Constants::UIStyle style, Constants::UILanguage language,
                                  const Sprite& window, bool upright = false);

    // The game's name, on the main-menu card and window.
    static constexpr std::string_view GAME_NAME = "Felt";
};

}  // namespace felt
