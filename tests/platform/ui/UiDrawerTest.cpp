/*
 * Draws small canvases into an offscreen renderer and reads single pixels back to check placement,
 * stacking, clipping, text and reuse between frames. Each test builds its boxes under the
 * fixture's one canvas. Most then paint with Draw, while the last hands a UiDrawer to a
 * FrameDrawer as its overlay. Pixels are read only after Present, and a unit point (x, y) is found
 * at pixel (2x, 300 - 2y).
 */
#include "platform/ui/UiDrawer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/render/FrameDrawer.h"
#include "platform/render/KeyedTextures.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaper.h"

namespace felt {
namespace {

constexpr Color kRed = Color::FromBytes(0xe5, 0x3f, 0x2e);

// A 400 x 300 screen over a canvas of 200 x 150 units (scale 2); pixel rows count from the top.
class UiDrawerTest : public ::testing::Test {
  protected:
    UiDrawerTest() : renderer(resources, 400, 300), canvas(set.Add("Canvas", 0, {{200, 150}, 0})) {
        set.SetScreenSize(400, 300);
    }
    // With anchors and pivot all at zero, r is measured in units from the parent's lower left
    // corner, y upwards. {10, 10, 50, 20} thus covers pixel columns 20 to 120 and rows 240 to 280.
    RectTransform& Box(RectTransform& parent, UiRect r) {
        RectTransform& e = parent.AddChild();
        e.Place({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        return e;
    }
    // Clearing to black first keeps an earlier picture from satisfying a later check in the same
    // test.
    void Draw() {
        renderer.Clear(Color::FromBytes(0, 0, 0));
        UiDrawer::Draw(renderer, set);
        renderer.Present();
    }
    // The upper bounds are exclusive. The test is a plain function pointer, so only lambdas
    // without captures can be passed.
    bool SomePixel(int x0, int y0, int x1, int y1, bool (*test)(Color)) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(renderer.PixelAt(x, y))) return true;
        return false;
    }

    // The order of these members matters: the renderer is built from resources, the set from the
    // shaper, and the canvas reference comes out of the set.
    Resources resources{Resources::DefaultRoot()};
    TextShaper shaper{Resources::DefaultRoot()};
    OffscreenRenderer renderer;
    CanvasSet set{&shaper};
    Canvas& canvas;
};

TEST_F(UiDrawerTest, RectanglesLandOnTheirPixelsInChildOrder) {
    Box(canvas.Root(), {10, 10, 50, 20}).Add<Image>("", kRed);
    Box(canvas.Root(), {40, 10, 50, 20}).Add<Image>("UI/no such picture", Color::FromBytes(0, 0, 255));
    Draw();
    EXPECT_EQ(renderer.PixelAt(30, 270), kRed);                       // units (15, 15)
    // Column 100 is unit 50, which lies in both boxes: the first spans 10 to 60, the second 40 to
    // 90.
    EXPECT_EQ(renderer.PixelAt(100, 270), Color::FromBytes(0, 0, 255));  // the later child is above
    EXPECT_EQ(renderer.PixelAt(30, 200), Color::FromBytes(0, 0, 0));
    canvas.SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer.PixelAt(30, 270), Color::FromBytes(0, 0, 0));
}

TEST_F(UiDrawerTest, RectanglesAtUndefinedOrFarPlacesAreSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), far = 1e30f;
    Box(canvas.Root(), {nan, 10, 50, 20}).Add<Image>("", kRed);
    Box(canvas.Root(), {-far, -far, 2 * far, 2 * far}).Add<Image>("", Color::FromBytes(0, 0, 255));
    Box(canvas.Root(), {0, 0, far, far}).Add<Text>("far away");
    RectTransform& view = Box(canvas.Root(), {nan, nan, nan, nan});
    view.Add<ScrollRect>();
    view.AddChild().Add<Image>("", kRed);
    Draw();
    // The blue rectangle reaches far past every edge and so still covers the screen. The red image
    // inside the undefined view comes later in child order, so red here would mean it had been
    // painted.
    EXPECT_EQ(renderer.PixelAt(30, 270), Color::FromBytes(0, 0, 255));
}

TEST_F(UiDrawerTest, AScrollViewClipsItsContent) {
    RectTransform& view = Box(canvas.Root(), {0, 50, 200, 50});
    view.Add<ScrollRect>();
    RectTransform& content = view.AddChild();
    content.StretchToParent();
    // Set after StretchToParent, which resets both offsets. The content then spans units -50 to
    // 100, so the unit 25 checked below lies within it and only the view's lower edge at 50 hides
    // it.
    content.SetOffsetMin({0, -100});  // reaches 100 units below the view
    content.Add<Image>("", kRed);
    Draw();
    EXPECT_EQ(renderer.PixelAt(200, 150), kRed);                   // units y 75: inside the view
    EXPECT_EQ(renderer.PixelAt(200, 250), Color::FromBytes(0, 0, 0));  // units y 25: cut away
}

TEST_F(UiDrawerTest, TextIsDrawnInItsColoursAndItsLinesAreKept) {
    TextStyle style;
    style.fontSize = 20;
    RectTransform& label = Box(canvas.Root(), {0, 100, 200, 50});
    Text& text = label.Add<Text>("<color=#e53f2e>Red</color> <color=#00ff00>Green</color>", style);
    Draw();
    // Loose thresholds accept glyph edges blended with the black behind them, which itself passes
    // neither test.
    const auto reddish = [](Color c) { return c.r > 0.7f && c.g < 0.4f; };
    const auto greenish = [](Color c) { return c.g > 0.7f && c.r < 0.3f; };
    EXPECT_TRUE(SomePixel(0, 0, 400, 100, reddish));
    EXPECT_TRUE(SomePixel(0, 0, 400, 100, greenish));
    EXPECT_FALSE(SomePixel(0, 100, 400, 300, reddish));
    // Both coloured words share one key, and drawing the same text again adds none.
    EXPECT_EQ(renderer.Keyed()->KeyCount(), 1u);
    Draw();
    EXPECT_EQ(renderer.Keyed()->KeyCount(), 1u);
    text.text = "<b>bold</b> <zz>";
    Draw();
    EXPECT_EQ(renderer.Keyed()->KeyCount(), 2u);  // the old lines go after a while unused
    EXPECT_FALSE(SomePixel(0, 0, 400, 100, greenish));
}

// As a frame's overlay, a canvas keeps its key while it looks the same and the frame drawer
// keeps it in the frame's bottom; any change to what it paints shows in the next frame.
TEST_F(UiDrawerTest, AnUnchangedCanvasIsKeptAndAChangedOneDrawnAgain) {
    RectTransform& box = Box(canvas.Root(), {10, 10, 50, 20});
    Image& image = box.Add<Image>("", kRed);
    Text& label = Box(canvas.Root(), {10, 60, 150, 30}).Add<Text>("Host");
    // A new UiDrawer is made for each call, so equal keys must come from the canvas's content and
    // not from state kept in a drawer.
    const auto key = [&] { return UiDrawer(set, 300).Key(0); };
    const std::uint64_t first = key();
    EXPECT_EQ(key(), first);
    // The changes pile up, each compared with the key just before it. Hiding the box comes last
    // because a hidden box paints neither its colour nor its place.
    const std::function<void()> changes[] = {
        [&] { label.text = "Guest"; },
        [&] { label.style.fontSize = 20; },
        [&] { image.color = Color::FromBytes(0, 0, 255); },
        [&] { box.Place({0, 0}, {0, 0}, {0, 0}, {12, 10}, {50, 20}); },
        [&] { box.SetActive(false); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const std::uint64_t before = key();
        changes[i]();
        EXPECT_NE(key(), before) << "change " << i;
    }
    // The box stays at x 12 from the earlier change, covering columns 24 to 124, so the pixel at
    // column 30 is still inside it.
    box.SetActive(true);
    image.color = kRed;
    // Through the frame drawer: drawn, kept, then changed.
    Camera camera;
    // Declared outside the lambda so that what it keeps carries over from one frame to the next.
    FrameDrawer drawer;
    const auto frame = [&] {
        const UiDrawer ui(set, 300);
        drawer.Draw(renderer, camera, {}, {}, &ui);
        ui.EndFrame(renderer);
        renderer.Present();
    };
    // Repeating the frame unchanged checks that a kept picture looks the same as a freshly drawn
    // one.
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(renderer.PixelAt(30, 270), kRed) << "frame " << i;
    }
    image.color = Color::FromBytes(0, 0, 255);
    frame();
    EXPECT_EQ(renderer.PixelAt(30, 270), Color::FromBytes(0, 0, 255));
    // Switching the canvas off must also remove what was kept of it.
    canvas.SetEnabled(false);
    frame();
    EXPECT_EQ(renderer.PixelAt(30, 270), Color::FromBytes(0, 0, 0));
}

}  // namespace
}  // namespace felt
