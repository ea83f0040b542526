#include <gtest/gtest.h>

#include <variant>

#include "platform/input/InputScriptParser.h"
#include "platform/input/ScriptedInputSource.h"

namespace felt {
namespace {

constexpr int kHeight = 800;

// What a player of the script does: each frame it runs is collected, each picture noted.
using Played = std::variant<InputFrame, std::string>;
std::vector<Played> Play(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScriptParser::Parse(text, script, error)) << error;
    ScriptedInputSource source(script, kHeight);
    std::vector<Played> played;
    for (ScriptRequest request = source.Next(); request != ScriptRequest::Done; request = source.Next()) {
        if (request == ScriptRequest::Frame) played.emplace_back(source.Collect(InputScript::kFrameTime));
        if (request == ScriptRequest::Shot) played.emplace_back(source.ShotFile());
        if (request == ScriptRequest::Guest) played.emplace_back(source.GuestOnline() ? "guest online" : "guest offline");
        if (played.size() > 100) break;
    }
    EXPECT_EQ(source.Next(), ScriptRequest::Done);
    return played;
}

const InputFrame& FrameAt(const std::vector<Played>& played, std::size_t i) {
    return std::get<InputFrame>(played.at(i));
}

TEST(ScriptedInputSourceTest, ClicksPinchesAndShotsComeOutFrameByFrame) {
    const auto played = Play(
        "move 100 100\n"
        "down 100 100\n"
        "up\n"        // in the same frame as the press: the release follows on the next frame
        "wait 2\n"
        "mode touch\n"
        "down 0 10 790\n"
        "down 1 20 790\n"
        "wait 1\n"
        "move 1 30 780\n"
        "shot a.png\n"  // the move before it has run first
        "up 0\n"
        "up 1\n");
    ASSERT_EQ(played.size(), 6u);
    const MouseState& pressed = FrameAt(played, 0).mouse;
    EXPECT_TRUE(pressed.present && pressed.primaryPressed && pressed.primaryHeld && !pressed.primaryReleased);
    EXPECT_EQ(pressed.position, (Vec2{100, 700}));  // from the bottom left
    const MouseState& released = FrameAt(played, 1).mouse;
    EXPECT_TRUE(released.primaryReleased && !released.primaryHeld);

    const auto& began = FrameAt(played, 2).touches;
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    EXPECT_EQ(began[0].position, (Vec2{10, 10}));
    EXPECT_EQ(began[1].fingerId, 1);
    EXPECT_FALSE(FrameAt(played, 2).mouse.primaryHeld);

    const auto& moved = FrameAt(played, 3).touches;
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(moved[1].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[1].deltaPosition, (Vec2{10, 10}));
    EXPECT_FLOAT_EQ(moved[1].deltaTime, InputScript::kFrameTime);

    EXPECT_EQ(std::get<std::string>(played[4]), "a.png");
    const auto& ended = FrameAt(played, 5).touches;
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
    EXPECT_EQ(ended[1].phase, TouchPhase::Ended);
}

// A guest step goes before the frame of the steps written with it.
TEST(ScriptedInputSourceTest, WaitsRunEmptyFramesAndTextKeysAndGuestStepsLandInTheirFrame) {
    const auto played = Play(
        "shot first.png\n"
        "wait 0.05s\n"
        "text h\xC3\xA9\n"
        "key backspace\n"
        "wheel 1\n"
        "wait 2\n"
        "key escape\n"
        "key ctrl+z\n"
        "guest offline\n"
        "wait 1\n"
        "guest online\n");
    ASSERT_EQ(played.size(), 9u);
    EXPECT_EQ(std::get<std::string>(played[0]), "first.png");  // the frame already shown
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(FrameAt(played, i).keys.empty());
    const InputFrame& typed = FrameAt(played, 4);
    EXPECT_EQ(typed.text, "h\xC3\xA9");
    EXPECT_EQ(typed.keys, std::vector<Key>{Key::Backspace});
    EXPECT_EQ(typed.mouse.wheel, 1);
    EXPECT_EQ(FrameAt(played, 5).mouse.wheel, 0);
    EXPECT_EQ(std::get<std::string>(played[6]), "guest offline");
    EXPECT_EQ(FrameAt(played, 7).keys, (std::vector<Key>{Key::Escape, Key::Undo}));
    EXPECT_EQ(std::get<std::string>(played[8]), "guest online");
}

// A finger lifted in the same frame as it came down still shows one frame down, so a script of
// quick taps plays the same as slow ones.
TEST(ScriptedInputSourceTest, ATapWithoutAWaitStillShowsTheFingerDown) {
    const auto played = Play("mode touch\ndown 0 5 5\nup 0\n");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(FrameAt(played, 0).touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(FrameAt(played, 1).touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Play("").empty());
}

}  // namespace
}  // namespace felt
