#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace felt {
namespace {

Touch Finger(int id, TouchPhase phase, Vec2 at) {
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = at;
    return t;
}

// One canvas at scale 2 (a 1600 x 1200 screen over 800 x 600 units) with a button at units
// (100, 100) to (200, 150), that is pixels (200, 200) to (400, 300).
class EventSystemTest : public ::testing::Test {
  protected:
    EventSystemTest() : canvas(set.Add("Board", 0, {{800, 600}, 0})), events(set) {
        set.SetScreenSize(1600, 1200);
        events.softKeyboard = [this](bool shown) { keyboard.push_back(shown); };
        RectTransform& b = canvas.Root().AddChild("button");
        b.Place({0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 50});
        button = &b.Add<Button>([this] { ++clicks; });
        button->onPointerDown = [this] { ++downs; };
        button->onPointerUp = [this] { ++ups; };
    }

    // One frame with these touches; returns whether each was taken.
    std::vector<bool> Frame(std::vector<Touch> touches) {
        InputFrame frame;
        frame.touches = std::move(touches);
        events.Process(frame, 1 / 60.0f);
        std::vector<bool> taken;
        for (const Touch& t : frame.touches) taken.push_back(t.takenByInterface);
        return taken;
    }

    void Tap(Vec2 down, Vec2 up, int id = 0) {
        Frame({Finger(id, TouchPhase::Began, down)});
        Frame({Finger(id, TouchPhase::Ended, up)});
    }

    CanvasSet set;
    Canvas& canvas;
    EventSystem events;
    Button* button;
    int clicks = 0, downs = 0, ups = 0;
    std::vector<bool> keyboard;
};

TEST_F(EventSystemTest, ClickIsAReleaseOnTheButtonAfterAPressOnIt) {
    Tap({250, 250}, {260, 255});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // Pressed on the button, released beside it: no click, but the highlighter hears both.
    Tap({250, 250}, {500, 250});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);

    // Leaving and coming back is still a click.
    Frame({Finger(0, TouchPhase::Began, {250, 250})});
    Frame({Finger(0, TouchPhase::Moved, {700, 700})});
    Frame({Finger(0, TouchPhase::Ended, {390, 290})});
    EXPECT_EQ(clicks, 2);

    // Pressed beside it and released on it: nothing.
    Tap({500, 250}, {250, 250});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 3);

    // A canceled touch is no click.
    Frame({Finger(0, TouchPhase::Began, {250, 250})});
    Frame({Finger(0, TouchPhase::Canceled, {250, 250})});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, MouseClicksLikeAFinger) {
    InputFrame frame;
    frame.mouse.present = true;
    frame.mouse.position = {300, 260};
    frame.mouse.primaryPressed = frame.mouse.primaryHeld = true;
    events.Process(frame, 0);
    EXPECT_TRUE(frame.mouse.takenByInterface);
    frame.mouse.primaryPressed = frame.mouse.primaryHeld = false;
    frame.mouse.primaryReleased = true;
    frame.mouse.takenByInterface = false;
    events.Process(frame, 0);
    EXPECT_TRUE(frame.mouse.takenByInterface);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ControlsTakeTheirPointersForTheirWholeLifeAndLabelsTakeNone) {
    RectTransform& entry = canvas.Root().AddChild("entry");
    entry.Place({0, 0}, {0, 0}, {0, 0}, {300, 100}, {100, 30});
    entry.label = "hand";

    // Finger 0 on the button, finger 1 on the labelled entry, finger 2 on nothing.
    EXPECT_EQ(Frame({Finger(0, TouchPhase::Began, {250, 250}), Finger(1, TouchPhase::Began, {650, 220}),
                     Finger(2, TouchPhase::Began, {1000, 1000})}),
              (std::vector<bool>{true, false, false}));
    // Finger 0 leaves the button and stays taken; finger 2 comes over the button later and is not.
    EXPECT_EQ(Frame({Finger(0, TouchPhase::Moved, {900, 900}), Finger(1, TouchPhase::Stationary, {650, 220}),
                     Finger(2, TouchPhase::Moved, {250, 250})}),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Frame({Finger(0, TouchPhase::Ended, {900, 900}), Finger(2, TouchPhase::Ended, {250, 250})}),
              (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events.IsPointerTaken(0));
}

TEST_F(EventSystemTest, TopCanvasWinsAndADisabledCanvasIsNotThere) {
    Canvas& popup = set.Add("Popup", 5, {{800, 600}, 0});
    RectTransform& cover = popup.Root().AddChild("cover");
    cover.StretchToParent();
    cover.Add<Image>();
    Tap({250, 250}, {250, 250});
    EXPECT_EQ(clicks, 0);  // the popup's picture lies over the button
    popup.SetEnabled(false);
    Tap({250, 250}, {250, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RaycastAllListsEveryLabelledElementTopMostFirst) {
    RectTransform& panel = canvas.Root().AddChild("panel");
    panel.Place({0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
    panel.Add<Image>();
    RectTransform& entry = panel.AddChild("entry");
    entry.StretchToParent();
    entry.label = "hand";
    RectTransform& name = entry.AddChild("name");
    name.StretchToParent();
    name.label = "name";
    const auto hits = canvas.RaycastAll({900, 900});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].element, &name);
    EXPECT_EQ(hits[1].Label(), "hand");
    EXPECT_EQ(hits[2].element, &panel);
    EXPECT_TRUE(canvas.RaycastAll({10, 10}).empty());
    entry.SetActive(false);
    EXPECT_EQ(canvas.RaycastAll({900, 900}).size(), 1u);
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsOwnButton) {
    RectTransform& list = canvas.Root().AddChild("list");
    list.StretchToParent();
    RectTransform& entry = list.AddChild("entry");
    entry.Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});
    entry.Add<Button>([&] {
        ++clicks;
        list.DestroyChildren();
    });
    Tap({20, 20}, {20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.ChildCount(), 0u);
}

// Hears the presses of the button it sits beside, as a highlighter does.
struct PressWatcher : UiComponent {
    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<PressWatcher>(*this); }
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    bool held = false;
};

TEST_F(EventSystemTest, EveryComponentOfTheElementHearsThePressAndDisabledOnesNothing) {
    PressWatcher& watcher = button->Owner().Add<PressWatcher>();
    Frame({Finger(0, TouchPhase::Began, {250, 250})});
    EXPECT_TRUE(watcher.held);
    Frame({Finger(0, TouchPhase::Ended, {250, 250})});
    EXPECT_FALSE(watcher.held);
    EXPECT_EQ(clicks, 1);

    watcher.enabled = false;
    button->enabled = false;
    EXPECT_EQ(Frame({Finger(0, TouchPhase::Began, {250, 250})}), (std::vector<bool>{false}));
    EXPECT_FALSE(watcher.held);
    Frame({Finger(0, TouchPhase::Ended, {250, 250})});
    EXPECT_EQ(clicks, 1);
}

// A view 100 units high over a content of ten 30-unit rows, at scale 2.
class ScrollViewTest : public EventSystemTest {
  protected:
    ScrollViewTest() {
        RectTransform& v = canvas.Root().AddChild("view");
        v.Place({0, 0}, {0, 0}, {0, 0}, {400, 200}, {200, 100});
        view = &v.Add<ScrollRect>();
        content = &v.AddChild("content");
        content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300});
        content->Add<VerticalLayoutGroup>();
        for (int i = 0; i < 10; ++i) {
            RectTransform& row = content->AddChild("row");
            row.Place({0, 1}, {0, 1}, {0, 1}, {}, {0, 30});
            row.Add<Button>([this, i] { clicked = i; });
        }
    }
    ScrollRect* view;
    RectTransform* content;
    int clicked = -1;
};

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerWithinItsEdges) {
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(view->ScrollRange(), 200);
    // Up by 60 pixels, 30 units: the content follows, and the press on a row is no click.
    EXPECT_EQ(Frame({Finger(0, TouchPhase::Began, {900, 500})}), (std::vector<bool>{true}));
    Frame({Finger(0, TouchPhase::Moved, {900, 530})});
    Frame({Finger(0, TouchPhase::Moved, {900, 560})});
    Frame({Finger(0, TouchPhase::Ended, {900, 560})});
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 30);
    EXPECT_EQ(clicked, -1);
    // Far past the bottom: it stops at the end.
    Frame({Finger(0, TouchPhase::Began, {900, 500})});
    Frame({Finger(0, TouchPhase::Moved, {900, 1190})});
    Frame({Finger(0, TouchPhase::Ended, {900, 1190})});
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 200);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, WheelScrollsAndCodeSetsThePosition) {
    view->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 200);
    InputFrame frame;
    frame.mouse.present = true;
    frame.mouse.position = {900, 500};
    frame.mouse.wheel = 2;  // away from the player: towards the top
    events.Process(frame, 0);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 200 - 2 * view->scrollSensitivity);
    EXPECT_TRUE(frame.mouse.takenByInterface);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 100);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewAreNotHitAndATapClicksTheRowUnderIt) {
    // The view shows rows 0 to 3 (the fourth cut); row 5 lies below the view, under the button's
    // column of pixels it would cover nothing.
    EXPECT_EQ(canvas.RaycastTop({900, 300}), nullptr);  // below the view
    Tap({900, 590}, {900, 590});                        // units (450, 295): row 0 (from the top)
    EXPECT_EQ(clicked, 0);
    view->SetScrollOffset(60);
    Tap({900, 590}, {900, 590});
    EXPECT_EQ(clicked, 2);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackInside) {
    view->SetVerticalNormalizedPosition(0);
    content->SetSizeDelta({0, 150});
    set.Step(0);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 50);
}

}  // namespace
}  // namespace felt
