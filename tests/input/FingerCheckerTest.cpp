// The gesture predicates at their edges: how short and how still a touch is, where the bottom
// band of the screen ends, and which grabbed cards this phone may drag.
#include <gtest/gtest.h>

#include "input/FingerChecker.h"
#include "platform/scene/Camera.h"
#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

// Both limits are exclusive: a time or distance equal to its constant already fails. The tracker's
// isTouch is left at its default here, and stillness then goes by the distance travelled.
TEST(FingerCheckerTest, ShortAndStillEndExactlyAtTheirThresholds) {
    struct Case {
        float time, distance;
        bool isShort, isStatic;
    };
    for (const Case& c : {Case{0, 0, true, true}, Case{0.1999f, 0.4999f, true, true},
                          Case{Constants::SHORT_TIME, Constants::STATIC_DISTANCE, false, false}, Case{3, 80, false, false}}) {
        FingerTracker finger;
        finger.time = c.time;
        finger.distance = c.distance;
        EXPECT_EQ(FingerChecker::IsShort(finger), c.isShort) << c.time;
        EXPECT_EQ(FingerChecker::IsStatic(finger), c.isStatic) << c.distance;
    }
}

// For a touch, the farthest stray is compared with the slop and the distance travelled is ignored:
// 60 travelled with a stray of 7.99 under a slop of 8 is still, while a stray of exactly 8 is not.
TEST(FingerCheckerTest, ATouchIsStillWhileItStraysLessThanItsSlopHoweverLongItsJitter) {
    struct Case {
        float slop, stray, distance;
        bool isStatic;
    };
    // The slops of 8 dp at 160 and at 480 DPI.
    for (const Case& c : {Case{8, 0, 0, true}, Case{8, 7.99f, 60, true}, Case{8, 8, 8, false}, Case{24, 12, 12, true},
                          Case{24, 24.5f, 30, false}}) {
        FingerTracker finger;
        finger.isTouch = true;
        finger.slop = c.slop;
        finger.stray = c.stray;
        finger.distance = c.distance;
        EXPECT_EQ(FingerChecker::IsStatic(finger), c.isStatic) << c.slop << " " << c.stray;
    }
}

TEST(FingerCheckerTest, TheBottomBandIsASixthOfTheScreenInWholePixels) {
    HostTable table(3);
    Scene& scene = table.HostScene();
    Camera& camera = scene.Emplace<Camera>();
    // Ten units back from the plane z = 0, matching the depth of 10 given to ScreenToWorldPoint
    // below.
    camera.transform.localPosition = {0, 0, -10};
    const FingerChecker checker(scene);
    // The sixth is cut to whole pixels: 1001 / 6 is 166.83, so the band ends at 166 and a finger
    // at y = 166 is already outside it.
    for (const auto& [height, band] : {std::pair{1920, 320}, std::pair{1001, 166}}) {
        camera.pixelHeight = height;
        camera.pixelWidth = height * 2;
        for (const auto& [screenY, inside] : {std::pair{float(band) - 0.01f, true}, std::pair{float(band), false}}) {
            const Vec3 world = camera.ScreenToWorldPoint({float(height), screenY, 10});
            FingerTracker finger;
            // The tracker holds world coordinates, so the pixel under test has to go through the
            // camera first.
            finger.endPosition = {world.x, world.y};
            EXPECT_EQ(checker.EndAtBottomScreen(finger), inside) << height << " at " << screenY;
        }
    }
}

TEST(FingerCheckerTest, ACardHeldByAnotherHandIsNotDraggable) {
    HostTable table(3);
    const FingerChecker checker(table.HostScene());
    FingerTracker finger;
    finger.ownerId = table.OwnHand().GetNetId();
    finger.startTargetType = "card";
    finger.startTargetId = table.Id(0);
    EXPECT_TRUE(checker.IsDraggable(finger));
    Card& card = table.CardAt(0);
    // Being dragged does not by itself block the card; the hand dragging it must also differ from
    // the finger's owner, so a phone can carry on with its own drag.
    card.isBeeingDragged.Set(true);
    card.handDraggingIt.Set(table.OtherHand().GetNetId());
    EXPECT_FALSE(checker.IsDraggable(finger));
    card.handDraggingIt.Set(table.OwnHand().GetNetId());
    EXPECT_TRUE(checker.IsDraggable(finger));

    // The deck's card is what a gesture on the deck grabs; an empty deck grabs nothing.
    finger.startTargetType = "deck";
    finger.startTargetId = table.GetDeck().GetNetId();
    EXPECT_TRUE(checker.StartFromDeckNotEmpty(finger));
    // The table was built with three cards, so this empties the deck.
    for (int i = 0; i < 3; ++i) table.GetCommands().AddCardToHand(table.Id(i), table.OwnHand().GetNetId(), 0);
    EXPECT_TRUE(checker.StartFromDeckEmpty(finger));
    EXPECT_FALSE(checker.IsDraggable(finger));
    // Only the type changes from here on; the id is still the deck's.
    finger.startTargetType = "board";
    EXPECT_TRUE(checker.IsDraggable(finger));
    finger.startTargetType = "hand";
    EXPECT_FALSE(checker.IsDraggable(finger));
}

}  // namespace
}  // namespace felt
