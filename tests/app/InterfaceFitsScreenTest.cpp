// Every canvas of a phone, the game's shell (menus, covers, popups, the disconnected screen) and
// the table's (the player board with its history, the deck menu, the message strips), on the
// screens from a small landscape window to an upright phone: every element stays on the screen,
// and on the canvases sized by the screen's physical size the text stays legible and the buttons
// large enough for a finger; so do the menu pages on an upright phone, each opened in its turn.
// The popups stand on opaque plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FeltApp.h"
#include "app/TableDemo.h"
#include "menus/UIManager.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardCanvas.h"
#include "panels/PlayerBoardElement.h"
#include "panels/PlayerListSize.h"
#include "platform/scene/ScreenDensity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {
namespace {

struct Screen {
    int width;
    int height;
    float dpi;
};

std::string Name(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
           std::to_string(int(screen.dpi)) + " DPI";
}

// From a desktop window to phones held either way, at desktop and phone densities.
const Screen kScreens[] = {{800, 400, 160},   {800, 400, 40},    {1600, 800, 160},  {2400, 1080, 160},
                           {2400, 1080, 420}, {1080, 2400, 160}, {1080, 2400, 420}, {1080, 2400, 1000}};

constexpr float kBodyTextMillimetres = 2.2f;
constexpr float kFewestTextPixels = 11;
constexpr float kTapMillimetres = 7;
// Rounding of the layout, in canvas units.
constexpr float kSlack = 0.5f;

class Inspection {
  public:
    // `legible`: the text and buttons are checked whatever the canvas's scaling.
    Inspection(const Canvas& canvas, const Screen& screen, bool legible = false)
        : canvas_(canvas), screen_(screen), legible_(legible) {}

    // Walks the whole tree, shown or hidden: a panel that is folded now opens later.
    void Check(const RectTransform& element, const RectTransform* clip) {
        const bool drawn = !element.Components().empty() || !element.label.empty();
        // What a scroll view holds may lie past the screen; the view itself must not.
        const RectTransform& bounds = clip != nullptr ? *clip : element;
        if (drawn) CheckOnScreen(element, bounds.Rect());
        if (drawn && Physical()) CheckLegible(element);
        // A list's rows are sized by the list, not by the page.
        if (drawn && legible_ && clip == nullptr) CheckReadable(element);
        const RectTransform* inner = element.clipsChildren ? &element : clip;
        for (std::size_t i = 0; i < element.ChildCount(); ++i) Check(element.Child(i), inner);
    }

  private:
    bool Physical() const { return canvas_.Scaler().mode == CanvasScaler::Mode::PhysicalSize; }

    std::string Where(const RectTransform& element) const {
        std::string path = element.name;
        for (const RectTransform* at = element.Parent(); at != nullptr; at = at->Parent()) path = at->name + "/" + path;
        return canvas_.Name() + ": " + path + " on " + Name(screen_);
    }

    void CheckOnScreen(const RectTransform& element, const UiRect& rect) const {
        const Vec2 size = canvas_.Size();
        EXPECT_GE(rect.x, -kSlack) << Where(element);
        EXPECT_GE(rect.y, -kSlack) << Where(element);
        EXPECT_LE(rect.x + rect.width, size.x + kSlack) << Where(element);
        EXPECT_LE(rect.y + rect.height, size.y + kSlack) << Where(element);
    }

    void CheckLegible(const RectTransform& element) const {
        const ScreenDensity density{screen_.dpi};
        // The densest screens leave the canvas no more room to grow: there text may be smaller.
        const float ceiling = CanvasScaler::kFewestShorterSideUnits;
        const float shorterUnits = std::min(canvas_.Size().x, canvas_.Size().y);
        const float shorterReference =
            std::min(canvas_.Scaler().referenceResolution.x, canvas_.Scaler().referenceResolution.y);
        if (shorterUnits <= shorterReference * ceiling + kSlack) return;
        const float scale = canvas_.ScaleFactor();
        if (const Text* text = element.Get<Text>()) {
            const float pixels = text->style.fontSize * scale;
            EXPECT_GE(pixels, kFewestTextPixels) << Where(element);
            if (screen_.dpi >= CanvasScaler::kLegibleDpi) {
                EXPECT_GE(density.Millimetres(pixels), kBodyTextMillimetres) << Where(element);
            }
        }
        if (element.Get<Button>() != nullptr) {
            const Vec2 size = element.Size() * scale;
            EXPECT_GE(density.Millimetres(std::min(size.x, size.y)), kTapMillimetres) << Where(element);
        }
    }

    void CheckReadable(const RectTransform& element) const {
        const ScreenDensity density{screen_.dpi};
        const float scale = canvas_.ScaleFactor();
        if (const Text* text = element.Get<Text>(); text != nullptr && !text->text.empty()) {
            const float pixels = text->style.fontSize * scale;
            EXPECT_GE(pixels, kFewestTextPixels) << Where(element);
            EXPECT_GE(density.Millimetres(pixels), kBodyTextMillimetres - 0.01f) << Where(element);
        }
        if (element.Get<Button>() != nullptr) {
            const Vec2 size = element.Size() * scale;
            EXPECT_GE(density.Millimetres(std::min(size.x, size.y)), kTapMillimetres) << Where(element);
        }
    }

    const Canvas& canvas_;
    Screen screen_;
    bool legible_;
};

void CheckCanvases(const CanvasSet& canvases, const Screen& screen, std::vector<std::string>& seen) {
    for (std::size_t i = 0; i < canvases.Count(); ++i) {
        const Canvas& canvas = canvases.At(i);
        seen.push_back(canvas.Name());
        Inspection(canvas, screen).Check(canvas.Root(), nullptr);
    }
}

bool Seen(const std::vector<std::string>& seen, const std::string& name) {
    return std::find(seen.begin(), seen.end(), name) != seen.end();
}

class InterfaceFitsScreenTest : public ::testing::TestWithParam<Screen> {};

TEST_P(InterfaceFitsScreenTest, TheShellsCanvasesStayOnTheScreen) {
    const Screen screen = GetParam();
    FeltApp app(screen.width, screen.height);
    app.View().FitScreen(screen.width, screen.height, screen.dpi);
    app.RunToRest();
    std::vector<std::string> seen;
    CheckCanvases(*app.Phone().GetScene().Get<CanvasSet>(), screen, seen);
    for (const char* name : {"MainMenuCanvas", "DeckBuilderMenuCanvas", "GameOverCanvas", "GameOverQuitPopupCanvas",
                             "LoadingScreenCanvas", "QRCodePopupCanvas"})
        EXPECT_TRUE(Seen(seen, name)) << name;
}

TEST_P(InterfaceFitsScreenTest, TheTablesCanvasesStayOnTheScreen) {
    const Screen screen = GetParam();
    TableDemo demo(screen.width, screen.height);
    demo.Play();
    demo.HostView().FitScreen(screen.width, screen.height, screen.dpi);
    demo.Step(1.0f / 60);
    std::vector<std::string> seen;
    CheckCanvases(*demo.Host().GetScene().Get<CanvasSet>(), screen, seen);
    for (const char* name : {"PlayerBoardCanvas", "DeckMenuCanvas", "ReconnectingCanvas", "LogsCanvas"})
        EXPECT_TRUE(Seen(seen, name)) << name;
}

// A player's entry is a drop target and a button: on a phone-sized screen (where the player
// board's canvas has fewer units than it is laid out for) it is 7 mm tall, elsewhere as laid out.
TEST_P(InterfaceFitsScreenTest, ThePlayerEntriesAreAFingersTargetOnAPhone) {
    const Screen screen = GetParam();
    TableDemo demo(screen.width, screen.height);
    demo.Play();
    demo.HostView().FitScreen(screen.width, screen.height, screen.dpi);
    demo.Step(1.0f / 60);
    const PlayerBoard& board = *demo.Host().GetScene().Get<PlayerBoard>();
    const Canvas& canvas = *demo.Host().GetScene().Get<CanvasSet>()->Find(PlayerBoardCanvas::kName);
    const bool phone = std::min(canvas.Size().x, canvas.Size().y) < 720 - kSlack;
    ASSERT_FALSE(board.displayedPlayers.empty());
    for (const PlayerBoardElement* entry : board.displayedPlayers) {
        const float pixels = entry->Owner().Size().y * canvas.ScaleFactor();
        if (!phone) {
            EXPECT_EQ(entry->Owner().Size().y, PlayerListSize::ENTRY_HEIGHT) << Name(screen);
        } else if (screen.dpi >= CanvasScaler::kLegibleDpi && screen.dpi <= 480) {
            EXPECT_GE(ScreenDensity{screen.dpi}.Millimetres(pixels), kTapMillimetres - 0.1f) << Name(screen);
        }
    }
}

// Each menu page opened in its turn keeps its controls on the screen; on an upright phone of a
// phone's density its text is 2.2 mm and its buttons 7 mm at least.
TEST_P(InterfaceFitsScreenTest, TheMenuPagesStayOnTheScreenAndReadUpright) {
    const Screen screen = GetParam();
    FeltApp app(screen.width, screen.height);
    app.View().FitScreen(screen.width, screen.height, screen.dpi);
    app.RunToRest();
    UIManager& menus = *app.Phone().GetScene().Get<UIManager>();
    const CanvasSet& canvases = *app.Phone().GetScene().Get<CanvasSet>();
    using Menu = Constants::MenuType;
    const struct {
        Menu menu;
        int page;
        const char* canvas;
    } pages[] = {{Menu::main_menu, 0, "MainMenuCanvas"},         {Menu::play_menu, 1, "PlayMenuCanvas"},
                 {Menu::play_menu, 2, "NewGameMenuCanvas"},      {Menu::play_menu, 3, "DeckBuilderMenuCanvas"},
                 {Menu::play_menu, 4, "JoinGameMenuCanvas"},     {Menu::settings_menu, 1, "SettingsMenuCanvas"},
                 {Menu::settings_menu, 2, "PlayerSettingsMenuCanvas"},
                 {Menu::settings_menu, 3, "GameSettingsMenuCanvas"}, {Menu::tutorial_menu, 1, "TutorialMenuCanvas"}};
    // Where the pages are sized for it: an upright phone, up to densities whose page would be too
    // narrow for its words.
    const bool phone = screen.height > screen.width && screen.dpi >= CanvasScaler::kLegibleDpi && screen.dpi <= 480;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.canvas);
        menus.UpdateMenuType(page.menu, page.page);
        app.RunToRest();
        const Canvas* canvas = canvases.Find(page.canvas);
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->IsEnabled());
        Inspection(*canvas, screen, phone).Check(canvas->Root(), nullptr);
    }
}

// The table must not show through a popup's question or between its buttons.
TEST(InterfaceFitsScreenTest, ThePopupsStandOnOpaquePlates) {
    FeltApp app(1600, 800);
    const CanvasSet& canvases = *app.Phone().GetScene().Get<CanvasSet>();
    for (const char* path : {"QuitPopupCanvas", "GameOverQuitPopupCanvas", "QRCodePopupCanvas"}) {
        const Canvas* canvas = canvases.Find(path);
        ASSERT_NE(canvas, nullptr) << path;
        const RectTransform* plate = canvas->Root().Child(0).Find("Background");
        ASSERT_NE(plate, nullptr) << path;
        ASSERT_NE(plate->Get<Image>(), nullptr) << path;
        EXPECT_EQ(plate->Get<Image>()->color.a, 1) << path;
        EXPECT_TRUE(plate->Get<Image>()->sprite.empty()) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceFitsScreenTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "at" + std::to_string(int(info.param.dpi));
                         });

}  // namespace
}  // namespace felt
