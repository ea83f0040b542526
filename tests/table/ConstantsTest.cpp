/*
 * Checks Constants by exact value: the names and numbers of its enumerations, the cyclic order of
 * the player colours, two camera rotations and the bytes of two colours. The tests share no state,
 * so a failure points at one table or one conversion.
 */
#include "table/Constants.h"

#include <gtest/gtest.h>

namespace felt {
namespace {

using C = Constants;

TEST(ConstantsTest, EnumerationNamesRoundTripExactly) {
    EXPECT_EQ(C::ToString(C::Owner::deck), "deck");
    EXPECT_EQ(C::ToString(C::Owner::board), "board");
    EXPECT_EQ(C::ToString(C::UILanguage::French), "French");
    EXPECT_EQ(C::ToString(C::UIType::neutral), "neutral");
    EXPECT_EQ(C::ToString(C::BlurState::BlurAllButDeck), "BlurAllButDeck");
    EXPECT_EQ(C::Parse<C::Owner>("hand"), C::Owner::hand);
    EXPECT_EQ(C::Parse<C::UIBackground>("Red"), C::UIBackground::Red);
    EXPECT_EQ(C::Parse<C::MenuType>("tutorial_menu"), C::MenuType::tutorial_menu);
    // Parsing is exact: case and surrounding spaces matter.
    EXPECT_FALSE(C::Parse<C::Owner>("Deck").has_value());
    EXPECT_FALSE(C::Parse<C::UILanguage>("french").has_value());
    EXPECT_FALSE(C::Parse<C::UIStyle>(" Classic").has_value());
    // The numbers of UIType have a gap: 3 names nothing although neutral is 4, and an unnamed
    // value must give an empty text, not a neighbour's name.
    EXPECT_EQ(C::ToString(static_cast<C::UIType>(3)), "");
}

// Inserting or reordering an enumerator would shift these numbers while the names still
// round-trip, so the numbers are pinned apart from the names.
TEST(ConstantsTest, EnumerationValuesAreTheWireNumbers) {
    EXPECT_EQ(static_cast<int>(C::UIType::neutral), 4);
    EXPECT_EQ(static_cast<int>(C::SoundType::FlipDeck), 4);
    EXPECT_EQ(static_cast<int>(C::GameState::GameOver), 2);
}

TEST(ConstantsTest, PlayerColorsStepCyclically) {
    EXPECT_EQ(C::NextPlayerColor("Red"), "White");
    EXPECT_EQ(C::PreviousPlayerColor("White"), "Red");
    EXPECT_EQ(C::NextPlayerColor("White"), "Light grey");
    EXPECT_EQ(C::PreviousPlayerColor("Light grey"), "White");
    std::string_view color = "Blue";
    // One step per colour is a full turn whatever the length of the list, so it must end where it
    // began.
    for (std::size_t i = 0; i < C::PLAYER_COLOR.size(); ++i) color = C::NextPlayerColor(color);
    EXPECT_EQ(color, "Blue");
    // A name outside the list (a stored value from elsewhere) stands before the first colour.
    EXPECT_EQ(C::NextPlayerColor("Teal"), "White");
    EXPECT_EQ(C::PreviousPlayerColor("Teal"), "Dark orange");
    EXPECT_EQ(C::PreviousPlayerColor(""), "Dark orange");
}

TEST(ConstantsTest, CameraRotations) {
    const Vec3 tilt = C::CAMERA_ROTATION_HAND_VIEW.EulerAngles();
    // 335 is a tilt of -25 degrees read as a positive angle; the tolerance takes up the rounding
    // of the conversion from the quaternion.
    EXPECT_NEAR(tilt.x, 335.0f, 1e-4);
    EXPECT_EQ(tilt.y, 0.0f);
    EXPECT_EQ(tilt.z, 0.0f);
    EXPECT_EQ(C::CAMERA_ROTATION_BOARD_VIEW, Quat::Identity());
}

TEST(ConstantsTest, ColoursComeFromTheirBytes) {
    EXPECT_EQ(C::COLISION_COLOR.R8(), 255);
    EXPECT_EQ(C::COLISION_COLOR.G8(), 128);
    EXPECT_EQ(C::COLISION_COLOR.A8(), 255);
    EXPECT_EQ(C::BUTTON_HIGHLIGHT_COLOR.ToHtmlRgb(), "#0050ff");
}

}  // namespace
}  // namespace felt
