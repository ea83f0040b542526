// The pictures of the in-game panels (the player board, its history panel, the message strip)
// and of a pressed button's highlight: their resource paths and their sizes in canvas units.
// The asset generator draws each at these sizes and the panels lay themselves out with the same
// numbers, so a picture always fits the rectangle that shows it. Pictures that follow the
// interface style sit in a folder per style; those tinted at run time are drawn white, once.
#pragma once

#include <string>
#include <string_view>

#include "table/Constants.h"

namespace felt {

class PanelPictures {
  public:
    enum class Kind { Header, Entry, PlayersButton, HistoryButton, ShareButton, History, MessageStrip };

    struct Size {
        float width;
        float height;
    };

    static constexpr Kind STYLED[] = {Kind::Header,        Kind::Entry,       Kind::PlayersButton,
                                      Kind::HistoryButton, Kind::ShareButton, Kind::History,
                                      Kind::MessageStrip};

    // "UI/PlayerBoard/Golden/Header", "UI/MessageStrip/Classic", ...
    static std::string PathOf(Kind kind, Constants::UIStyle style);
    // The same for a style named by the card-style choice; a name that is no style reads as Golden,
    // the default choice.
    static std::string PathOf(Kind kind, std::string_view styleName);
    static Size SizeOf(Kind kind);

    // The lit fill behind a player's entry while a drop would give him the card, tinted with the
    // dragging player's colour.
    static constexpr std::string_view ENTRY_HIGHLIGHT = "UI/PlayerBoard/EntryHighlight";
    static constexpr Size ENTRY_HIGHLIGHT_SIZE{220, 30};
    // The ring over any pressed button, tinted with the highlight colour.
    static constexpr std::string_view BUTTON_HIGHLIGHT = "UI/Buttons/Highlight";
    static constexpr Size BUTTON_HIGHLIGHT_SIZE{52, 52};
};

}  // namespace felt
