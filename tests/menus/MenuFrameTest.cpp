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
Box WindowOnScreen(const Camera& camera, const MenuFrame& frame, Vec2 size = UIWindow::kSize) {
    const Vec3 half{size.x / 2, size.y / 2, 0};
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

// Upright, the main menu stands its column down to the game's card's band above its window, and a
// page its one tab, whole, above its taller window; each stack clear of the banners' bands and
// the window all but across the screen (less where a short screen leaves no height for it).
TEST(MenuFrameTest, AnUprightScreenStandsTheColumnAboveAWindowAcrossTheScreen) {
    constexpr float kReserved = 60;
    for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{400, 800}, std::pair{1080, 1920}}) {
        for (const bool page : {false, true}) {
            SCOPED_TRACE(::testing::Message() << width << "x" << height << (page ? " page" : " main menu"));
            Camera camera;
            Fit(camera, width, height);
            MenuFrame frame;
            const MenuFrame::Stack stack = page ? MenuFrame::Page() : MenuFrame::MainMenu();
            frame.Fit(camera, stack, kReserved);
            ASSERT_TRUE(frame.Upright());
            const Box window = WindowOnScreen(camera, frame, stack.window);
            EXPECT_GT(window.min.x, 0);
            EXPECT_LT(window.max.x, float(width));
            EXPECT_GT(window.max.x - window.min.x, (height * 9 >= width * 20 ? 0.9f : 0.7f) * float(width));
            EXPECT_GE(window.min.y, kReserved - 1);
            // The column, from its first tab's top to where the window begins, above it.
            const Vec3 columnTop = camera.WorldToScreenPoint(frame.TabToWorld({-7.5f, stack.columnTop, 0}));
            const Vec3 columnFoot = camera.WorldToScreenPoint(frame.TabToWorld({-7.5f, stack.columnFoot, 0}));
            EXPECT_LE(columnTop.y, float(height) - kReserved + 1);
            EXPECT_GE(columnFoot.y, window.max.y - 4);  // the main window covers a hair of the column
            EXPECT_LT(columnFoot.y - window.max.y, 0.02f * float(height));
            EXPECT_NEAR(columnTop.x, float(width) / 2, 1);
            EXPECT_NEAR((window.min.x + window.max.x) / 2, float(width) / 2, 1);
            // A window on its way out leaves by the right edge, wholly.
            const Vec3 hiddenLeft = frame.HiddenWindowPosition() - Vec3{stack.window.x / 2, 0, 0};
            EXPECT_GT(camera.WorldToScreenPoint(frame.WindowToWorld(hiddenLeft)).x, float(width));
        }
    }
}

}  // namespace
}  // namespace felt
