// The menus' frames on the screen's shape: the places of the tabs and windows as given on a wide
// screen, and on an upright one the column above the window, the window across the screen.
#include <gtest/gtest.h>

#include "menus/MenuFrame.h"
#include "menus/UICard.h"
#include "menus/UIWindow.h"
#include "platform/scene/Camera.h"
#include "table/Constants.h"
#include "table/TableCamera.h"

namespace felt {
namespace {

void Fit(Camera& camera, int width, int height) {
    camera.pixelWidth = width;
    camera.pixelHeight = height;
    TableCamera::SetCamera(camera);
}

// The resting window's corners on the screen, in pixels.
struct Box {
    Vec3 min, max;
};
Box WindowOnScreen(const Camera& camera, const MenuFrame& frame) {
    const Vec3 half{UIWindow::kSize.x / 2, UIWindow::kSize.y / 2, 0};
    return {camera.WorldToScreenPoint(frame.WindowToWorld(Constants::VISIBLE_UI_WINDOW_POSITION - half)),
            camera.WorldToScreenPoint(frame.WindowToWorld(Constants::VISIBLE_UI_WINDOW_POSITION + half))};
}

TEST(MenuFrameTest, AWideScreenShowsThePlacesAsGiven) {
    for (const auto& [width, height] : {std::pair{1600, 800}, std::pair{800, 400}, std::pair{2400, 1080}}) {
        Camera camera;
        Fit(camera, width, height);
        MenuFrame frame;
        frame.Fit(camera);
        EXPECT_FALSE(frame.Upright());
        const Vec3 place{-7.5f, -1.8f, 0};
        EXPECT_EQ(frame.TabToWorld(place), place);
        EXPECT_EQ(frame.WindowToWorld(Constants::VISIBLE_UI_WINDOW_POSITION), Constants::VISIBLE_UI_WINDOW_POSITION);
    }
}

TEST(MenuFrameTest, AnUprightScreenStandsTheColumnAboveAWindowAcrossTheScreen) {
    for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{400, 800}}) {
        Camera camera;
        Fit(camera, width, height);
        MenuFrame frame;
        frame.Fit(camera);
        ASSERT_TRUE(frame.Upright());
        const Box window = WindowOnScreen(camera, frame);
        EXPECT_GT(window.min.x, 0);
        EXPECT_LT(window.max.x, float(width));
        EXPECT_GT(window.max.x - window.min.x, 0.9f * float(width)) << width << "x" << height;
        EXPECT_GT(window.min.y, 0);
        // The main menu's column, from its first tab's top to the game's card's foot, above it.
        const Vec3 columnTop = camera.WorldToScreenPoint(frame.TabToWorld({-7.5f, UICard::kSize.y / 2, 0}));
        const Vec3 columnFoot = camera.WorldToScreenPoint(frame.TabToWorld({-7.5f, -7.2f - UICard::kSize.y / 2, 0}));
        EXPECT_LT(columnTop.y, float(height));
        EXPECT_GT(columnFoot.y, window.max.y);
        EXPECT_NEAR(columnTop.x, float(width) / 2, 1);
        // A window on its way out leaves by the right edge.
        const Vec3 hiddenLeft = Constants::HIDDEN_UI_WINDOW_POSITION - Vec3{UIWindow::kSize.x / 2, 0, 0};
        EXPECT_GT(camera.WorldToScreenPoint(frame.WindowToWorld(hiddenLeft)).x, float(width) - 1);
    }
}

}  // namespace
}  // namespace felt
