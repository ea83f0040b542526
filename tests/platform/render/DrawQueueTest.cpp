/*
 * Tests how a camera and a list of sprites are turned into draw items. Build drops what is
 * disabled, filtered out by layer, turned away or wholly behind the camera, sorts the rest, and
 * writes the triangles of an item as a range in one shared vertex array. Vertex positions are
 * fractions of the view, counted from its top left corner. The tests put a few sprites before the
 * same camera, build the queue and read the items, and the later ones read the vertices too.
 */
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

}  // namespace
}  // namespace felt
