// The menu sprites carry their words: the English and the French sprite of a titled menu differ,
// and so do the two styles, of the menus as of the in-game panels.
#include <gtest/gtest.h>

#include <string>

#include "GeneratedTree.h"
#include "panels/PanelPictures.h"

namespace felt {
namespace {

std::size_t PixelsOf(const std::string& resourcePath) {
    const auto image = assets::LoadImage(assets::Png(resourcePath));
    EXPECT_TRUE(image.has_value()) << resourcePath;
    return image ? image->pixelHash : 0;
}

// Sprites named below their style and language folders; the main-menu card is left out, since
// it carries only the game's name, the same in both languages.
constexpr const char* TITLED[] = {
    "UI_Cards/{}/play",         "UI_Cards/{}/settings",     "UI_Cards/{}/tutorial",
    "UI_Windows/{}/play_1",     "UI_Windows/{}/play_2",     "UI_Windows/{}/play_3",
    "UI_Windows/{}/play_4",     "UI_Windows/{}/settings_1", "UI_Windows/{}/settings_2",
    "UI_Windows/{}/settings_3", "UI_Windows/{}/tutorial",   "UI_Windows/{}/neutral"};

std::string Path(const std::string& pattern, const std::string& styleAndLanguage) {
    std::string path = "UI/" + pattern;
    path.replace(path.find("{}"), 2, styleAndLanguage);
    return path;
}

TEST(MenuPicturesTest, EachTitledSpriteDiffersBetweenTheLanguages) {
    for (const char* pattern : TITLED) {
        for (const std::string style : {"Classic", "Golden"}) {
            EXPECT_NE(PixelsOf(Path(pattern, style + "/English")), PixelsOf(Path(pattern, style + "/French")))
                << pattern << " in " << style;
        }
    }
}

TEST(MenuPicturesTest, EachSpriteDiffersBetweenTheStyles) {
    for (const char* pattern : TITLED) {
        EXPECT_NE(PixelsOf(Path(pattern, "Classic/English")), PixelsOf(Path(pattern, "Golden/English")))
            << pattern;
    }
    EXPECT_NE(PixelsOf("UI/RoomButtons/Classic"), PixelsOf("UI/RoomButtons/Golden"));
    EXPECT_NE(PixelsOf("UI/Deck/Classic"), PixelsOf("UI/Deck/Golden"));
    EXPECT_NE(PixelsOf("Boards/Green"), PixelsOf("Boards/Red"));
    for (const PanelPictures::Kind kind : PanelPictures::STYLED) {
        EXPECT_NE(PixelsOf(PanelPictures::PathOf(kind, Constants::UIStyle::Classic)),
                  PixelsOf(PanelPictures::PathOf(kind, Constants::UIStyle::Golden)));
    }
}

}  // namespace
}  // namespace felt
