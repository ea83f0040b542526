// The sliding tabs and windows of the menus on a phone running the game shell: where they go for
// each menu, when a page's canvas takes touches, what is drawn, and the sprites after a switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "menus/MenuFrame.h"
#include "menus/MenuWidgets.h"
#include "menus/UIWindow.h"
#include "menus/UIManager.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "support/ShellPhones.h"
#include "table/TableCamera.h"
#include "ui/StoredPreferences.h"

namespace felt {
namespace {

using UIType = Constants::UIType;
using MenuType = Constants::MenuType;

class MenuWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { phones.Run(2.5f); }  // the cover has gone and the main menu rests

    UIManager& Menus() { return *phones.Phone(0).Phone().GetScene().Get<UIManager>(); }
    Canvas& CanvasNamed(const char* name) {
        return *phones.Phone(0).Phone().GetScene().Get<CanvasSet>()->Find(name);
    }
    bool Drawn(const SpriteRenderer& sprite) {
        std::vector<const SpriteRenderer*> sprites;
        Menus().CollectSprites(sprites);
        return std::find(sprites.begin(), sprites.end(), &sprite) != sprites.end();
    }

    test::ShellPhones phones{{true}};
};

TEST_F(MenuWindowsTest, FromTheMainMenuToTheSettingsTheTabsAndWindowsTradePlaces) {
    UICard& settings = *Menus().FindCard(UIType::settings);
    UICard& play = *Menus().FindCard(UIType::play);
    UIWindow& neutral = *Menus().FindWindow(UIType::neutral, 0);
    UIWindow& settingsWindow = *Menus().FindWindow(UIType::settings, 1);
    EXPECT_EQ(settings.Position(), (Vec3{-7.5f, -1.8f, 0}));
    EXPECT_EQ(neutral.Position(), Constants::VISIBLE_UI_WINDOW_POSITION);
    EXPECT_FALSE(Drawn(settingsWindow.renderer));  // hidden windows are not drawn

    Menus().UpdateMenuType(MenuType::settings_menu, 1);
    EXPECT_EQ(settings.targetPosition, (Vec3{-7.5f, 0, 0}));
    EXPECT_EQ(play.targetPosition, Constants::HIDDEN_UI_CARD_POSITION);
    EXPECT_FALSE(CanvasNamed("MainMenuCanvas").IsEnabled());  // at once, before it moves
    phones.Frame();
    EXPECT_TRUE(Drawn(play.renderer));  // still on its way down
    EXPECT_TRUE(Drawn(neutral.renderer));
    EXPECT_FALSE(settings.pin.enabled);  // the mark hides while the tab moves
    EXPECT_FALSE(CanvasNamed("SettingsMenuCanvas").IsEnabled());
    phones.Run(1.5f);
    EXPECT_EQ(settings.Position(), (Vec3{-7.5f, 0, 0}));
    EXPECT_EQ(play.Position(), Constants::HIDDEN_UI_CARD_POSITION);
    EXPECT_FALSE(Drawn(play.renderer));
    EXPECT_FALSE(Drawn(neutral.renderer));
    EXPECT_TRUE(settings.pin.enabled);
    EXPECT_TRUE(CanvasNamed("SettingsMenuCanvas").IsEnabled());
}

TEST_F(MenuWindowsTest, ShowingTheSameMenuAgainMovesNothingAndTheCanvasComesBackNextFrame) {
    const Vec3 before = Menus().FindCard(UIType::tutorial)->Position();
    Menus().UpdateMenuType(MenuType::main_menu, 0);
    EXPECT_FALSE(CanvasNamed("MainMenuCanvas").IsEnabled());
    phones.Frame();
    EXPECT_EQ(Menus().FindCard(UIType::tutorial)->Position(), before);
    EXPECT_FALSE(Menus().AnyMoving());
    EXPECT_TRUE(CanvasNamed("MainMenuCanvas").IsEnabled());
}

// A window's last step of a slide can leave it a hair short of its place (a slow frame, then a
// fast one): it still settles there, so its page takes touches and the one it replaced is gone.
TEST_F(MenuWindowsTest, AWindowLeftAHairShortOfItsPlaceStillSettlesAndOpensItsPage) {
    UIWindow& join = *Menus().FindWindow(UIType::play, 4);
    UIWindow& neutral = *Menus().FindWindow(UIType::neutral, 0);
    Menus().UpdateMenuType(MenuType::play_menu, 4);
    const float slide = Vec3::Distance(Constants::HIDDEN_UI_WINDOW_POSITION, Constants::VISIBLE_UI_WINDOW_POSITION);
    Menus().Step((slide - 0.005f) / Constants::UI_SPEED);
    for (int frame = 0; frame < 3; ++frame) Menus().Step(1.0f / 60);
    EXPECT_TRUE(join.IsResting());
    EXPECT_TRUE(CanvasNamed("JoinGameMenuCanvas").IsEnabled());
    EXPECT_EQ(neutral.Position(), Constants::HIDDEN_UI_WINDOW_POSITION);
    EXPECT_FALSE(Drawn(neutral.renderer));
}

// A tap where the next page's button will be, while its window slides in, does nothing.
TEST_F(MenuWindowsTest, NoTouchReachesAPageWhileItsWindowSlides) {
    const std::string openPlay = phones.Tap(0, "MainMenuCanvas", "PlayButton");
    const std::string newGame = phones.Tap(0, "PlayMenuCanvas", "Window/Page/NewGameButton");
    phones.Play(0, openPlay + "wait 3\n" + newGame + "wait 60\n");
    EXPECT_TRUE(CanvasNamed("PlayMenuCanvas").IsEnabled());
    EXPECT_EQ(Menus().FindWindow(UIType::play, 2)->Position(), Constants::HIDDEN_UI_WINDOW_POSITION);
    EXPECT_FALSE(CanvasNamed("NewGameMenuCanvas").IsEnabled());
    phones.Play(0, newGame + "wait 60\n");  // at rest, the same tap works
    EXPECT_TRUE(CanvasNamed("NewGameMenuCanvas").IsEnabled());
}

TEST_F(MenuWindowsTest, SwitchesReachEverySpriteHiddenOrNot) {
    Menus().UpdateUILanguage(Constants::UILanguage::French);
    Menus().UpdateUIStyle(Constants::UIStyle::Classic);
    Menus().UpdateUIBackground(Constants::UIBackground::Green);
    for (const auto& card : Menus().uiCards)
        EXPECT_EQ(card->renderer.texturePath.rfind("UI/UI_Cards/Classic/French/", 0), 0u) << card->renderer.texturePath;
    for (const auto& window : Menus().uiWindows)
        EXPECT_EQ(window->renderer.texturePath.rfind("UI/UI_Windows/Classic/French/", 0), 0u);
    EXPECT_EQ(Menus().FindWindow(UIType::play, 3)->renderer.texturePath, "UI/UI_Windows/Classic/French/play_3");
    EXPECT_EQ(Menus().FindWindow(UIType::tutorial, 0)->renderer.texturePath, "UI/UI_Windows/Classic/French/tutorial");
    for (const SpriteRenderer& tile : Menus().background) EXPECT_EQ(tile.texturePath, "Boards/Green");
    const SceneManager& registry = phones.Phone(0).Phone().Manager();
    EXPECT_EQ(registry.languageSelection, "French");
    EXPECT_EQ(registry.cardSelection, "Classic");
    EXPECT_EQ(registry.boardSelection, "Green");
}

TEST_F(MenuWindowsTest, ATabsPinStaysUntilItsMenuHasBeenOpenedOnce) {
    EXPECT_TRUE(Menus().FindCard(UIType::settings)->pin.enabled);
    EXPECT_TRUE(Menus().FindCard(UIType::tutorial)->showPin);
    EXPECT_FALSE(Menus().FindCard(UIType::play)->showPin);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "SettingsButton") + "wait 60\n");
    EXPECT_FALSE(Menus().FindCard(UIType::settings)->pin.enabled);
    const auto& stored = *phones.Phone(0).Phone().GetScene().Get<StoredPreferences>();
    EXPECT_EQ(stored.GetInt("hasOpenSettings", 0), Constants::PIN_NOTIFICATION_VALUE);
    Menus().InstantiateAllCards();  // as on the next start, with the same stored choices
    EXPECT_FALSE(Menus().FindCard(UIType::settings)->showPin);
    EXPECT_TRUE(Menus().FindCard(UIType::tutorial)->showPin);
}

// A window at rest, and with it its page's canvas, keeps all four corners inside the view on every
// screen shape: as placed on a wide one, in the upright frame (the main menu's and a page's) on an
// upright one.
TEST(MenuWindowFitTest, ARestingWindowIsWhollyInViewOnEveryScreenShape) {
    const struct {
        int width, height;
    } screens[] = {{1600, 800}, {800, 400}, {2400, 1080}, {2560, 1080}, {1200, 1200}, {1080, 2400}, {720, 1600}};
    const Vec3 centre = Constants::VISIBLE_UI_WINDOW_POSITION;
    for (const auto& screen : screens) {
        Camera camera;
        camera.pixelWidth = screen.width;
        camera.pixelHeight = screen.height;
        TableCamera::SetCamera(camera);
        for (const MenuFrame::Stack& stack : {MenuFrame::MainMenu(), MenuFrame::Page()}) {
            MenuFrame frame;
            frame.Fit(camera, stack);
            const Vec2 half = (frame.Upright() ? stack.window : UIWindow::kSize) * 0.5f;
            for (const float sx : {-1.0f, 1.0f})
                for (const float sy : {-1.0f, 1.0f}) {
                    const Vec3 corner =
                        camera.WorldToViewportPoint(frame.WindowToWorld(centre + Vec3{sx * half.x, sy * half.y, 0}));
                    EXPECT_TRUE(corner.x >= 0 && corner.x <= 1 && corner.y >= 0 && corner.y <= 1)
                        << screen.width << "x" << screen.height << " corner (" << sx << ", " << sy << ") at "
                        << corner.x << ", " << corner.y;
                }
        }
    }
}

// A button half under the banner takes a press only on its upper part, and reads as cut.
TEST_F(MenuWindowsTest, NoButtonOfAPageLiesUnderTheBanner) {
    struct Page {
        MenuType menu;
        int page;
        const char* canvas;
    };
    const Canvas& banner = CanvasNamed("AdBannerCanvas");
    ASSERT_TRUE(banner.IsEnabled());
    const RectTransform& strip = *banner.Root().Find("Banner");
    const float bannerTop = banner.CanvasToScreen({0, strip.Rect().Top()}).y;
    for (const Page& p : {Page{MenuType::play_menu, 1, "PlayMenuCanvas"}, Page{MenuType::play_menu, 2, "NewGameMenuCanvas"},
                          Page{MenuType::play_menu, 3, "DeckBuilderMenuCanvas"},
                          Page{MenuType::play_menu, 4, "JoinGameMenuCanvas"},
                          Page{MenuType::settings_menu, 1, "SettingsMenuCanvas"},
                          Page{MenuType::settings_menu, 2, "PlayerSettingsMenuCanvas"},
                          Page{MenuType::settings_menu, 3, "GameSettingsMenuCanvas"},
                          Page{MenuType::tutorial_menu, 1, "TutorialMenuCanvas"}}) {
        Menus().UpdateMenuType(p.menu, p.page);
        phones.Run(1.5f);
        const Canvas& canvas = CanvasNamed(p.canvas);
        const RectTransform& page = *canvas.Root().Find("Window/Page");
        for (std::size_t i = 0; i < page.ChildCount(); ++i) {
            const RectTransform& child = page.Child(i);
            if (child.Get<Button>() == nullptr) continue;
            EXPECT_GE(canvas.CanvasToScreen({0, child.Rect().y}).y, bannerTop) << p.canvas << " " << child.name;
        }
    }
}

// A control over the line of the window's inner frame reads as spilling out of the window.
TEST_F(MenuWindowsTest, EveryControlOfAPageLiesInsideItsWindowsInnerFrame) {
    struct Page {
        MenuType menu;
        int page;
        const char* canvas;
    };
    for (const Page& p :
         {Page{MenuType::main_menu, 0, "MainMenuCanvas"}, Page{MenuType::play_menu, 1, "PlayMenuCanvas"},
          Page{MenuType::play_menu, 2, "NewGameMenuCanvas"},
          Page{MenuType::play_menu, 3, "DeckBuilderMenuCanvas"},
          Page{MenuType::play_menu, 4, "JoinGameMenuCanvas"},
          Page{MenuType::settings_menu, 1, "SettingsMenuCanvas"},
          Page{MenuType::settings_menu, 2, "PlayerSettingsMenuCanvas"},
          Page{MenuType::settings_menu, 3, "GameSettingsMenuCanvas"},
          Page{MenuType::tutorial_menu, 1, "TutorialMenuCanvas"}}) {
        Menus().UpdateMenuType(p.menu, p.page);
        phones.Run(1.5f);
        const RectTransform& page = *CanvasNamed(p.canvas).Root().Find("Window/Page");
        const UiRect area = page.Rect();
        const Vec2 frameMin{area.x + area.width * MenuWidgets::kFrameMin.x,
                            area.y + area.height * MenuWidgets::kFrameMin.y};
        const Vec2 frameMax{area.x + area.width * MenuWidgets::kFrameMax.x,
                            area.y + area.height * MenuWidgets::kFrameMax.y};
        ASSERT_GT(page.ChildCount(), 0u) << p.canvas;
        for (std::size_t i = 0; i < page.ChildCount(); ++i) {
            const UiRect rect = page.Child(i).Rect();
            const std::string where = std::string(p.canvas) + " " + page.Child(i).name;
            EXPECT_GE(rect.x, frameMin.x) << where;
            EXPECT_GE(rect.y, frameMin.y) << where;
            EXPECT_LE(rect.Right(), frameMax.x) << where;
            EXPECT_LE(rect.Top(), frameMax.y) << where;
        }
    }
}

}  // namespace
}  // namespace felt
