#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace felt {

// GoogleTest finds this through the namespace of its argument, so it must stay in felt and outside
// the unnamed namespace; failures then print readable rectangles.
void PrintTo(const UiRect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")"; }

namespace {

struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect expected;
};

// A 200 x 100 parent at (50, 20) of the canvas.
class RectTransformTest : public ::testing::Test {
  protected:
    RectTransformTest() : canvas(set.Add("Test", 0, {{800, 600}, 0})) {
        set.SetScreenSize(800, 600);
        parent = &canvas.Root().AddChild("parent");
        parent->Place({0, 0}, {0, 0}, {0, 0}, {50, 20}, {200, 100});
    }
    // Must stay before the canvas, which is a reference to what the set's Add returns.
    CanvasSet set;
    Canvas& canvas;
    RectTransform* parent;
};

TEST_F(RectTransformTest, PlacementFollowsAnchorsPivotAndSize) {
    // A size is the anchors' span plus the size delta, and the pivot point lands on the anchor
    // plus the position. For the bottom-right case, the parent's right edge 250 - 4 = 246 is the
    // element's right edge, so x = 246 - 40 = 206.
    const Placement cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {140, 65, 20, 10}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {30, 20}, {60, 95, 30, 20}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-4, 6}, {40, 40}, {206, 26, 40, 40}},
        {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 20, 200, 100}},
        {"stretched, shrunk by size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {60, 25, 180, 90}},
        {"stretched across, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {50, 90, 200, 30}},
        {"half the parent's width", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, 0}, {105, 20, 100, 100}},
    };
    for (const Placement& c : cases) {
        RectTransform& e = parent->AddChild(c.name);
        e.Place(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        EXPECT_EQ(e.Rect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& e = parent->AddChild("e");
    e.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot makes the test stricter: moving one corner changes both size and
    // position, in unequal shares on each axis.
    e.SetPivot({0.25f, 0.75f});
    e.SetOffsetMin({10, 0});
    e.SetOffsetMax({0, -80});
    // The left edge is 50 + 10 = 60 and the top 120 - 80 = 40, while the right edge stays at 250
    // and the bottom at 20.
    EXPECT_EQ(e.Rect(), (UiRect{60, 20, 190, 20}));
    EXPECT_EQ(e.OffsetMin(), (Vec2{10, 0}));
    EXPECT_EQ(e.OffsetMax(), (Vec2{0, -80}));
    e.StretchToParent();
    EXPECT_EQ(e.Rect(), parent->Rect());
}

TEST_F(RectTransformTest, LayoutIsRedoneWhenAnInputChanges) {
    RectTransform& child = parent->AddChild("child");
    child.StretchToParent();
    // This read comes before the change on purpose: a rectangle kept from here would show up as
    // stale in the next check.
    EXPECT_EQ(child.Rect(), (UiRect{50, 20, 200, 100}));
    parent->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child.Rect(), (UiRect{0, 0, 200, 100}));
    RectTransform& full = canvas.Root().AddChild("full");
    full.StretchToParent();
    set.SetScreenSize(1600, 1200);  // twice the reference: the canvas keeps its units
    EXPECT_EQ(full.Rect(), (UiRect{0, 0, 800, 600}));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    // The scale stays 1600 / 800 = 2, so the height in units is 600 / 2 = 300.
    set.SetScreenSize(1600, 600);  // matching the width
    EXPECT_EQ(full.Rect(), (UiRect{0, 0, 800, 300}));
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeight) {
    CanvasScaler scaler{{800, 600}, 0.5f};
    // The ratios are 2 and 0.5. Blended halfway as powers they give sqrt(2 * 0.5) = 1, where a
    // plain mean would give 1.25.
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(1600, 300), 1);  // twice as wide, half as high
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(1600, 1200), 2);
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(1600, 300), 0.5f);
}

// Scaled by the shorter side, with a floor for small or dense screens and a ceiling that keeps
// half the reference's shorter side on screen.
TEST_F(RectTransformTest, APhysicalScalerFollowsTheShorterSideAndTheDensity) {
    const CanvasScaler scaler = CanvasScaler::Physical({1600, 800});
    const struct {
        float width, height, dpi, scale;
    } cases[] = {
        {1600, 800, 160, 1},       // the reference on a desktop screen
        {2400, 1080, 160, 1.35f},  // a larger window: by the shorter side
        {800, 400, 160, 1},        // a small window keeps the reference's physical size
        {800, 400, 40, 127.0f / 160},  // a coarse screen still sets text no smaller than at 127 DPI
        {2400, 1080, 420, 2.625f},     // a phone on its side: 800 dp of it
        {1080, 2400, 420, 2.625f},     // and upright: the same
        {1080, 2400, 1000, 2.7f},      // denser than that: half the reference's shorter side stays
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(c.width, c.height, c.dpi), c.scale) << c.width << "x" << c.height << " " << c.dpi;
    // Units twice as large: legible on a screen half as small.
    EXPECT_FLOAT_EQ(CanvasScaler::Physical({800, 400}, 400).ScaleFactor(800, 400, 160), 1);
}

TEST_F(RectTransformTest, AStretchedRectangleGrowsNoLargerThanItsMaximum) {
    RectTransform& panel = parent->AddChild("panel");
    panel.Place({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 0});
    panel.SetMaxSize({120, 0});
    EXPECT_EQ(panel.Rect(), (UiRect{90, 20, 120, 100}));  // shrunk about its pivot, height unbounded
    parent->SetSizeDelta({100, 100});
    EXPECT_EQ(panel.Rect(), (UiRect{60, 20, 80, 100}));  // narrower than the maximum: stretched
    EXPECT_EQ(panel.Clone()->MaxSize(), (Vec2{120, 0}));
}

TEST_F(RectTransformTest, VerticalStackPlacesActiveChildrenTopDown) {
    // The first two paddings take 2 from the left and right, so rows are 200 - 4 = 196 wide in
    // place of their own 50. The third lowers the top to 119, and 4 is the gap between rows.
    parent->Add<VerticalLayoutGroup>(LayoutPadding{2, 2, 1, 0}, 4);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = &parent->AddChild("row");
        rows[i]->Place({0, 1}, {0, 1}, {0, 1}, {}, {50, 10.0f * float(i + 1)});
    }
    EXPECT_EQ(rows[0]->Rect(), (UiRect{52, 109, 196, 10}));
    // The first row ends at 119 - 10 = 109, so this one starts at 109 - 4 - 20 = 85.
    EXPECT_EQ(rows[1]->Rect(), (UiRect{52, 85, 196, 20}));
    EXPECT_EQ(rows[2]->Rect(), (UiRect{52, 51, 196, 30}));
    rows[1]->SetActive(false);
    // A hidden row leaves neither its height nor a second gap: 109 - 4 - 30 = 75. With the first
    // row destroyed too, the last moves to the top, 119 - 30 = 89.
    EXPECT_EQ(rows[2]->Rect(), (UiRect{52, 75, 196, 30}));
    rows[0]->Destroy();
    EXPECT_EQ(rows[2]->Rect(), (UiRect{52, 89, 196, 30}));
}

TEST_F(RectTransformTest, TreeByIndexNameAndClone) {
    RectTransform& list = parent->AddChild("list");
    RectTransform& entry = list.AddChild("entry");
    entry.label = "hand";
    entry.AddChild("name");
    EXPECT_EQ(parent->Find("list/entry/name"), &entry.Child(0));
    EXPECT_EQ(parent->Find("list/nothing"), nullptr);

    int clicks = 0;
    entry.Add<Button>([&] { ++clicks; });
    entry.Add<ScrollRect>();
    // Copies the entry with its child and components and puts the copy last in the list.
    RectTransform& copy = list.Instantiate(entry);
    // The copy's components sit on the copy, with the template's settings and handlers.
    ASSERT_NE(copy.Get<Button>(), nullptr);
    // A component copied as it stands would still name the template's element as its owner.
    EXPECT_EQ(&copy.Get<Button>()->Owner(), &copy);
    copy.Get<Button>()->onClick();
    // The copied handler holds the same reference to clicks, so the copy's button raises the
    // template's counter.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(copy.clipsChildren);
    EXPECT_EQ(list.ChildCount(), 2u);
    EXPECT_EQ(&list.Child(1), &copy);
    EXPECT_EQ(copy.label, "hand");
    EXPECT_EQ(copy.Child(0).name, "name");
    EXPECT_EQ(copy.GetCanvas(), &canvas);
    copy.SetSiblingIndex(0);
    EXPECT_EQ(&list.Child(0), &copy);
    // Moving the copy to the front pushes the template back by one.
    EXPECT_EQ(entry.SiblingIndex(), 1u);

    parent->SetActive(false);
    EXPECT_FALSE(entry.ActiveInHierarchy());
    // Hiding the parent leaves the entry's own flag alone, so it would show again with the parent.
    EXPECT_TRUE(entry.ActiveSelf());
    // Destroys entry and copy as well, so neither reference may be used after this.
    list.DestroyChildren();
    EXPECT_EQ(list.ChildCount(), 0u);
}

}  // namespace
}  // namespace felt
