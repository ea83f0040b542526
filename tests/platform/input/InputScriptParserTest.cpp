/*
 * Feeds short scripts to InputScriptParser and compares the steps, error messages and refusals
 * that come back. Good scripts go through the helper Parsed, which expects success; bad ones call
 * Parse directly, since there the failure and its message are the result wanted. The last test
 * goes through Load with files written to a temporary folder, where the path is put before the
 * message. Steps are checked by index, so the size is asserted first, and each step's line ties it
 * back to the script text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/input/InputScriptParser.h"

namespace felt {
namespace {

// A failed parse is recorded but does not stop the test, and the script comes back without steps.
// Callers therefore assert the number of steps before they index into them.
InputScript Parsed(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScriptParser::Parse(text, script, error)) << text << " -> " << error;
    return script;
}

TEST(InputScriptParserTest, PointerStepsOfTheMouseAndOfFingers) {
    const InputScript script = Parsed(
        "# a click, then a pinch\n"
        "move 10 20\n"
        "down 10.5 20\r\n"
        "  up\n"
        "\n"
        "mode touch\n"
        "down 0 100 200\n"
        "down 1 300 200\n"
        "move 1 350 210\n"
        "up 1\n"
        "cancel 0 90 190\n");
    // Eleven lines give eight steps: the comment, the empty line and the mode line add none.
    ASSERT_EQ(script.steps.size(), 8u);
    const ScriptStep& hover = script.steps[0];
    EXPECT_TRUE(hover.mouse);
    EXPECT_EQ(hover.action, ScriptAction::Move);
    EXPECT_EQ(hover.line, 2);
    // This line ends in \r\n; the carriage return must not become part of the 20.
    EXPECT_EQ(script.steps[1].position, (Vec2{10.5f, 20}));
    // A lift without a position happens where the pointer last was.
    EXPECT_EQ(script.steps[2].action, ScriptAction::Up);
    EXPECT_EQ(script.steps[2].position, (Vec2{10.5f, 20}));
    EXPECT_EQ(script.steps[2].line, 4);
    const ScriptStep& second = script.steps[4];
    EXPECT_FALSE(second.mouse);
    EXPECT_EQ(second.pointer, 1);
    EXPECT_EQ(second.position, (Vec2{300, 200}));
    // The lift of finger 1 takes that finger's own last place, from its move to 350 210 and not
    // from its press at 300 200.
    EXPECT_EQ(script.steps[6].position, (Vec2{350, 210}));
    EXPECT_EQ(script.steps[7].action, ScriptAction::Cancel);
    EXPECT_EQ(script.steps[7].pointer, 0);
}

// One blank ends the word `text`; every character after it is typed, spaces at either end too.
TEST(InputScriptParserTest, TextTypesEverythingAfterTheBlankThatEndsTheWord) {
    // With four blanks after the word, the first is dropped and three are typed. A tab ends the
    // word as well as a space does, and indentation before the word is not typed.
    const struct {
        const char* line;
        const char* typed;
    } cases[] = {
        {"text of the table", "of the table"},
        {"text  of the table", " of the table"},
        {"text    ", "   "},
        {"text\tab", "ab"},
        {"  text x ", "x "},
    };
    for (const auto& c : cases) {
        const InputScript script = Parsed(c.line);
        ASSERT_EQ(script.steps.size(), 1u) << c.line;
        EXPECT_EQ(script.steps[0].text, c.typed) << c.line;
    }
}

TEST(InputScriptParserTest, WaitsTextKeysWheelAndShots) {
    const InputScript script = Parsed(
        "wait 3\n"
        "wait 0.5s\n"
        "wait 0.001s\n"
        "text  Caf\xC3\xA9 au lait #2 \n"
        "key backspace\n"
        "wheel -2.5\n"
        "shot pictures/after typing.png  \n"
        "guest offline\n"
        "guest online\n");
    ASSERT_EQ(script.steps.size(), 9u);
    EXPECT_EQ(script.steps[0].frames, 3);
    // Seconds turn into frames at 60 a second, so 0.5 gives 30; 0.001 would be 0.06 of a frame and
    // is raised to 1.
    EXPECT_EQ(script.steps[1].frames, 30);
    EXPECT_EQ(script.steps[2].frames, 1);  // never less than one frame
    // The # inside the text is typed and starts no comment.
    EXPECT_EQ(script.steps[3].text, " Caf\xC3\xA9 au lait #2 ");
    EXPECT_EQ(script.steps[4].key, Key::Backspace);
    EXPECT_FLOAT_EQ(script.steps[5].wheel, -2.5f);
    EXPECT_EQ(script.steps[6].action, ScriptAction::Shot);
    // A file name keeps its inner blank but loses those at its end, unlike typed text.
    EXPECT_EQ(script.steps[6].text, "pictures/after typing.png");
    EXPECT_EQ(script.steps[7].action, ScriptAction::GuestNetwork);
    EXPECT_FALSE(script.steps[7].online);
    EXPECT_TRUE(script.steps[8].online);
    EXPECT_EQ(script.FirstGuestLine(), 8);  // felt refuses it without the demonstration table
    // Lines start at 1, which leaves 0 free to mean that the script has no guest step.
    EXPECT_EQ(Parsed("wait 1\n").FirstGuestLine(), 0);
}

// A glide moves its pointers together in equal steps, one frame at a time: a drag or a pinch.
TEST(InputScriptParserTest, AGlideBecomesOneMoveOfEachPointerPerFrame) {
    const InputScript pinch = Parsed("mode touch\ndown 0 100 100\ndown 1 200 100\nglide 4 0 60 100 1 240 90\n");
    // Two presses, then four frames of two moves and a one-frame wait each: 2 + 4 * 3 = 14.
    ASSERT_EQ(pinch.steps.size(), 2u + 4 * 3);
    // Skips the two presses and the first frame's three steps. After two of four frames the
    // fingers are halfway: x from 100 to 60 is at 80, x from 200 to 240 at 220, y from 100 to 90
    // at 95.
    const ScriptStep* frame2 = &pinch.steps[2 + 3];
    EXPECT_EQ(frame2[0].pointer, 0);
    EXPECT_EQ(frame2[0].action, ScriptAction::Move);
    EXPECT_EQ(frame2[0].position, (Vec2{80, 100}));
    EXPECT_EQ(frame2[1].position, (Vec2{220, 95}));
    EXPECT_EQ(frame2[2].action, ScriptAction::Wait);
    EXPECT_EQ(frame2[2].frames, 1);
    // Steps made from a glide keep the line of the glide itself.
    EXPECT_EQ(pinch.steps.back().line, 4);
    EXPECT_EQ(pinch.steps[pinch.steps.size() - 2].position, (Vec2{240, 90}));
    // The mouse glides with its button up too, and a later lift happens where the glide ended.
    const InputScript hover = Parsed("glide 0.05s 30 60\ndown 30 60\nglide 2 0 40 80\nup\n");
    // 0.05s is three frames of a move and a wait, 6 steps; the press adds 1, the two-frame glide 4
    // and the lift 1, 12 in all.
    ASSERT_EQ(hover.steps.size(), 3u * 2 + 1 + 2 * 2 + 1);
    // With no earlier move the mouse starts at 0 0, so a third of the way to 30 60 is 10 20.
    EXPECT_EQ(hover.steps[0].position, (Vec2{10, 20}));
    EXPECT_TRUE(hover.steps[0].mouse);
    EXPECT_EQ(hover.steps.back().position, (Vec2{40, 80}));
}

// Each bad script stops at its bad line with a one-line message naming it.
TEST(InputScriptParserTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The errors may be just the beginning of the full message. Several rows sit right at a limit:
    // 0 and 36001 frames lie one outside the range 1 to 36000, and pointer 10 is one past 9.
    const Case cases[] = {
        {"clik 1 2", "line 1: unknown step \"clik\""},
        {"wait 1\ndown 1 2 3 4", "line 2: down wants [POINTER] X Y"},
        {"down 12", "line 1: down wants [POINTER] X Y"},
        {"move x 2", "line 1: \"x\" is not a pixel position"},
        {"move 1 nan", "line 1: \"nan\" is not a pixel position"},
        {"move 1 1e9", "line 1: \"1e9\" is not a pixel position"},
        {"up", "line 1: the mouse button is not down"},
        {"down 1 1\ndown 2 2", "line 2: the mouse button is already down"},
        {"down 1 5 5", "line 1: the mouse is pointer 0"},
        {"down 1 1\ncancel", "line 2: only fingers are canceled"},
        {"mode touch\nmove 0 1 1", "line 2: finger 0 is not down"},
        {"mode touch\ndown 10 1 1", "line 2: \"10\" is not a pointer number from 0 to 9"},
        {"mode touch\ndown -1 1 1", "line 2: \"-1\" is not a pointer number"},
        {"mode touch\ndown 1.5 1 1", "line 2: \"1.5\" is not a pointer number"},
        {"mode touch\ndown 0 1 1\nmode mouse", "line 3: the mode cannot change while a pointer is down"},
        {"mode pen", "line 1: mode wants mouse or touch"},
        {"wait", "line 1: wait wants frames"},
        {"wait 0", "line 1: wait wants frames"},
        {"wait 36001", "line 1: wait wants frames"},
        {"wait -1s", "line 1: wait wants frames"},
        {"wait 2 s", "line 1: wait wants frames"},
        {"wait s", "line 1: wait wants frames"},
        {"wheel", "line 1: wheel wants a number"},
        {"wheel up", "line 1: wheel wants a number"},
        {"text", "line 1: text wants UTF-8 text"},
        {"text ", "line 1: text wants UTF-8 text"},
        {"text \xC3", "line 1: text wants UTF-8 text"},
        {"text \xC0\xAF", "line 1: text wants UTF-8 text"},  // an overlong slash
        {"text a\tb", "line 1: text wants UTF-8 text"},
        {"key f1", "line 1: key wants one of escape"},
        {"key", "line 1: key wants one of escape"},
        {"shot   ", "line 1: shot wants the name of a PNG file"},
        {"guest", "line 1: guest wants offline or online"},
        {"guest off line", "line 1: guest wants offline or online"},
        {"glide 10", "line 1: glide wants FRAMES then X Y"},
        {"glide 5 1 2 3 4", "line 1: glide wants FRAMES then X Y"},
        {"glide x 1 1", "line 1: glide wants frames (1 to 36000)"},
        {"mode touch\nglide 5 0 1 1", "line 2: finger 0 is not down"},
        {"mode touch\ndown 0 1 1\nglide 5 0 1 1 0 2 2", "line 3: pointer 0 glides twice"},
    };
    for (const Case& c : cases) {
        InputScript script;
        // A step left in beforehand shows that a failed parse empties the script, including steps
        // from good lines before the bad one.
        script.steps.resize(1);
        std::string error;
        EXPECT_FALSE(InputScriptParser::Parse(c.script, script, error)) << c.script;
        // Finding the text at position 0 means the message starts with it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(script.steps.empty());
    }
    std::string error;
    InputScript script;
    EXPECT_FALSE(InputScriptParser::Parse("wait 1\n" + std::string(5000, 'x'), script, error));
    EXPECT_EQ(error, "line 2: the line is longer than 4096 bytes");
}

TEST(InputScriptParserTest, FilesThatCannotBeReadOrAreTooLargeAreRefused) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("felt-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScriptParser::Load(dir / "missing.txt", script, error));
    EXPECT_EQ(error, (dir / "missing.txt").string() + ": cannot be read");
    {
        // The block closes the stream, so the whole file is written before Load reads it. Each
        // line is valid by itself; it is the 1,400,000 bytes together that are refused.
        std::ofstream big(dir / "big.txt");
        for (int i = 0; i < 200000; ++i) big << "wait 1\n";
    }
    EXPECT_FALSE(InputScriptParser::Load(dir / "big.txt", script, error));
    EXPECT_NE(error.find("longer than"), std::string::npos);
    {
        std::ofstream bad(dir / "bad.txt");
        bad << "wait 1\nwait x\n";
    }
    EXPECT_FALSE(InputScriptParser::Load(dir / "bad.txt", script, error));
    // Compared in full, so this also holds the end of the wait message that the table above leaves
    // out.
    EXPECT_EQ(error, (dir / "bad.txt").string() + ": line 2: wait wants frames (1 to 36000) or seconds such as 0.5s");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace felt
