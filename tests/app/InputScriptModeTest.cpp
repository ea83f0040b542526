#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/PhoneScene.h"
#include "app/ScreenshotMode.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/services/HouseAdService.h"
#include "support/ScriptedInput.h"
#include "support/ShellPhones.h"

namespace felt {
namespace {

ShowOptions DemoTable() {
    ShowOptions options;
    options.demo = true;
    return options;
}

InputScript Script(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScriptParser::Parse(text, script, error)) << error;
    return script;
}

// The frame of the phone's source is in PhoneInput when the finger tracking's phase runs; a phone
// without a source sees empty frames.
TEST(InputScriptModeTest, EveryPhoneStoresItsSourcesFrameBeforeTheFingersAreTracked) {
    PhoneScene phone;
    std::vector<InputFrame> seen;
    phone.GetScene().AddStep(StepPhase::TouchInput, [&](const FrameTime&) {
        seen.push_back(phone.GetScene().Get<PhoneInput>()->Frame());
    });
    test::PlayInput(phone, "mode touch\ndown 0 30 40\nwait 1\nmove 0 35 40\n");
    EXPECT_EQ(phone.Input().Source(), nullptr);
    phone.Step({InputScript::kFrameTime, InputScript::kFrameTime, 1});
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[0].touches.size(), 1u);
    EXPECT_EQ(seen[0].touches[0].position, (Vec2{30, 760}));
    EXPECT_EQ(seen[1].touches.at(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(seen[2].touches.empty());
}

// `felt --input FILE --screenshot FILE` on the demonstration table: the script's pictures are
// written mid-script at the screenshot's size, and the last picture after it.
TEST(InputScriptModeTest, TheScreenshotModeWritesTheScriptsShotsAndTheFinalFrame) {
    const auto dir = std::filesystem::temp_directory_path() / ("felt-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string first = (dir / "first.png").string(), second = (dir / "second.png").string();
    const InputScript script =
        Script("down 400 700\nwait 3\nshot " + first + "\nmove 600 600\nup\nwait 0.1s\nshot " + second + "\n");
    const std::string last = (dir / "last.png").string();
    ASSERT_EQ(ScreenshotMode::Run(last, 320, 200, dir / "no-assets", &script, DemoTable()), 0);
    for (const std::string& file : {first, second, last}) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->w, 320);
        EXPECT_EQ(picture->h, 200);
        SDL_FreeSurface(picture);
    }
    const InputScript unwritable = Script("shot " + (dir / "missing" / "x.png").string() + "\n");
    EXPECT_EQ(ScreenshotMode::Run(last, 320, 200, dir / "no-assets", &unwritable, DemoTable()), 1);
    std::filesystem::remove_all(dir);
}

// The screenshot warns of a frame drawn without its pictures, and only of that: a script that ends
// on the advertisement, which shows no picture, draws as it should even where no assets are.
TEST(InputScriptModeTest, OnlyAFrameThatMissedItsPicturesIsWarnedOf) {
    // The taps are worked out on a phone of the same size that plays the same frames first.
    test::ShellPhones probe({false});
    probe.Run(2.5f);
    std::string script = "wait 150\n";
    const auto play = [&](const std::string& canvas, const std::string& path, int wait) {
        const std::string lines = probe.Tap(0, canvas, path) + "wait " + std::to_string(wait) + "\n";
        probe.Play(0, lines);
        script += lines;
    };
    play("MainMenuCanvas", "PlayButton", 40);
    play("PlayMenuCanvas", "Window/Page/NewGameButton", 40);
    play("NewGameMenuCanvas", "Window/Page/ContinueButton", 40);
    play("DeckBuilderMenuCanvas", "Window/Page/StartButton", 70);
    play("GameCanvas", "QuitButton", 2);
    play("QuitPopupCanvas", "QuitPopup/YesButton", 2);
    const std::string toAd = script;
    ASSERT_TRUE(probe.Phone(0).Phone().GetScene().Get<HouseAdService>()->InterstitialShown());

    ShowOptions options;
    options.shell.room.listenAddress = "127.0.0.1";
    options.shell.room.port = 0;
    options.shell.discovery.port = 0;
    options.shell.discovery.broadcastAddress = "127.255.255.255";
    const auto dir = std::filesystem::temp_directory_path() / ("felt-warning-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* what;
        std::string script;
        bool warned;
    } cases[] = {{"the main menu", "wait 150\n", true}, {"the advertisement", toAd, false}};
    for (const auto& c : cases) {
        const InputScript script = Script(c.script);
        testing::internal::CaptureStderr();
        const int result = ScreenshotMode::Run((dir / "shot.png").string(), test::ShellPhones::kWidth,
                                               test::ShellPhones::kHeight, dir / "no-assets", &script, options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(said.find("no pictures found") != std::string::npos, c.warned) << c.what << ": " << said;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace felt
