// The message strip: how long a message stays, what a second message does to the first, and
// where the advertising banner goes meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "panels/BannerPosition.h"
#include "panels/LogsManager.h"
#include "panels/MessageStripCanvas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Text.h"

namespace felt {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so that five seconds are exactly 40 frames

struct Banner : BannerPosition {
    std::vector<const char*> moves;
    void MoveBannerToTop() override { moves.push_back("top"); }
    void MoveBannerToBottom() override { moves.push_back("bottom"); }
};

struct Strip : ::testing::Test {
    Strip() {
        logs = &scene.Emplace<LogsManager>(scene, MessageStripCanvas::Build(canvases, "Classic"));
        logs->AddStepTo(scene);
        scene.Provide<BannerPosition>(banner);
    }
    // Runs frames until `seconds` have passed, counting those in which the strip showed.
    int Run(float seconds) {
        int shown = 0;
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
            time += kFrame;
            scene.Step(FrameTime{kFrame, kFrame, time});
            if (logs->StripShown()) ++shown;
        }
        return shown;
    }

    Scene scene;
    CanvasSet canvases;
    Banner banner;
    LogsManager* logs = nullptr;
    double time = 0;
};

TEST_F(Strip, AMessageShowsForFiveSecondsWhileTheBannerMovesAway) {
    EXPECT_FALSE(logs->StripShown());
    LogsManager::DisplayLogInGame(scene, "Info : The deck must contain at least one card");
    EXPECT_EQ(Run(1), 8);
    EXPECT_EQ(logs->TextUI().text, "> Info : The deck must contain at least one card");
    EXPECT_EQ(banner.moves, (std::vector<const char*>{"top"}));
    EXPECT_EQ(Run(4), 31);  // the last frame of the five seconds takes it away
    EXPECT_FALSE(logs->StripShown());
    EXPECT_EQ(logs->TextUI().text, "");
    EXPECT_EQ(banner.moves, (std::vector<const char*>{"top", "bottom"}));
    EXPECT_EQ(Run(2), 0);
}

TEST_F(Strip, ASecondMessageReplacesTheFirstAndStaysAFullFiveSeconds) {
    LogsManager::DisplayLogInGame(scene, "first");
    Run(3);
    LogsManager::DisplayLogInGame(scene, "second");
    Run(kFrame);
    EXPECT_EQ(logs->TextUI().text, "> second");
    EXPECT_EQ(Run(4.75f), 38);  // 7.875 s after the first, which would have gone at 5 s
    EXPECT_TRUE(logs->StripShown());
    EXPECT_EQ(Run(kFrame), 0);
    EXPECT_EQ(banner.moves, (std::vector<const char*>{"top", "top", "bottom"}));
}

TEST(LogsManagerTest, ASceneWithoutAStripOrABannerIgnoresMessages) {
    Scene scene;
    LogsManager::DisplayLogInGame(scene, "nobody listens");
    CanvasSet canvases;
    LogsManager logs(scene, MessageStripCanvas::Build(canvases, "Golden"));
    logs.DisplayLog("no banner to move");
    logs.Step(FrameTime{6, 6, 6});
    EXPECT_FALSE(logs.StripShown());
}

}  // namespace
}  // namespace felt
