// The menu sprites carry their words: the English and the French sprite of a titled menu differ,
// and so do the two styles, of the menus as of the in-game panels. The panels the table lies
// under are opaque plates.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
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

// The share of the pixels inside the picture's inner box (clear of its rounded corners) that
// let anything behind them show through.
double SeeThroughShare(const std::string& resourcePath) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(assets::Png(resourcePath).c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        ADD_FAILURE() << "unreadable: " << resourcePath;
        return 1;
    }
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    int seeThrough = 0, total = 0;
    for (int y = h / 8; y < h - h / 8; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = w / 8; x < w - w / 8; ++x) {
            seeThrough += (row[x] >> 24) < 0xff;
            ++total;
        }
    }
    cairo_surface_destroy(surface);
    return total > 0 ? double(seeThrough) / total : 1;
}

TEST(MenuPicturesTest, ThePanelsOverTheTableAreOpaque) {
    using Kind = PanelPictures::Kind;
    for (const Constants::UIStyle style : {Constants::UIStyle::Classic, Constants::UIStyle::Golden})
        for (const Kind kind : {Kind::History, Kind::Header, Kind::MessageStrip, Kind::Entry}) {
            const std::string path = PanelPictures::PathOf(kind, style);
            EXPECT_EQ(SeeThroughShare(path), 0) << path;
        }
    EXPECT_EQ(SeeThroughShare("UI/DeckMenu/Background"), 0);
}

}  // namespace
}  // namespace felt
