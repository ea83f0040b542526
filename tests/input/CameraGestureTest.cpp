// One phone hosting its own table, its camera moved with fingers (and the mouse) at several frame
// rates and screen densities: a pan keeps the board point under the finger, never carries the play
// area out of reach and coasts only briefly; a pinch zooms by the change of the fingers' spread;
// a finger over no collider moves nothing; a double tap on the felt brings the camera back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "input/ActionManager.h"
#include "input/TouchManager.h"
#include "registry/SceneManager.h"
#include "support/FingerPlay.h"
#include "table/Board.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::FingerPlay;
using test::MultiPhoneHarness;

struct Play {
    float fps, dpi;
};
const Play kPlays[] = {{30, 160}, {30, 480}, {144, 160}, {144, 480}};

class Table {
  public:
    explicit Table(Play play, Vec2 screen = {float(FingerPlay::kWidth), float(FingerPlay::kHeight)}) : room(Options(play)) {
        EXPECT_TRUE(room.RunUntil([&] { return Registry().LocalHand() != nullptr && Registry().GetDeck() != nullptr; }));
        EXPECT_TRUE(room.Settle());
        fingers = std::make_unique<FingerPlay>(room, room.Host(), play.dpi, screen);
        fingers->Frames(2);
    }

    SceneManager& Registry() { return room.Host().Manager(); }
    Hand& Own() { return *Registry().LocalHand(); }
    Vec3 HandAt() { return Own().transform.localPosition; }
    // Frames until the camera has come to rest.
    void Still() {
        for (int i = 0; i < 2000; ++i) {
            const Vec3 was = HandAt();
            fingers->Frame();
            if (HandAt() == was && HandAt() == Own().targetPosition) return;
        }
        ADD_FAILURE() << "the camera never came to rest";
    }
    // Two fingers down `apart` either side of `at`, then in one event `to` either side, lifted.
    void Pinch(Vec2 at, Vec2 apart, Vec2 to) {
        fingers->Down(0, at - apart);
        fingers->Down(1, at + apart);
        fingers->Frame();
        fingers->MoveTo(0, at - to);
        fingers->MoveTo(1, at + to);
        fingers->Frame();
        fingers->Up(0);
        fingers->Up(1);
        fingers->Frame();
        Still();
    }
    // The part of the screen, across and up, that the play area covers, read off the screen.
    Vec2 PlayAreaOnScreen() {
        const Vec2 half = Board::kSize * 0.5f;
        const Vec2 low = fingers->BoardPoint(-half.x, -half.y), high = fingers->BoardPoint(half.x, half.y);
        const auto share = [](float a, float b, float size) {
            return std::max(0.0f, std::min(b, size) - std::max(a, 0.0f)) / size;
        };
        const Vec2 screen = fingers->Screen();
        return {share(low.x, high.x, screen.x), share(low.y, high.y, screen.y)};
    }

    MultiPhoneHarness room;
    std::unique_ptr<FingerPlay> fingers;

  private:
    static MultiPhoneHarness::Options Options(Play play) {
        MultiPhoneHarness::Options options;
        options.cardsCount.assign(54, 0);
        options.cardsCount[2] = 1;
        options.frameTime = 1 / play.fps;
        return options;
    }
};

#define TRACE_PLAY(play) SCOPED_TRACE(::testing::Message() << (play).fps << " fps, " << (play).dpi << " dpi")

TEST(CameraGestureTest, APanKeepsTheBoardPointUnderTheFingerInBothDirections) {
    for (const Play& play : kPlays) {
        for (const bool mouse : {false, true}) {
            TRACE_PLAY(play);
            SCOPED_TRACE(mouse ? "mouse" : "touch");
            Table t(play);
            FingerPlay& f = *t.fingers;
            Vec2 finger;
            const auto to = [&](Vec2 p, bool down) {
                finger = p;
                if (mouse) {
                    f.MouseFrame(p, down);
                    return;
                }
                f.MoveTo(0, p);
                if (!down) f.Up(0);
                f.Frame();
            };
            // On the felt away from the cards; a third of a second of movement, up and to the left.
            const Vec2 at = f.BoardPoint(4, -3), path{-400, 250};
            if (mouse) {
                f.MouseFrame(at, true);
            } else {
                f.Down(0, at);
                f.Frame();
            }
            const int steps = int(play.fps / 3);
            for (int i = 1; i <= steps; ++i) {
                to(at + path * (float(i) / float(steps)), true);
                // The point grabbed is where the finger is, on every frame past the slop.
                if (FingerChecker::IsBeyondSlop(t.room.Host().Touch().finger1)) {
                    const Vec2 seen = f.BoardPoint(4, -3);
                    EXPECT_NEAR(seen.x, finger.x, 0.5f) << i;
                    EXPECT_NEAR(seen.y, finger.y, 0.5f) << i;
                }
            }
            // Held still, then lifted: the table stays where the finger left it.
            for (int i = 0; i < int(play.fps / 4); ++i) to(finger, true);
            to(finger, false);
            t.Still();
            const Vec2 seen = f.BoardPoint(4, -3), end = at + path;
            EXPECT_NEAR(seen.x, end.x, 0.5f);
            EXPECT_NEAR(seen.y, end.y, 0.5f);
        }
    }
}

TEST(CameraGestureTest, FlingsAndPinchesNeverCarryThePlayAreaOutOfReach) {
    const float least = CameraGestures::kReachShare - 0.01f;
    for (const Play& play : {kPlays[0], kPlays[3]}) {
        TRACE_PLAY(play);
        Table t(play);
        FingerPlay& f = *t.fingers;
        const Vec2 middle{800, 400};
        const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
        for (const bool zoomedOut : {false, true}) {
            if (zoomedOut) {
                // Back at the start, fingers brought together on the felt zoom out to the limit.
                Hand& own = t.Own();
                own.targetPosition = own.transform.localPosition = own.startPosition;
                t.Pinch(middle, {300, 0}, {20, 0});
                ASSERT_EQ(t.Own().targetPosition.z, Constants::MIN_ZOOM);
            }
            for (const Vec2 direction : directions) {
                // Five quick flings the same way, each let go while moving.
                for (int fling = 0; fling < 5; ++fling) {
                    const Vec2 start = middle - direction * 300;
                    f.Down(0, start);
                    f.Frame();
                    for (int i = 1; i <= 4; ++i) {
                        f.MoveTo(0, start + direction * (150.0f * float(i)));
                        f.Frame();
                        const Vec2 share = t.PlayAreaOnScreen();
                        EXPECT_GE(share.x, least);
                        EXPECT_GE(share.y, least);
                    }
                    f.Up(0);
                    f.Frame();
                    for (int i = 0; i < 30; ++i) {
                        f.Frame();
                        const Vec2 share = t.PlayAreaOnScreen();
                        EXPECT_GE(share.x, least);
                        EXPECT_GE(share.y, least);
                    }
                }
                t.Still();
            }
        }
        // Zooming in at the edge of the reach, zoomed out, pulls the camera back within it.
        Hand& own = t.Own();
        own.targetPosition = own.transform.localPosition = {46, 0, Constants::MIN_ZOOM};
        t.Still();
        ASSERT_EQ(t.HandAt().x, 46);
        const Vec2 onBoard = f.BoardPoint(Board::kSize.x / 2 - 4, 0);
        t.Pinch(onBoard, {0, 20}, {0, 380});
        const Vec2 share = t.PlayAreaOnScreen();
        EXPECT_GE(share.x, least);
        EXPECT_GE(share.y, least);
    }
}

TEST(CameraGestureTest, APanLetGoWhileMovingCoastsBrieflyAndOneHeldStillDoesNot) {
    Table t(kPlays[0]);
    FingerPlay& f = *t.fingers;
    const auto pan = [&](int holdFrames) {
        f.Down(0, {900, 400});
        f.Frame();
        for (int i = 1; i <= 5; ++i) {
            f.MoveTo(0, {900.0f - 40 * float(i), 400});
            f.Frame();
        }
        f.Frames(holdFrames);
        f.Up(0);
        f.Frame();
        const float released = t.HandAt().x;
        t.Still();
        return t.HandAt().x - released;
    };
    const float coasted = pan(0);
    EXPECT_GT(coasted, 0.2f);
    // A flick of 1200 px a second coasts less than a fifth of a second's worth of it.
    EXPECT_LT(coasted, 5.0f);
    EXPECT_EQ(pan(15), 0);
}

TEST(CameraGestureTest, APinchZoomsByTheChangeOfTheFingersSpreadWhateverItsSteps) {
    for (const Play& play : kPlays) {
        TRACE_PLAY(play);
        Table t(play);
        FingerPlay& f = *t.fingers;
        const float zCamera = t.Registry().zCamera;
        const auto distance = [&] { return -(t.Own().targetPosition.z + zCamera); };
        const float start = distance();
        const Vec2 middle{800, 450};
        // From 400 px apart to 200 in `steps` events: the camera goes twice as far from the board.
        for (const int steps : {1, 4, 40}) {
            SCOPED_TRACE(steps);
            f.Down(0, middle + Vec2{-200, 0});
            f.Down(1, middle + Vec2{200, 0});
            f.Frame();
            for (int i = 1; i <= steps; ++i) {
                const float half = 200 - 100 * float(i) / float(steps);
                f.MoveTo(0, middle + Vec2{-half, 0});
                f.MoveTo(1, middle + Vec2{half, 0});
                f.Frame();
            }
            EXPECT_NEAR(distance(), 2 * start, 0.01f * start);
            // Held so, the fingers zoom no further.
            f.Frames(20);
            EXPECT_NEAR(distance(), 2 * start, 0.01f * start);
            // Spread back as far apart, the camera comes back.
            f.MoveTo(0, middle + Vec2{-200, 0});
            f.MoveTo(1, middle + Vec2{200, 0});
            f.Frame();
            EXPECT_NEAR(distance(), start, 0.01f * start);
            f.Up(0);
            f.Up(1);
            f.Frame();
            t.Still();
        }
        // Beyond its limits the zoom stops there.
        f.Down(0, middle + Vec2{-300, 0});
        f.Down(1, middle + Vec2{300, 0});
        f.Frame();
        f.MoveTo(0, middle + Vec2{-5, 0});
        f.MoveTo(1, middle + Vec2{5, 0});
        f.Frame();
        EXPECT_EQ(t.Own().targetPosition.z, Constants::MIN_ZOOM);
        f.MoveTo(0, middle + Vec2{-700, 0});
        f.MoveTo(1, middle + Vec2{700, 0});
        f.Frame();
        EXPECT_EQ(t.Own().targetPosition.z, Constants::MAX_ZOOM);
        f.Up(0);
        f.Up(1);
        f.Frame();
    }
}

TEST(CameraGestureTest, AFingerOverNoColliderMovesNothing) {
    Table t(kPlays[0]);
    FingerPlay& f = *t.fingers;
    // Zoomed out and at the edge of the reach, the view shows felt beyond the board.
    Hand& own = t.Own();
    own.targetPosition = own.transform.localPosition = {44, 0, Constants::MIN_ZOOM};
    t.Still();
    const float edge = Board::kSize.x / 2;
    ASSERT_GT(f.BoardPoint(edge + 10, 0).x, 0);
    ASSERT_LT(f.BoardPoint(edge + 10, 0).x, float(FingerPlay::kWidth));
    struct Way {
        const char* name;
        std::function<void(Vec2)> down, move;
        std::function<void()> up;
    };
    Vec2 mouse;
    const Way ways[] = {
        {"touch", [&](Vec2 p) { f.Down(0, p); f.Frame(); }, [&](Vec2 p) { f.MoveTo(0, p); f.Frame(); },
         [&] { f.Up(0); f.Frame(); }},
        {"mouse", [&](Vec2 p) { mouse = p; f.MouseFrame(p, true); }, [&](Vec2 p) { mouse = p; f.MouseFrame(p, true); },
         [&] { f.MouseFrame(mouse, false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const Vec3 before = t.HandAt();
        way.down(f.BoardPoint(edge - 2, 0));
        // In one event past the board's edge, then held there.
        way.move(f.BoardPoint(edge + 10, 0));
        for (int i = 0; i < 30; ++i) way.move(f.BoardPoint(edge + 10, 0));
        EXPECT_EQ(t.HandAt(), before);
        EXPECT_EQ(own.targetPosition, before);
        const FingerTracker& record = t.room.Host().Touch().finger1;
        EXPECT_NEAR(record.endPosition.x, edge - 2, 0.01f);
        // Its time and travel went on counting: lifted now it is no tap.
        EXPECT_FALSE(FingerChecker::IsShort(record) && FingerChecker::IsStatic(record));
        way.up();
        t.Still();
        EXPECT_EQ(t.HandAt(), before);
    }
}

TEST(CameraGestureTest, ADoubleTapOnTheFeltGlidesTheCameraBackToItsStart) {
    for (const Play& play : {kPlays[0], kPlays[3]}) {
        TRACE_PLAY(play);
        Table t(play);
        FingerPlay& f = *t.fingers;
        const Vec3 home = t.HandAt();
        const auto wander = [&] {
            f.Drag({1000, 300}, {600, 500}, 8);
            t.Pinch({800, 400}, {100, 0}, {20, 0});
            ASSERT_NE(t.HandAt(), home);
        };
        wander();
        // Two taps apart in time are no double tap.
        f.JitteredTap({1200, 300}, 2, 1);
        f.Frames(int(play.fps));
        f.JitteredTap({1200, 300}, 2, 1);
        t.Still();
        EXPECT_NE(t.HandAt(), home);
        f.JitteredTap({1200, 300}, 2, 1);
        f.JitteredTap({1205, 296}, 2, 1);
        t.Still();
        EXPECT_EQ(t.HandAt(), home);

        // With the mouse, a double click.
        wander();
        for (int click = 0; click < 2; ++click) {
            f.MouseFrame({1200, 300}, true);
            f.MouseFrame({1200, 300}, false);
        }
        t.Still();
        EXPECT_EQ(t.HandAt(), home);
    }
}


// Upright, the camera starts where the screen's fit put it, with the deck in view; the flings keep
// the play area in reach, zoomed out the view is three times as wide as at the start, as on a wide
// screen, and a double tap brings back the start.
TEST(CameraGestureTest, OnAnUprightPhoneTheReachZoomAndStartAgreeWithItsFit) {
    const float least = CameraGestures::kReachShare - 0.01f;
    const Vec2 screen{1080, 2400}, middle = screen * 0.5f;
    for (const Vec2 wide : {Vec2{float(FingerPlay::kWidth), float(FingerPlay::kHeight)}, screen}) {
        SCOPED_TRACE(::testing::Message() << wide.x << "x" << wide.y);
        Table t(kPlays[3], wide);
        FingerPlay& f = *t.fingers;
        const Vec3 home = t.HandAt();
        const float startWidth = f.BoardPoint(1, 0).x - f.BoardPoint(0, 0).x;
        t.Pinch(wide * 0.5f, {0, 300}, {0, 20});
        EXPECT_NEAR(startWidth / (f.BoardPoint(1, 0).x - f.BoardPoint(0, 0).x), 3, 0.05f);
        if (wide.x != screen.x) continue;
        EXPECT_GE(f.DeckOnScreen().x, 0);
        for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            for (int fling = 0; fling < 5; ++fling) {
                const Vec2 start = middle - direction * 400;
                f.Down(0, start);
                f.Frame();
                for (int i = 1; i <= 4; ++i) {
                    f.MoveTo(0, start + direction * (200.0f * float(i)));
                    f.Frame();
                }
                f.Up(0);
                for (int i = 0; i < 30; ++i) {
                    f.Frame();
                    const Vec2 share = t.PlayAreaOnScreen();
                    EXPECT_GE(share.x, least);
                    EXPECT_GE(share.y, least);
                }
            }
            t.Still();
        }
        // On the felt seen nearest the middle of the screen.
        const Vec2 felt = f.BoardPoint(std::clamp(t.HandAt().x, -28.0f, 28.0f), std::clamp(t.HandAt().y, -28.0f, 28.0f));
        f.JitteredTap(felt, 2, 1);
        f.JitteredTap(felt + Vec2{4, -3}, 2, 1);
        t.Still();
        EXPECT_EQ(t.HandAt(), home);
        EXPECT_GE(f.DeckOnScreen().x, 0);
    }
}

}  // namespace
}  // namespace felt
