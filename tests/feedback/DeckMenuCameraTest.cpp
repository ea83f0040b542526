// A tap on the deck of the demo table opens the deck menu and closes the camera in on the deck,
// which then shows whole on the screen, clear of the menu's panel, on wide and upright screens.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/TableDemo.h"
#include "feedback/DeckMenu.h"
#include "input/FingerTarget.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableView.h"

namespace felt {
namespace {

// Plays script lines on the demo's host, one frame per frame step.
void Play(TableDemo& demo, int height, const std::string& text) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Parse(text, script, error)) << error;
    ScriptedInputSource source(script, height);
    demo.Host().Input().SetSource(&source);
    for (ScriptRequest r = source.Next(); r != ScriptRequest::Done; r = source.Next())
        if (r == ScriptRequest::Frame) demo.Step(InputScript::kFrameTime);
    demo.Host().Input().SetSource(nullptr);
}

// The screen point (pixels from the top left, as scripts count them) of a table point.
Vec2 OnScreen(const Camera& camera, Vec3 world) {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, float(camera.pixelHeight) - screen.y};
}

struct Size {
    int width;
    int height;
};

TEST(DeckMenuCameraTest, TheOpenMenuShowsTheWholeDeckBesideItsPanel) {
    for (const Size size : {Size{1600, 800}, Size{800, 400}, Size{2400, 1080}, Size{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        TableDemo demo(size.width, size.height);
        demo.Play();
        Scene& scene = demo.Host().GetScene();
        const Camera& camera = *scene.Get<Camera>();
        const Deck& deck = *demo.Host().Manager().GetDeck();
        // A point of the deck that no panel covers: its middle, or else a part lower down.
        std::optional<Vec2> tap;
        for (const Vec3 share : {Vec3{0, 0, 0}, Vec3{0, -0.6f, 0}, Vec3{0.6f, -0.6f, 0}, Vec3{-0.6f, -0.6f, 0}}) {
            const Vec2 half = Card::PictureSize() * 0.5f;
            const Vec2 p = OnScreen(camera, deck.GetTopCard()->transform.TransformPoint({share.x * half.x, share.y * half.y, 0}));
            const auto under = FingerTarget::Resolve(scene, {p.x, float(size.height) - p.y});
            if (under && under->kind == TableView::kDeckTag) {
                tap = p;
                break;
            }
        }
        ASSERT_TRUE(tap.has_value());
        const std::string at = std::to_string(int(tap->x)) + " " + std::to_string(int(tap->y));
        Play(demo, size.height, "down " + at + "\nup\nwait 90\n");
        const DeckMenu& menu = *scene.Get<DeckMenu>();
        ASSERT_TRUE(menu.open);
        EXPECT_EQ(demo.Host().Manager().LocalHand()->transform.localPosition.z,
                  Constants::HAND_POSITION_ON_DECK_OPEN.z);

        // The panel in pixels from the top left.
        const float scale = menu.GetCanvas()->ScaleFactor();
        const UiRect panel = menu.deckMenuImage->Rect();
        const float left = panel.x * scale, right = panel.Right() * scale;
        const float top = float(size.height) - panel.Top() * scale, bottom = float(size.height) - panel.y * scale;
        // Every corner of the deck's top card is on the screen; the card lies wholly beside the
        // panel or wholly below it.
        const Card& card = *deck.GetTopCard();
        const Vec2 half = Card::PictureSize() * 0.5f;
        bool leftOfPanel = true, belowPanel = true;
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const Vec2 p = OnScreen(camera, card.transform.TransformPoint({corner.x * half.x, corner.y * half.y, 0}));
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, float(size.width));
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, float(size.height));
            leftOfPanel = leftOfPanel && p.x < left;
            belowPanel = belowPanel && p.y > bottom;
        }
        EXPECT_TRUE(leftOfPanel || belowPanel) << "panel " << left << "-" << right << " x " << top << "-" << bottom;
    }
}

}  // namespace
}  // namespace felt
