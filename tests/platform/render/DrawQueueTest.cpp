#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/DrawQueue.h"

namespace felt {
namespace {

class DrawQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        camera.fieldOfView = 90;
        camera.pixelWidth = 200;
        camera.pixelHeight = 100;
        // With no rotation set the camera looks along positive z, so a sprite at z has a depth of
        // z + 10, and a negative depth lies behind the camera.
        camera.transform.localPosition = {0, 0, -10};
    }
    SpriteRenderer& Add(Vec3 position, int order) {
        // Each sprite has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        sprites.push_back(std::make_unique<SpriteRenderer>());
        SpriteRenderer& s = *sprites.back();
        s.transform.localPosition = position;
        s.sortingOrder = order;
        s.size = {2, 2};
        return s;
    }
    std::vector<const SpriteRenderer*> List() const {
        std::vector<const SpriteRenderer*> list;
        for (const auto& s : sprites) list.push_back(s.get());
        return list;
    }
    // Where a vertex with these texture coordinates ended up, or (-1, -1).
    static Vec2 VertexAt(const DrawQueue& queue, const DrawItem& item, Vec2 uv) {
        for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const DrawVertex& v = queue.Vertices()[i];
            // Coordinates of grid points are computed, so they are compared within a small
            // distance.
            if (Vec2::Distance(v.uv, uv) < 1e-5f) return v.position;
        }
        return {-1, -1};
    }

    Camera camera;
    std::vector<std::unique_ptr<SpriteRenderer>> sprites;
};

TEST_F(DrawQueueTest, OrderThenFarthestFirst) {
    SpriteRenderer& nearLow = Add({0, 0, -1}, 1);
    SpriteRenderer& farLow = Add({0, 0, 1}, 1);
    SpriteRenderer& top = Add({0, 0, 5}, 9);  // far away, but drawn last
    SpriteRenderer& bottom = Add({0, 0, -5}, -1);
    SpriteRenderer& off = Add({0, 0, 0}, 3);
    off.enabled = false;
    DrawQueue queue;
    // nearLow is 9 away and farLow 11, and nearLow was added first, so only the sort by distance
    // puts farLow ahead of it.
    queue.Build(camera, List());
    std::vector<const SpriteRenderer*> drawn;
    for (const DrawItem& item : queue.Items()) drawn.push_back(item.sprite);
    EXPECT_EQ(drawn, (std::vector<const SpriteRenderer*>{&bottom, &farLow, &nearLow, &top}));
}

TEST_F(DrawQueueTest, SingleSidedPicturesShowOnlyTheirFront) {
    // A card: its face, and its back turned half round, both single-sided; a two-sided shadow.
    Transform card;
    SpriteRenderer& face = Add({0, 0, 0}, 0);
    SpriteRenderer& back = Add({0, 0, 0}, 0);
    SpriteRenderer& shadow = Add({0, 0, 0}, -1);
    for (SpriteRenderer* s : {&face, &back, &shadow}) s->transform.SetParent(&card, false);
    face.singleSided = back.singleSided = true;
    back.transform.localRotation = Quat::Euler(0, 180, 0);
    const auto drawn = [&] {
        DrawQueue queue;
        queue.Build(camera, List());
        std::vector<const SpriteRenderer*> list;
        for (const DrawItem& item : queue.Items()) list.push_back(item.sprite);
        return list;
    };
    EXPECT_EQ(drawn(), (std::vector<const SpriteRenderer*>{&shadow, &face}));
    // The back's own half turn and the card's add up to 360 degrees, so the back now faces the
    // camera and the face looks away. The shadow is two-sided and stays.
    card.localRotation = Quat::Euler(0, 180, 0);
    EXPECT_EQ(drawn(), (std::vector<const SpriteRenderer*>{&shadow, &back}));
}

TEST_F(DrawQueueTest, LayersCanBeDrawnApart) {
    SpriteRenderer& blurred = Add({0, 0, 0}, 0);
    blurred.layer = 8;
    SpriteRenderer& sharp = Add({0, 0, 0}, 0);
    DrawQueue queue;
    queue.Build(camera, List(), LayerFilter::OnlyLayer(8));
    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.Items()[0].sprite, &blurred);
    // The same queue is built again, and its items must be replaced, not added to.
    queue.Build(camera, List(), LayerFilter::AllButLayer(8));
    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.Items()[0].sprite, &sharp);
}

// A picture seen at a slant is split into a grid, and every grid point sits where the camera
// projects it: the picture keeps its perspective.
TEST_F(DrawQueueTest, ASlantedPictureKeepsItsPerspective) {
    SpriteRenderer& slanted = Add({1, 2, 0}, 0);
    slanted.size = {6, 8};
    slanted.transform.localRotation = Quat::Euler(-50, 20, 10);
    DrawQueue queue;
    queue.Build(camera, List());
    ASSERT_EQ(queue.Items().size(), 1u);
    const DrawItem& item = queue.Items()[0];
    // Six vertices would be one unsplit quad of two triangles.
    EXPECT_GT(item.vertexCount, 6u);
    struct Case {
        Vec2 uv;
        Vec3 local;
    };
    // Texture coordinates start at the top left: with a size of 6 by 8, (0, 0) is the local corner
    // (-3, 4) and (1, 1) is (3, -4). The centre is found only if grid cells meet there; a miss
    // gives (-1, -1) and fails.
    for (const Case& c :
         {Case{{0, 0}, {-3, 4, 0}}, Case{{1, 1}, {3, -4, 0}}, Case{{0.5f, 0.5f}, {0, 0, 0}}}) {
        const Vec3 expected = camera.WorldToViewportPoint(slanted.transform.TransformPoint(c.local));
        const Vec2 at = VertexAt(queue, item, c.uv);
        EXPECT_NEAR(at.x, expected.x, 1e-4) << c.uv.x;
        EXPECT_NEAR(at.y, 1 - expected.y, 1e-4) << c.uv.y;  // the surface counts rows from the top
    }
}

// A slanted picture is cut into as few cells as keep each one, drawn flat, within half a pixel
// of its perspective: inside every triangle the point the perspective puts at its middle lies
// there within that, and a small or hardly slanted picture takes a few cells, not dozens.
TEST_F(DrawQueueTest, SlantedPicturesTakeAsFewCellsAsKeepTheirPerspective) {
    const Vec2 surface{1600, 800};
    struct Case {
        const char* name;
        Vec2 size;
        Vec3 position;
        Vec3 euler;
        std::size_t mostCells;
    };
    const Case cases[] = {
        {"a card lying back", {2.5f, 3.5f}, {1, 1, 0}, {-25, 0, 30}, 36},
        {"a card seen steeply", {2.5f, 3.5f}, {-2, 0, -3}, {-70, 10, 0}, 144},
        {"a far small card", {2.5f, 3.5f}, {30, 10, 60}, {-25, 0, 10}, 4},
        {"a card hardly slanted", {2.5f, 3.5f}, {0, 0, 0}, {-8, 3, 0}, 9},
    };
    for (const Case& c : cases) {
        sprites.clear();
        SpriteRenderer& sprite = Add(c.position, 0);
        sprite.size = c.size;
        sprite.texturePath = "Cards/Test/any";
        sprite.transform.localRotation = Quat::Euler(c.euler.x, c.euler.y, c.euler.z);
        DrawQueue queue;
        queue.Build(camera, List(), LayerFilter::Everything(), surface);
        ASSERT_EQ(queue.Items().size(), 1u) << c.name;
        const DrawItem& item = queue.Items()[0];
        ASSERT_FALSE(item.flat) << c.name;
        EXPECT_LE(item.vertexCount, 6 * c.mostCells) << c.name;
        float worst = 0;
        for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; i += 3) {
            const auto& v = queue.Vertices();
            const Vec2 uv = (v[i].uv + v[i + 1].uv + v[i + 2].uv) / 3;
            const Vec2 flat = (v[i].position + v[i + 1].position + v[i + 2].position) / 3;
            const Vec3 local{(uv.x - 0.5f) * c.size.x, (0.5f - uv.y) * c.size.y, 0};
            const Vec3 seen = camera.WorldToViewportPoint(sprite.transform.TransformPoint(local));
            worst = std::max(worst, Vec2::Distance({flat.x * surface.x, flat.y * surface.y},
                                                   {seen.x * surface.x, (1 - seen.y) * surface.y}));
        }
        EXPECT_LE(worst, 0.5f) << c.name;
    }
}

TEST_F(DrawQueueTest, PicturesBehindTheCameraAreCutAtTheNearPlane) {
    SpriteRenderer& behind = Add({0, 0, -12}, 0);
    SpriteRenderer& across = Add({0, -3, -10}, 0);
    across.size = {4, 4};
    across.transform.localRotation = Quat::Euler(90, 0, 0);  // lies along the view axis
    (void)behind;
    DrawQueue queue;
    queue.Build(camera, List());
    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.Items()[0].sprite, &across);
    // The sprite reaches from z -12 to -8, across the camera at -10. A point at depth -2 would
    // give -3 / -2 = 1.5 and land above the centre, and one at depth 0 would divide by zero;
    // cutting first keeps both out.
    for (const DrawVertex& v : queue.Vertices()) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        EXPECT_GE(v.position.y, 0.5f);  // the part in front lies below the centre of the view
    }
}

// The software renderer mangles textured triangles that span much of the screen.
TEST_F(DrawQueueTest, ALargePictureIsCutIntoCellsOfAQuarterOfTheView) {
    Add({0, 0, 0}, 0).size = {30, 12};  // wider than the view (20 units at this distance)
    DrawQueue queue;
    queue.Build(camera, List());
    ASSERT_EQ(queue.Items().size(), 1u);
    const DrawItem& item = queue.Items()[0];
    EXPECT_GT(item.vertexCount, 6u);
    // Three vertices make a triangle, so each step measures the width of one.
    for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; i += 3) {
        const auto& v = queue.Vertices();
        const float across = std::max({v[i].position.x, v[i + 1].position.x, v[i + 2].position.x}) -
                             std::min({v[i].position.x, v[i + 1].position.x, v[i + 2].position.x});
        EXPECT_LE(across, 0.25f + 1e-5f);
    }
}

// A textured picture the camera sees as a rectangle is two triangles marked flat with its place
// in pixels; one seen in perspective, mirrored or without a texture keeps the grid.
TEST_F(DrawQueueTest, PicturesSeenAsRectanglesAreFlat) {
    struct Case {
        const char* what;
        Quat turn;
        Quat cameraTurn;
        bool textured;
        bool flat;
        float angle;  // clockwise on the surface, when flat
        bool slanted = false;
        Vec2 size{3, 4};
    };
    const Case cases[] = {
        {"upright", Quat::Euler(0, 0, 0), Quat::Euler(0, 0, 0), true, true, 0},
        {"turned on the table", Quat::Euler(0, 0, 30), Quat::Euler(0, 0, 0), true, true, -30},
        {"turned the other way", Quat::Euler(0, 0, -100), Quat::Euler(0, 0, 0), true, true, 100},
        {"turning over", Quat::Euler(0, 40, 0), Quat::Euler(0, 0, 0), true, false, 0, true},
        {"tilted", Quat::Euler(25, 0, 10), Quat::Euler(0, 0, 0), true, false, 0, true},
        {"seen from behind", Quat::Euler(0, 180, 0), Quat::Euler(0, 0, 0), true, false, 0},
        {"camera tilted", Quat::Euler(0, 0, 0), Quat::Euler(-25, 0, 0), true, false, 0, true},
        {"plain colour", Quat::Euler(0, 0, 30), Quat::Euler(0, 0, 0), false, false, 0},
        {"larger than the surface", Quat::Euler(0, 0, 0), Quat::Euler(0, 0, 0), true, false, 0, false, {60, 40}},
    };
    for (const Case& c : cases) {
        sprites.clear();
        SpriteRenderer& s = Add({1, 0.5f, 0}, 0);
        s.size = c.size;
        s.texturePath = c.textured ? "Cards/Test/red" : "";
        s.transform.localRotation = c.turn;
        camera.transform.localRotation = c.cameraTurn;
        DrawQueue queue;
        queue.Build(camera, List());
        ASSERT_EQ(queue.Items().size(), 1u) << c.what;
        const DrawItem& item = queue.Items()[0];
        EXPECT_EQ(item.flat, c.flat) << c.what;
        if (!c.flat) {
            // A slanted textured picture is cut up to keep its perspective.
            if (c.slanted) {
                EXPECT_GT(item.vertexCount, 6u) << c.what;
            }
            continue;
        }
        EXPECT_EQ(item.vertexCount, 6u) << c.what;
        const Vec3 centre = camera.WorldToScreenPoint(s.transform.Position());
        EXPECT_NEAR(item.place.center.x, centre.x, 0.01f) << c.what;
        EXPECT_NEAR(item.place.center.y, 100 - centre.y, 0.01f) << c.what;
        // 3 x 4 units at 10 units from a camera that sees 20 units up 100 pixels.
        EXPECT_NEAR(item.place.size.x, 15, 0.01f) << c.what;
        EXPECT_NEAR(item.place.size.y, 20, 0.01f) << c.what;
        EXPECT_NEAR(std::remainder(item.place.angle - c.angle, 360.0f), 0, 0.01f) << c.what;
    }
}

// Only the sprites whose pose, size or camera changed are projected again; the others keep
// their triangles, exactly.
TEST_F(DrawQueueTest, UnchangedSpritesKeepTheirProjection) {
    SpriteRenderer& still = Add({-3, 0, 0}, 0);
    SpriteRenderer& moving = Add({3, 0, 0}, 1);
    still.transform.localRotation = moving.transform.localRotation = Quat::Euler(30, 10, 0);
    DrawQueue queue;
    queue.Build(camera, List());
    EXPECT_EQ(queue.Projected(), 2u);
    const std::vector<DrawVertex> before(queue.Vertices().begin(),
                                         queue.Vertices().begin() + std::ptrdiff_t(queue.Items()[0].vertexCount));
    const std::uint64_t projection = queue.Items()[0].projection;
    moving.transform.localPosition.x = 2;
    queue.Build(camera, List());
    EXPECT_EQ(queue.Projected(), 1u);
    ASSERT_EQ(queue.Items().size(), 2u);
    EXPECT_EQ(queue.Items()[0].projection, projection);
    EXPECT_NE(queue.Items()[1].projection, projection);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(queue.Vertices()[i].position, before[i].position);
        EXPECT_EQ(queue.Vertices()[i].uv, before[i].uv);
    }
    moving.size = {3, 3};
    queue.Build(camera, List());
    EXPECT_EQ(queue.Projected(), 1u);
    camera.transform.localPosition.z = -11;
    queue.Build(camera, List());
    EXPECT_EQ(queue.Projected(), 2u);
    // A sprite that went away and one that came back are projected afresh.
    still.enabled = false;
    queue.Build(camera, List());
    EXPECT_EQ(queue.Items().size(), 1u);
    still.enabled = true;
    queue.Build(camera, List());
    EXPECT_EQ(queue.Projected(), 1u);
    EXPECT_EQ(queue.Items().size(), 2u);
}

}  // namespace
}  // namespace felt
