/*
 * Exercises text wrapping and styling with the fonts found under the default resource root. Wrap
 * limits are measured with the same shaper, so the expected line breaks do not rest on fixed glyph
 * widths. Layouts are reduced to one string per line to compare wrapping, or read piece by piece
 * for colour, size and weight. The last test goes through a text element on a canvas, whose
 * rectangle supplies the wrap width.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaper.h"

namespace felt {
namespace {

// Joins the pieces of each line so that wrapping can be compared however many style runs a line
// holds. A line without pieces gives an empty string and still counts.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const TextPiece& piece : line.pieces) text += piece.text;
        lines.push_back(text);
    }
    return lines;
}

// A fixture is built anew for each test, so a layout kept by the shaper in one test cannot serve
// another.
class TextLayoutTest : public ::testing::Test {
  protected:
    TextShaper shaper{Resources::DefaultRoot()};
    TextStyle style;
};

TEST_F(TextLayoutTest, FontsOfTheAssetsAreFound) {
    EXPECT_TRUE(shaper.HasFonts());
}

TEST_F(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndKeepsNewLines) {
    const float oneTwo = shaper.Width("one two", style, 1);
    // The limit is the width of two words plus one unit, so the third word has to wrap, while the
    // newline forces the break before the fourth.
    const auto wrapped = shaper.Layout("one two three\nfour", style, oneTwo + 1, 1);
    EXPECT_EQ(LineTexts(*wrapped), (std::vector<std::string>{"one two", "three", "four"}));
    for (const TextLine& line : wrapped->lines) EXPECT_LE(line.width, oneTwo + 1);

    // A width of 0 sets no limit, so the three words stay on one line.
    const auto unwrapped = shaper.Layout("one two three", style, 0, 1);
    EXPECT_EQ(LineTexts(*unwrapped), (std::vector<std::string>{"one two three"}));

    // A word wider than the limit breaks between letters. Only the first line is compared exactly,
    // because how the later letters fit depends on the font.
    const float abc = shaper.Width("abc", style, 1);
    const auto broken = shaper.Layout("abcdefgh", style, abc + 0.5f, 1);
    ASSERT_GE(broken->lines.size(), 3u);
    EXPECT_EQ(LineTexts(*broken).front(), "abc");
    // An accented letter takes more than one byte in UTF-8, so the split into two, two and one
    // shows that breaks fall between characters, not inside them.
    const float twoAccents = shaper.Width("éé", style, 1);
    EXPECT_EQ(LineTexts(*shaper.Layout("ééééé", style, twoAccents + 0.5f, 1)),
              (std::vector<std::string>{"éé", "éé", "é"}));

    // A final newline opens an empty last line that is as tall as the first, hence twice the
    // height.
    const auto trailing = shaper.Layout("a\n", style, 0, 1);
    EXPECT_EQ(LineTexts(*trailing), (std::vector<std::string>{"a", ""}));
    EXPECT_NEAR(trailing->height, 2 * trailing->lines[0].height, 0.01);
}

TEST_F(TextLayoutTest, ColouredAndSizedRunsKeepTheirStyleAcrossWrappedLines) {
    // The limit is one unit short of the three red words, so the red run is split over both lines
    // and the space at the break is dropped.
    const auto layout = shaper.Layout("<color=#e53f2e>red words here</color> <size=28><b>big</b></size>", style,
                                      shaper.Width("red words here", style, 1) - 1, 1);
    ASSERT_EQ(LineTexts(*layout), (std::vector<std::string>{"red words", "here big"}));
    EXPECT_EQ(layout->lines[0].pieces[0].color, Color::FromBytes(0xe5, 0x3f, 0x2e));
    const TextPiece& big = layout->lines[1].pieces.back();
    EXPECT_EQ(big.text, "big");
    EXPECT_EQ(big.pixelSize, 28);
    EXPECT_TRUE(big.bold);
    // The big run makes its line taller than the first.
    EXPECT_GT(layout->lines[1].height, layout->lines[0].height);
}

TEST_F(TextLayoutTest, SizeIsShapedAtThePixelSizeItIsDrawnAt) {
    const auto small = shaper.Layout("Player", style, 0, 1);
    const auto large = shaper.Layout("Player", style, 0, 2);
    // The last argument of Layout scales the style: 14 becomes 28 at scale 2. The widths below get
    // a tolerance, since shaping at two sizes need not give an exact double.
    EXPECT_EQ(small->lines[0].pieces[0].pixelSize, 14);
    EXPECT_EQ(large->lines[0].pieces[0].pixelSize, 28);
    EXPECT_NEAR(large->width, 2 * small->width, 2);
    // An unchanged text is laid out once.
    EXPECT_EQ(shaper.Layout("Player", style, 0, 2), large);
}

TEST_F(TextLayoutTest, PreferredHeightGrowsWithTheLinesAtTheElementsWidth) {
    CanvasSet set(&shaper);
    Canvas& canvas = set.Add("Canvas", 0, {{800, 600}, 0});
    // The screen is twice the canvas in both directions, so text is scaled by 2, while the label's
    // width of 120 stays in canvas units.
    set.SetScreenSize(1600, 1200);
    RectTransform& label = canvas.Root().AddChild("label");
    label.SetSizeDelta({120, 20});
    Text& text = label.Add<Text>("one");
    const float one = text.PreferredHeight();
    EXPECT_GT(one, 10);
    EXPECT_LT(one, 25);
    text.text = "one\ntwo\nthree";
    EXPECT_NEAR(text.PreferredHeight(), 3 * one, 0.5);
    // This string has no newline, so its extra height can come only from wrapping at the label's
    // width.
    text.text = "a rather long sentence that wraps over several lines of this label";
    EXPECT_GT(text.PreferredHeight(), 2.5f * one);
}

}  // namespace
}  // namespace felt
