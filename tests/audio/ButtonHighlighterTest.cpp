// A button copied from a template lights its own highlight, not the template's: a copy of the
// highlighter hooks the copy of the button.
#include "audio/ButtonHighlighter.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "table/Constants.h"

namespace felt {
namespace {

// Sends one frame holding a single touch. The phase decides whether it presses or releases, so the
// same helper serves for both.
void Press(EventSystem& events, TouchPhase phase, Vec2 at) {
    Touch touch;
    touch.phase = phase;
    touch.position = at;
    InputFrame frame;
    frame.touches = {touch};
    events.Process(frame, 1 / 60.0f);
}

TEST(ButtonHighlighterTest, ACopiedButtonLightsItsOwnHighlightWhilePressed) {
    CanvasSet canvases;
    Canvas& canvas = canvases.Add("Menu", 0, {{800, 600}, 0});
    canvases.SetScreenSize(800, 600);
    EventSystem events(canvases);

    RectTransform original("Button");
    // The button measures 100 by 50, so the copy, moved to (200, 200) below, has its centre at
    // (250, 225), where the touches land. Canvas and screen are both 800 by 600, so no scaling
    // shifts that point.
    original.Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
    original.Add<Button>();
    RectTransform& highlight = original.AddChild(ButtonHighlighter::kHighlightName);
    highlight.StretchToParent();
    highlight.Add<Image>("UI/Buttons/Highlight");
    // Added last, when the button and the child it looks for by name are in place. From here on
    // the highlight has its colour and is hidden, before any touch.
    original.Add<ButtonHighlighter>();
    EXPECT_EQ(highlight.Get<Image>()->color, Constants::BUTTON_HIGHLIGHT_COLOR);
    EXPECT_FALSE(highlight.ActiveSelf());

    // Only the copy is placed under the canvas; the original stays outside it and serves purely as
    // the template.
    RectTransform& copy = canvas.Root().Instantiate(original);
    copy.SetAnchoredPosition({200, 200});
    const RectTransform& copyHighlight = *copy.Find(ButtonHighlighter::kHighlightName);
    Press(events, TouchPhase::Began, {250, 225});
    EXPECT_TRUE(copyHighlight.ActiveSelf());
    EXPECT_FALSE(highlight.ActiveSelf());
    Press(events, TouchPhase::Ended, {250, 225});
    EXPECT_FALSE(copyHighlight.ActiveSelf());
}

}  // namespace
}  // namespace felt
