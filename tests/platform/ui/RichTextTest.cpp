/*
 * Checks how marked-up strings are split into styled runs. One table of strings is parsed against
 * a single base style and compared run by run; it covers nested and crossed tags, malformed ones
 * that stay as text, and a size held to its limit. A second test takes the route that leaves tags
 * unread.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace felt {
namespace {

constexpr Color kWhite = Color::White();
constexpr Color kRed = Color::FromBytes(0xe5, 0x3f, 0x2e);
constexpr Color kGreen = Color::FromBytes(0, 0xff, 0);

struct MarkupCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, TagsBecomeRunsAndAnythingElseStaysText) {
    // The base run has no text of its own; its white, 14 and not bold are what a run falls back to
    // where no tag applies.
    const TextRun base{{}, kWhite, 14, false};
    // An end tag restores only its own property: in the nested row d is green, 20 and bold, while
    // e is back to white and 14 but still bold.
    const MarkupCase cases[] = {
        {"plain", {{"plain", kWhite, 14, false}}},
        {"<color=#e53f2e>Player</color> took a card",
         {{"Player", kRed, 14, false}, {" took a card", kWhite, 14, false}}},
        {"<size=15>History :</size>", {{"History :", kWhite, 15, false}}},
        {"a<b>b<color=#00ff00>c<size=20>d</size></color>e</b>f",
         {{"a", kWhite, 14, false},
          {"b", kWhite, 14, true},
          {"c", kGreen, 14, true},
          {"d", kGreen, 20, true},
          {"e", kWhite, 14, true},
          {"f", kWhite, 14, false}}},
        // Crossed closing tags end the innermost tag of their own kind.
        {"<b><color=#e53f2e>x</b>y</color>", {{"x", kRed, 14, true}, {"y", kRed, 14, false}}},
        {"<i>x</i>", {{"<i>x</i>", kWhite, 14, false}}},
        {"<color=#zz0000>x</color>", {{"<color=#zz0000>x</color>", kWhite, 14, false}}},
        {"<size=-3>x", {{"<size=-3>x", kWhite, 14, false}}},
        {"</b>x", {{"</b>x", kWhite, 14, false}}},
        {"a < b <color=#e53f2e", {{"a < b <color=#e53f2e", kWhite, 14, false}}},
        {"<<b>x", {{"<", kWhite, 14, false}, {"x", kWhite, 14, true}}},
        {"<size=99999>big", {{"big", kWhite, RichText::kMaxSize, false}}},
        {"<color=\"#e53f2e\">q", {{"q", kRed, 14, false}}},
        {"", {}},
    };
    // The markup is streamed as the message because nothing else would tell which row failed.
    for (const MarkupCase& c : cases) EXPECT_EQ(RichText::Parse(c.markup, base), c.runs) << c.markup;
}

TEST(RichTextTest, PlainKeepsTheTags) {
    const TextRun base{{}, kWhite, 14, false};
    EXPECT_EQ(RichText::Plain("<b>x</b>", base), (std::vector<TextRun>{{"<b>x</b>", kWhite, 14, false}}));
}

}  // namespace
}  // namespace felt
