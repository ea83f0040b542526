#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "feedback/Shadow.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
constexpr Color kPanel = Color::FromBytes(120, 30, 140);

void ExpectColor(Color got, Color expected, const std::string& where) {
    EXPECT_NEAR(got.R8(), expected.R8(), 4) << where;
    EXPECT_NEAR(got.G8(), expected.G8(), 4) << where;
    EXPECT_NEAR(got.B8(), expected.B8(), 4) << where;
}

// An 800 x 400 offscreen surface over plain pictures of known colours.
class TableFrameTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 800, kHeight = 400;

    TableFrameTest() {
        pictures.Add("Boards/Red", kFelt, 64, 64);
        pictures.Add("Cards/Test/face0", kFace0, 250, 350);
        pictures.Add("Cards/Test/face1", kFace0, 250, 350);
        pictures.Add("Cards/Test/face2", kFace2, 250, 350);
        pictures.Add("Cards/Test/back", kBack, 250, 350);
        pictures.Add("Test/Panel", kPanel, 16, 16);
    }
    void Draw(TableStage& stage) {
        stage.view.Draw(renderer, drawer);
        renderer.Present();
    }
    Color PixelAt(TableStage& stage, Vec3 world) const {
        const Vec3 screen = stage.MainCamera().WorldToScreenPoint(world);
        return renderer.PixelAt(int(std::floor(screen.x)), int(std::floor(kHeight - screen.y)));
    }

    test::PictureFolder pictures{"felt-table-frame"};
    Resources resources{pictures.Root()};
    OffscreenRenderer renderer{resources, kWidth, kHeight};
    FrameDrawer drawer;
};

// One frame of the host's table drawn offscreen: each card's pixels are where the camera
// projects the card, with the side it shows.
TEST_F(TableFrameTest, AKnownCardsPixelsAreWhereItsProjectionSays) {
    TableStage stage(3, kWidth, kHeight);
    Card& faceUp = *stage.cards[0];
    Card& faceDown = *stage.cards[1];
    Card& inHand = *stage.cards[2];
    TableFixture::LinkBoard(*stage.board, {&faceUp, &faceDown});
    TableFixture::LinkHand(*stage.own, {&inHand});
    faceUp.position.Set({3, 1, 0});
    faceUp.rotation.Set(Quat::Euler(0, 0, 30));
    faceDown.position.Set({-4, -1, 0});
    faceDown.rotation.Set(Quat::Euler(0, 180, -15));
    stage.Settle();
    Draw(stage);

    struct Case {
        const Card* card;
        Vec2 share;  // of the card's half width and half height from its centre, in its own frame
        Color expected;
    };
    const Case cases[] = {
        {&faceUp, {0, 0}, kFace0},          {&faceUp, {0.8f, 0.85f}, kFace0},
        {&faceUp, {-0.8f, -0.85f}, kFace0}, {&faceUp, {-1.25f, 0.3f}, kFelt},
        {&faceUp, {0.2f, 1.2f}, kFelt},     {&faceDown, {0, 0}, kBack},
        {&faceDown, {0.7f, -0.8f}, kBack},  {&faceDown, {1.25f, 0}, kFelt},
        {&inHand, {0, 0.5f}, kFace2},
    };
    const Vec2 half = Card::PictureSize() * 0.5f;
    for (const Case& c : cases) {
        const Vec3 world = c.card->transform.TransformPoint({c.share.x * half.x, c.share.y * half.y, 0});
        ExpectColor(PixelAt(stage, world), c.expected,
                    std::to_string(c.card->GetNetId()) + " at " + std::to_string(c.share.x) + "," +
                        std::to_string(c.share.y));
    }
}

// The card a player carries shows over every panel: an opaque panel over the whole screen hides
// the table, not the carried card.
TEST_F(TableFrameTest, TheCarriedCardIsDrawnOpaqueOverTheInterface) {
    TableStage stage(1, kWidth, kHeight);
    Card& card = *stage.cards[0];
    TableFixture::LinkBoard(*stage.board, {&card});
    card.position.Set({-6, 2, 0});
    stage.Settle();
    Scene& scene = stage.t.host.GetScene();
    RectTransform& cover = scene.Get<CanvasSet>()->Add("Cover", 100).Root().AddChild("Cover");
    cover.StretchToParent();
    cover.Add<Image>("Test/Panel");
    Shadow& shadow = *scene.Get<Shadow>();
    shadow.Init(card);
    const Vec3 carriedAt{3, -1, 0};
    shadow.Show(card, carriedAt);
    stage.Step();
    Draw(stage);

    ExpectColor(PixelAt(stage, carriedAt), card.IsFacingVerso() ? kBack : kFace0, "the carried card");
    ExpectColor(PixelAt(stage, card.transform.Position()), kPanel, "the card lying under the panel");
    // The table's own queue keeps the table's sprites: the carried card is drawn by itself.
    for (const DrawItem& item : drawer.LastQueue().Items()) EXPECT_NE(item.sprite, &shadow.carried);
}

}  // namespace
}  // namespace felt
