/*
 * Draws one settled frame of a three-card table into memory and checks it pixel by pixel. The
 * pictures are flat colours written to a temporary folder, so the colour at a point tells which
 * picture covers it. Sample points start in a card's own frame, go through its transform to the
 * world and through the camera to the screen, and are read back from the renderer. The table must
 * settle before it is drawn, and the frame must be presented before pixels are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "render/PictureFolder.h"
#include "render/TableStage.h"

namespace felt {
namespace {

using test::TableFixture;
using test::TableStage;

constexpr Color kFelt = Color::FromBytes(30, 110, 60);
constexpr Color kFace0 = Color::FromBytes(230, 40, 40);
constexpr Color kFace2 = Color::FromBytes(240, 220, 60);
constexpr Color kBack = Color::FromBytes(40, 60, 210);

// One frame of the host's table drawn offscreen: each card's pixels are where the camera
// projects the card, with the side it shows.
TEST(TableFrameTest, AKnownCardsPixelsAreWhereItsProjectionSays) {
    // Declared first so that it is destroyed last: its destructor deletes the PNG files that the
    // resources and renderer below work from.
    test::PictureFolder pictures("felt-table-frame");
    pictures.Add("Boards/Red", kFelt, 64, 64);
    pictures.Add("Cards/Test/face0", kFace0, 250, 350);
    pictures.Add("Cards/Test/face1", kFace0, 250, 350);
    pictures.Add("Cards/Test/face2", kFace2, 250, 350);
    pictures.Add("Cards/Test/back", kBack, 250, 350);
    Resources resources(pictures.Root());
    const int width = 800, height = 400;
    OffscreenRenderer renderer(resources, width, height);

    TableStage stage(3, width, height);
    Card& faceUp = *stage.cards[0];
    Card& faceDown = *stage.cards[1];
    Card& inHand = *stage.cards[2];
    TableFixture::LinkBoard(*stage.board, {&faceUp, &faceDown});
    TableFixture::LinkHand(*stage.own, {&inHand});
    faceUp.position.Set({3, 1, 0});
    faceUp.rotation.Set(Quat::Euler(0, 0, 30));
    faceDown.position.Set({-4, -1, 0});
    // The half turn about y shows the back to the camera, so a wrongly drawn front would come out
    // as kFace0 instead of kBack.
    faceDown.rotation.Set(Quat::Euler(0, 180, -15));
    stage.Settle();
    FrameDrawer drawer;
    stage.view.Draw(renderer, drawer);
    renderer.Present();

    const Camera& camera = stage.MainCamera();
    const auto pixelAt = [&](const Card& card, Vec2 share) {
        // `share` of the card's half width and half height from its centre, in its own frame.
        const Vec2 half = Card::PictureSize() * 0.5f;
        const Vec3 world = card.transform.TransformPoint({share.x * half.x, share.y * half.y, 0});
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // Screen y grows upwards while pixel rows grow downwards, hence the flip: at height 400, y
        // 100.5 gives 299.5, which is row 299.
        return renderer.PixelAt(int(std::floor(screen.x)), int(std::floor(height - screen.y)));
    };
    struct Case {
        const Card* card;
        Vec2 share;
        Color expected;
    };
    // A share beyond 1 in either axis lies outside the card, so felt is expected there: -1.25 is a
    // quarter of a half width past the left edge. The points near the corners catch a wrong tilt
    // or size, which the centre alone would miss.
    const Case cases[] = {
        {&faceUp, {0, 0}, kFace0},          {&faceUp, {0.8f, 0.85f}, kFace0},
        {&faceUp, {-0.8f, -0.85f}, kFace0}, {&faceUp, {-1.25f, 0.3f}, kFelt},
        {&faceUp, {0.2f, 1.2f}, kFelt},     {&faceDown, {0, 0}, kBack},
        {&faceDown, {0.7f, -0.8f}, kBack},  {&faceDown, {1.25f, 0}, kFelt},
        {&inHand, {0, 0.5f}, kFace2},
    };
    for (const Case& c : cases) {
        const Color got = pixelAt(*c.card, c.share);
        // Each colour channel may differ by 4 steps of 255; alpha is not compared.
        EXPECT_NEAR(got.R8(), c.expected.R8(), 4)
            << c.card->GetNetId() << " at " << c.share.x << "," << c.share.y;
        EXPECT_NEAR(got.G8(), c.expected.G8(), 4)
            << c.card->GetNetId() << " at " << c.share.x << "," << c.share.y;
        EXPECT_NEAR(got.B8(), c.expected.B8(), 4)
            << c.card->GetNetId() << " at " << c.share.x << "," << c.share.y;
    }
}

}  // namespace
}  // namespace felt
