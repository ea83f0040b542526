// The card pictures tell the cards apart: no two faces of one deck are the same image, the five
// backs differ, the blurred copy of a card is not the sharp one, and court cards and trumps
// carry a picture rather than a lone letter or numeral.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "GeneratedTree.h"
#include "catalogue/Inventory.h"

namespace felt {
namespace {

std::size_t PixelsOf(const std::string& resourcePath) {
    const auto image = assets::LoadImage(assets::Png(resourcePath));
    EXPECT_TRUE(image.has_value()) << resourcePath;
    return image ? image->pixelHash : 0;
}

TEST(CardPicturesTest, NoTwoFacesOfOneDeckAreTheSameImage) {
    const Inventory inventory;
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        SCOPED_TRACE(deck->id);
        std::map<std::size_t, std::string> seen;
        for (const CardDefinition& card : deck->cardDefinitions) {
            const auto [where, fresh] = seen.emplace(PixelsOf("Cards/" + card.front_image_path), card.id);
            EXPECT_TRUE(fresh) << card.id << " looks exactly like " << where->second;
        }
    }
}

TEST(CardPicturesTest, TheFiveBacksDifferFromEachOther) {
    const Inventory inventory;
    std::set<std::string> backs;
    std::set<std::size_t> pictures;
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        for (const CardDefinition& card : deck->cardDefinitions) backs.insert(card.back_image_path);
    }
    ASSERT_EQ(backs.size(), 5u);
    for (const std::string& back : backs) pictures.insert(PixelsOf("Cards/" + back));
    EXPECT_EQ(pictures.size(), 5u);
}

// The number of inks that each cover a noticeable share of a box of the picture (fractions of
// its size): anti-aliased edges between two inks do not count.
int InksIn(const std::string& resourcePath, double x0, double y0, double x1, double y1) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(assets::Png(resourcePath).c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        ADD_FAILURE() << "unreadable: " << resourcePath;
        return 0;
    }
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    std::map<std::uint32_t, int> counts;
    int total = 0;
    for (int y = int(y0 * h); y < int(y1 * h); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = int(x0 * w); x < int(x1 * w); ++x) {
            ++counts[row[x] & 0xe0e0e0u];  // three bits a channel
            ++total;
        }
    }
    cairo_surface_destroy(surface);
    int inks = 0;
    for (const auto& [colour, count] : counts) inks += count * 200 >= total;
    return inks;
}

TEST(CardPicturesTest, CourtCardsAndTrumpsShowAPicture) {
    const Inventory inventory;
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        for (const CardDefinition& card : deck->cardDefinitions) {
            const std::string& face = card.front_image_path;
            const auto underscore = face.find('_', face.find('/'));
            const std::string rank = face.substr(face.find('/') + 1, underscore - face.find('/') - 1);
            const bool court = rank == "11" || rank == "12" || rank == "13" || rank == "c";
            const bool trump = face.ends_with("_trump");
            if (!court && !trump) continue;
            // The upper middle of the card, where a court figure has its head and a trump its picture:
            // a letter or numeral on a plain ground with a gold ring shows four or five inks there.
            EXPECT_GE(InksIn("Cards/" + face, 0.3, 0.15, 0.7, 0.5), court ? 8 : 6) << face;
        }
    }
}

TEST(CardPicturesTest, TheBlurredCopyOfACardIsNotTheSharpOne) {
    for (const std::string path :
         {"Classic/1_club", "Golden/0_joker", "Uno/plus_4", "Tarot_Golden/21_trump", "Tarot_Classic/back"}) {
        EXPECT_NE(PixelsOf("Cards/" + path), PixelsOf("BlurCards/" + path)) << path;
    }
}

}  // namespace
}  // namespace felt
