// Every picture, sound and font the game asks for by name exists in the generated tree, and each
// picture has the size its kind calls for.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "GeneratedTree.h"
#include "catalogue/Inventory.h"
#include "panels/PanelPictures.h"
#include "table/Constants.h"

namespace felt {
namespace {

using C = Constants;

constexpr C::UIStyle STYLES[] = {C::UIStyle::Classic, C::UIStyle::Golden};
constexpr C::UILanguage LANGUAGES[] = {C::UILanguage::English, C::UILanguage::French};

// A template over the enum type, so one helper serves styles, languages, window types and boards.
// The enum's text is used directly as a folder or file name, so a change in ToString changes the
// paths looked for.
std::string Name(auto value) {
    return std::string(C::ToString(value));
}

// The windows the menus open: (type, page), page 0 for the one-page menus.
const std::vector<std::pair<C::UIType, int>> WINDOWS = {
    {C::UIType::play, 1},     {C::UIType::play, 2},     {C::UIType::play, 3},
    {C::UIType::play, 4},     {C::UIType::settings, 1}, {C::UIType::settings, 2},
    {C::UIType::settings, 3}, {C::UIType::tutorial, 0}, {C::UIType::neutral, 0}};
constexpr C::UIType CARD_TYPES[] = {C::UIType::play, C::UIType::settings, C::UIType::tutorial,
                                    C::UIType::neutral};

// Every card picture under the given roots ("Cards/", "BlurCards@0.5x/", ...).
std::vector<std::string> CardPictures(std::initializer_list<const char*> roots = {"Cards/", "BlurCards/"}) {
    // The inventory lives only for this call; the paths are built as new strings, so they stay
    // valid after it is gone.
    const Inventory inventory;
    std::vector<std::string> paths;
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        for (const CardDefinition& card : deck->cardDefinitions) {
            for (const std::string root : roots) {
                paths.push_back(root + card.front_image_path);
                // Cards that share a back add the same path again. That costs another load but
                // changes no result, since the sizes are gathered in a map.
                paths.push_back(root + card.back_image_path);
            }
        }
    }
    return paths;
}

// Two styles, two languages and four card types give 16 paths.
std::vector<std::string> MenuCards() {
    std::vector<std::string> paths;
    for (auto style : STYLES)
        for (auto language : LANGUAGES)
            for (auto type : CARD_TYPES)
                paths.push_back("UI/UI_Cards/" + Name(style) + "/" + Name(language) + "/" + Name(type));
    return paths;
}

// The suffix goes after the page number: page 1 of play with "_upright" ends in "play_1_upright",
// while tutorial, with page 0, ends in "tutorial_upright". Nine windows in two styles and two
// languages make 36 paths.
std::vector<std::string> MenuWindows(const std::string& suffix = "") {
    std::vector<std::string> paths;
    for (auto style : STYLES) {
        for (auto language : LANGUAGES) {
            for (const auto& [type, page] : WINDOWS) {
                std::string path = "UI/UI_Windows/" + Name(style) + "/" + Name(language) + "/" + Name(type);
                if (page != 0) path += "_" + std::to_string(page);
                paths.push_back(path + suffix);
            }
        }
    }
    return paths;
}

// The prefix is joined as it stands, so a folder must bring its own trailing slash.
std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(prefix + name);
    return paths;
}

std::vector<std::string> TutorialPictures() {
    std::vector<std::string> paths;
    for (auto language : LANGUAGES)
        for (int page = 1; page <= 14; ++page)
            paths.push_back("Tutorial/" + Name(language) + "/" + std::to_string(page));
    return paths;
}

// What one kind of picture must look like: all of a kind share one size, of the given aspect
// (width / height) when it is positive.
struct Kind {
    // Borrowed, not copied: it must point to text that outlives the Kind, such as a literal or the
    // static names in AddPanelKinds.
    const char* name;
    std::vector<std::string> paths;
    double aspect;
};

// One kind per panel picture: both styles, at the aspect of the rectangle that shows it.
void AddPanelKinds(std::vector<Kind>& kinds) {
    // Static because each Kind keeps a c_str() from this list after the function returns. The
    // order has to follow the numeric values of PanelPictures::Kind, which index it below; a value
    // past the end makes at() throw.
    static const std::vector<std::string> names = {"header", "entry", "players button", "history button",
                                                   "share button", "history panel", "message strip"};
    for (const PanelPictures::Kind kind : PanelPictures::STYLED) {
        const PanelPictures::Size size = PanelPictures::SizeOf(kind);
        std::vector<std::string> paths;
        // Both styles go into one kind, so they must match each other in pixels and not just in
        // proportion.
        for (auto style : STYLES) paths.push_back(PanelPictures::PathOf(kind, style));
        kinds.push_back({names.at(std::size_t(kind)).c_str(), paths, size.width / size.height});
    }
    // The highlights have no style variants, so each is a kind with a single path, where only the
    // aspect can fail.
    const auto entry = PanelPictures::ENTRY_HIGHLIGHT_SIZE;
    const auto button = PanelPictures::BUTTON_HIGHLIGHT_SIZE;
    kinds.push_back({"entry highlight", {std::string(PanelPictures::ENTRY_HIGHLIGHT)}, entry.width / entry.height});
    kinds.push_back({"button highlight", {std::string(PanelPictures::BUTTON_HIGHLIGHT)}, button.width / button.height});
}

// An aspect of 0 asks only that the pictures of a kind be equally large. Sharp and blurred cards
// stand in one kind and so must agree in size, while the scaled copies need kinds of their own
// because their pixel sizes differ from the base. A new picture belongs in an existing kind only
// if it shares that kind's exact size.
std::vector<Kind> Kinds() {
    std::vector<Kind> kinds = {
        {"card pictures", CardPictures(), 2.5 / 3.5},
        {"large card copies", CardPictures({"Cards@2x/"}), 2.5 / 3.5},
        {"small card copies", CardPictures({"Cards@0.5x/", "BlurCards@0.5x/"}), 2.5 / 3.5},
        {"deck edge", {"Table/DeckEdge"}, 2.5 / 3.5},
        {"boards", Prefixed("Boards/", {Name(C::UIBackground::Green), Name(C::UIBackground::Red)}), 1.0},
        {"menu cards", MenuCards(), 0},
        {"menu windows", MenuWindows(), 0},
        {"upright menu windows", MenuWindows("_upright"), 0},
        {"room buttons", Prefixed("UI/RoomButtons/", {"Classic", "Golden"}), 0},
        {"deck rows", Prefixed("UI/Deck/", {"Classic", "Golden"}), 142.0 / 24.0},
        {"tutorial pictures", TutorialPictures(), 0},
        {"drop-target outline", {"Table/Target"}, 2.5 / 3.5},
        // Drawn 30 by 12 table units over the bottom of the screen.
        {"hand indicator", {"Table/HandIndicator"}, 30.0 / 12.0},
    };
    AddPanelKinds(kinds);
    return kinds;
}

TEST(AssetTreeTest, EveryNamedPictureExistsWithTheSizeOfItsKind) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // Also guards the failure message below, which reads the first and last entry of the size
        // map and needs at least one.
        ASSERT_FALSE(kind.paths.empty());
        // Keeps the first path found for each distinct size, since emplace leaves an existing
        // entry alone. One entry at the end means all pictures agree; otherwise the message names
        // an example of the smallest and of the largest size, ordered by width and then height.
        std::map<std::pair<int, int>, std::string> sizes;
        for (const std::string& path : kind.paths) {
            const auto image = assets::LoadImage(assets::Png(path));
            // A missing picture ends the whole test here, so later paths and kinds go unchecked
            // until it is there.
            ASSERT_TRUE(image.has_value()) << "missing or unreadable: " << path;
            sizes.emplace(std::pair{image->width, image->height}, path);
            if (kind.aspect > 0) {
                // The cast to double keeps the division from being cut to an integer: 250 / 350
                // would give 0 instead of 0.714. The tolerance allows for rounding to whole
                // pixels: 200 by 281 gives 0.712 and passes, 200 by 285 gives 0.702 and fails.
                EXPECT_NEAR(double(image->width) / image->height, kind.aspect, 0.01) << path;
            }
        }
        EXPECT_EQ(sizes.size(), 1u) << "pictures of one kind differ in size, e.g. " << sizes.begin()->second
                                    << " and " << sizes.rbegin()->second;
    }
}

TEST(AssetTreeTest, CardPicturesAreLargeEnoughToReadOnAPhone) {
    const auto face = assets::LoadImage(assets::Png("Cards/Classic/1_club"));
    ASSERT_TRUE(face.has_value());
    // The table shows a card about a sixth of the screen wide; a phone screen is 1000-2500 pixels.
    EXPECT_GE(face->width, 200);
    // A sixth of 2500 pixels is about 417, so the upper bound leaves some room without letting the
    // base picture grow to the size of the double copies.
    EXPECT_LE(face->width, 500);
}

// A large screen loads the double copies and a small one the half copies, in place of the base.
TEST(AssetTreeTest, CardCopiesAreTwiceAndHalfTheBasePicture) {
    const auto base = assets::LoadImage(assets::Png("Cards/Classic/1_club"));
    const auto large = assets::LoadImage(assets::Png("Cards@2x/Classic/1_club"));
    const auto small = assets::LoadImage(assets::Png("Cards@0.5x/Classic/1_club"));
    ASSERT_TRUE(base && large && small);
    EXPECT_EQ(large->width, 2 * base->width);
    // Integer division, so an odd base width rounds down: 251 would call for 125. Heights are left
    // to the aspect check on each kind of copy.
    EXPECT_EQ(small->width, base->width / 2);
}

// One picture can stand for all 28, because the test of kinds already requires them to share one
// size.
TEST(AssetTreeTest, TutorialPicturesAreLandscapeLikeTheGameScreen) {
    const auto picture = assets::LoadImage(assets::Png("Tutorial/French/12"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_GT(picture->width, picture->height);
}

TEST(AssetTreeTest, TheGameFontsAreCopiedIn) {
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const auto file = assets::Root() / "Fonts" / font;
        // Must stop the test on a missing font, since file_size throws when the file does not
        // exist.
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // Existence alone would accept an empty or cut-off copy; the floor on the size rules those
        // out.
        EXPECT_GT(std::filesystem::file_size(file), 100000u) << file;
    }
}

}  // namespace
}  // namespace felt
