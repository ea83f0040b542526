/*
 * Maps each kind of panel picture to its resource path and its size, with no state of its own.
 */
#include "panels/PanelPictures.h"

namespace felt {

namespace {

// Gives the last part of a player board path. MessageStrip has no name here because PathOf handles
// it before asking.
std::string_view NameOf(PanelPictures::Kind kind) {
    using Kind = PanelPictures::Kind;
    switch (kind) {
        case Kind::Header:
            return "Header";
        case Kind::Entry:
            return "Entry";
        case Kind::PlayersButton:
            return "PlayersButton";
        case Kind::HistoryButton:
            return "HistoryButton";
        case Kind::ShareButton:
            return "ShareButton";
        case Kind::History:
            return "History";
        case Kind::MessageStrip:
            break;
    }
    return "";
}

}  // namespace

// The two groups nest differently: the message strip has one picture named after the style, while
// the board has a folder per style with a picture per kind.
std::string PanelPictures::PathOf(Kind kind, Constants::UIStyle style) {
    const std::string styleName(Constants::ToString(style));
    if (kind == Kind::MessageStrip) return "UI/MessageStrip/" + styleName;
    return "UI/PlayerBoard/" + styleName + "/" + std::string(NameOf(kind));
}

std::string PanelPictures::PathOf(Kind kind, std::string_view styleName) {
    return PathOf(kind, Constants::Parse<Constants::UIStyle>(styleName).value_or(Constants::UIStyle::Golden));
}

// A new kind needs a case here and in NameOf; without one its size is zero and its path ends in a
// slash.
PanelPictures::Size PanelPictures::SizeOf(Kind kind) {
    switch (kind) {
        case Kind::Header:
            return {240, 72};
        case Kind::Entry:
            return {220, 30};
        case Kind::PlayersButton:
        case Kind::HistoryButton:
        case Kind::ShareButton:
            return {52, 52};
        case Kind::History:
            return {400, 240};
        case Kind::MessageStrip:
            return {760, 40};
    }
    return {0, 0};
}

}  // namespace felt
