#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/scene/SecondaryCamera.h"
#include "render/TableStage.h"
#include "table/TableCamera.h"

namespace felt {
namespace {

using test::TableFixture;
using test::TableStage;

// A screen at least as wide as tall shows x from -12 to 12: a wide one keeps the camera at -10, a
// narrower one backs it away in 0.1 steps. The hand's cards then sit along the bottom edge.
TEST(CameraRigTest, TheCameraFitsTheScreenAndTheHandSitsAtItsBottom) {
    struct Case {
        int width;
        int height;
        float zCamera;
        float yCard;
    };
    for (const Case& c :
         {Case{1600, 800, -10, -5.5f}, Case{1200, 900, -15, -8.5f}, Case{1600, 900, -11.3f, -6.2f}}) {
        TableStage stage(2, c.width, c.height);
        EXPECT_NEAR(stage.t.host.Manager().zCamera, c.zCamera, 1e-4) << c.width << "x" << c.height;
        const Camera& camera = stage.MainCamera();
        EXPECT_GE(camera.WorldToViewportPoint(Constants::CALIBRATION_POINT_FOR_CAMERA).x, 0);
        stage.Step();
        EXPECT_NEAR(stage.own->yCard, c.yCard, 1e-4) << c.width << "x" << c.height;
        EXPECT_EQ(camera.transform.Parent(), &stage.own->transform);
        EXPECT_NEAR(camera.transform.localPosition.z, c.zCamera, 1e-4);
        EXPECT_EQ(stage.other->yCard, 0);  // only the local hand carries the camera
    }
}

// An upright phone shows the table from the deck's outer edge to as far across, nearer than x from
// -12 to 12 would. On a dense one its hand's cards grow until they are 15 mm wide; one card or
// more than fit, spread or gathered, every one of them stays within the screen.
TEST(CameraRigTest, AnUprightPhoneShowsTheDeckAndAHandLargeEnoughToRead) {
    constexpr int kWidth = 1080, kHeight = 2400;
    for (const float dpi : {160.0f, 420.0f}) {
        for (const int count : {1, 5, 10, 14}) {
            for (const bool extended : {false, true}) {
                SCOPED_TRACE(::testing::Message() << dpi << " dpi, " << count << (extended ? " spread" : " gathered"));
                TableStage stage(14, kWidth, kHeight, dpi);
                const Camera& camera = stage.MainCamera();
                const float deckEdge = stage.deck->transform.Position().x - Card::SizeOnBoard().x / 2;
                EXPECT_GE(camera.WorldToViewportPoint({deckEdge, 0, 0}).x, 0);
                EXPECT_LT(camera.WorldToViewportPoint(Constants::CALIBRATION_POINT_FOR_CAMERA).x, 0);
                TableFixture::LinkHand(*stage.own, stage.Cards(0, count));
                stage.own->extended = extended;
                stage.Settle();
                const ScreenDensity density{dpi};
                const float half = Constants::CARD_WIDTH * stage.own->cardScale / 2;
                for (const Card* card : stage.Cards(0, count)) {
                    const Vec3 at = card->transform.Position();
                    const float left = camera.WorldToScreenPoint({at.x - half, at.y, at.z}).x;
                    const float right = camera.WorldToScreenPoint({at.x + half, at.y, at.z}).x;
                    EXPECT_GE(left, 0);
                    EXPECT_LE(right, float(kWidth));
                    EXPECT_GE(density.Millimetres(right - left), TableCamera::kLeastHandCardMillimetres - 0.1f);
                    EXPECT_LE(right - left, TableCamera::kMostHandCardShare * float(kWidth) + 1);
                }
            }
        }
    }
}

// From a tall phone (9:21) to a wide one (21:9), looking at the board or tilted to the hand, every
// corner of the screen sees felt: no strip of the background is left at any edge.
TEST(CameraRigTest, TheFeltFillsTheScreenAtEveryAspectAndTilt) {
    for (const auto& [width, height] : {std::pair{900, 2100}, std::pair{720, 1280}, std::pair{1200, 900},
                                        std::pair{1600, 800}, std::pair{2100, 900}}) {
        for (const bool extended : {false, true}) {
            TableStage stage(2, width, height);
            stage.own->extended = extended;
            stage.Settle();
            const Camera& camera = stage.MainCamera();
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
                const Ray ray = camera.ViewportPointToRay(corner);
                ASSERT_GT(ray.direction.z, 0) << "the corner looks away from the table";
                const Vec3 onTable = ray.GetPoint(-ray.origin.z / ray.direction.z);
                const Vec3 fromCentre = onTable - stage.board->transform.Position();
                EXPECT_LT(std::abs(fromCentre.x), Board::kFeltSize / 2) << width << "x" << height << " " << extended;
                EXPECT_LT(std::abs(fromCentre.y), Board::kFeltSize / 2) << width << "x" << height << " " << extended;
            }
        }
    }
}

TEST(CameraRigTest, TheCameraGlidesWithTheHandAndFollowsTheZoom) {
    TableStage stage(2);
    stage.Step();
    stage.own->targetPosition = {4, 3, 0};
    stage.t.host.Manager().zCamera = -14;
    stage.Step(0.02f);
    const Camera& camera = stage.MainCamera();
    EXPECT_NEAR(Vec3::Distance(stage.own->transform.localPosition, {0, 0, 0}),
                Constants::CAMERA_MOVEMENT_SPEED * 0.02f, 1e-4);
    stage.Settle();
    EXPECT_EQ(stage.own->transform.localPosition, Vec3(4, 3, 0));
    EXPECT_LT(Vec3::Distance(camera.transform.Position(), {4, 3, -14}), 1e-5f);
}

// Spreading the hand tilts the camera rig at 100 degrees per second; the hand's cards tilt with it
// and stay put on screen while the table tilts away.
TEST(CameraRigTest, TheHandViewTiltsTheTableAwayButNotTheHand) {
    TableStage stage(3);
    TableFixture::LinkHand(*stage.own, stage.Cards(0, 2));
    TableFixture::LinkBoard(*stage.board, {stage.cards[2]});
    stage.cards[2]->position.Set({5, 4, 0});  // off the rig's axis
    stage.Settle();
    const Camera& camera = stage.MainCamera();
    const Card& inHand = *stage.cards[0];
    const Card& onBoard = *stage.cards[2];
    const auto onScreen = [&](const Card& card) {
        return camera.WorldToScreenPoint(card.transform.Position()).XY();
    };

    stage.own->extended = true;
    stage.Step(0.01f);
    EXPECT_NEAR(Quat::Angle(stage.own->transform.localRotation, Constants::CAMERA_ROTATION_BOARD_VIEW), 1,
                1e-2);
    while (inHand.isMoving) stage.Step(0.01f);  // the card spreads out faster than the rig tilts
    const float tiltSoFar =
        Quat::Angle(stage.own->transform.localRotation, Constants::CAMERA_ROTATION_BOARD_VIEW);
    ASSERT_LT(tiltSoFar, 20);
    const Vec2 handAt = onScreen(inHand), boardAt = onScreen(onBoard);
    stage.Step(0.01f, 5);
    EXPECT_NEAR(Quat::Angle(stage.own->transform.localRotation, Constants::CAMERA_ROTATION_BOARD_VIEW),
                tiltSoFar + 5, 1e-2);
    EXPECT_LT(Vec2::Distance(onScreen(inHand), handAt), 1e-2f);
    EXPECT_GT(Vec2::Distance(onScreen(onBoard), boardAt), 5);
    stage.Settle();
    EXPECT_EQ(stage.own->transform.localRotation, Constants::CAMERA_ROTATION_HAND_VIEW);
}

TEST(CameraRigTest, TheBackgroundIsBlurredWhileTheSecondCameraIsOnAndPostProcessingEnabled) {
    TableStage stage(1);
    struct Case {
        bool secondCamera;
        const char* postProcessing;
        bool blurred;
    };
    for (const Case& c :
         {Case{false, "Enabled", false}, Case{true, "Disabled", false}, Case{true, "Enabled", true}}) {
        stage.view.BlurCamera().enabled = c.secondCamera;
        stage.t.host.Manager().postProcessingSelection = c.postProcessing;
        EXPECT_EQ(stage.view.Options().blurBackground, c.blurred);
        EXPECT_EQ(stage.view.Options().backgroundLayer, Constants::BACKGROUND_LAYER);
    }
}

}  // namespace
}  // namespace felt
