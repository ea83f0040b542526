// The card pictures tell the cards apart: no two faces of one deck are the same image, the five
// backs differ, and the blurred copy of a card is not the sharp one.
#include <gtest/gtest.h>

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

TEST(CardPicturesTest, TheBlurredCopyOfACardIsNotTheSharpOne) {
    for (const std::string path :
         {"Classic/1_club", "Golden/0_joker", "Uno/plus_4", "Tarot_Golden/21_trump", "Tarot_Classic/back"}) {
        EXPECT_NE(PixelsOf("Cards/" + path), PixelsOf("BlurCards/" + path)) << path;
    }
}

}  // namespace
}  // namespace felt
