/*
 * Checks ray hits, point hits and box overlaps on bodies made from a transform and a box collider.
 * Each test builds its boxes, wraps them with BodyOf and hands them to Physics2D as a list. The
 * cases cover order by depth, turned and scaled boxes, disabled and trigger colliders, a tilted
 * parent seen through a camera, and overlap in the plane.
 */
#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "platform/scene/Physics2D.h"

namespace felt {
namespace {

// Boxes of the test, each on its own transform.
struct Box {
    Transform transform;
    BoxCollider2D collider;
};

// The body only points at the box, so the box must outlive it. Later changes to the transform or
// collider show through the same body, which the tests below use to move boxes and switch them
// off.
ColliderBody BodyOf(const Box& box, int order, std::uint32_t id, std::string_view tag = "card") {
    return {&box.transform, &box.collider, order, tag, id};
}

const Ray kDown{{0, 0, -10}, {0, 0, 1}};

TEST(Physics2DTest, ARayReturnsEveryBoxItCrossesNearestFirst) {
    Box board, low, high, aside;
    board.collider.size = {64, 64};
    low.transform.localPosition = {0.5f, 0, -0.1f};
    low.collider.size = {2, 3};
    high.transform.localPosition = {-0.5f, 0.5f, -2};
    high.collider.size = {2, 3};
    aside.transform.localPosition = {5, 0, -1};
    const ColliderBody bodies[] = {BodyOf(board, -1, 1, "board"), BodyOf(low, 7, 2), BodyOf(high, 3, 3),
                                   BodyOf(aside, 9, 4)};
    // The ray starts at z = -10, so high is hit at 8, low at 9.9 and board at 10. Depth alone sets
    // this order: low has the larger sorting order but comes second. The box at x = 5 is missed.
    const auto hits = Physics2D::GetRayIntersectionAll(kDown, bodies);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].objectId, 3u);
    EXPECT_EQ(hits[0].sortingOrder, 3);
    EXPECT_NEAR(hits[0].distance, 8, 1e-5);
    EXPECT_EQ(hits[1].objectId, 2u);
    EXPECT_EQ(hits[1].sortingOrder, 7);
    EXPECT_EQ(hits[2].tag, "board");
    EXPECT_NEAR(hits[2].point.z, 0, 1e-5);
}

TEST(Physics2DTest, TurnedScaledAndSwitchedOffBoxes) {
    Box turned;
    turned.transform.localRotation = Quat::Euler(0, 0, 45);
    turned.transform.localScale = {0.5f, 0.5f, 0.5f};
    turned.collider.size = {4, 4};  // a 2 x 2 diamond on the table
    const ColliderBody body = BodyOf(turned, 0, 1);
    struct Case {
        Vec2 point;
        bool hit;
    };
    // Half a side is 4 * 0.5 / 2 = 1, so the turned box holds points with |x| + |y| up to 1.41:
    // (0, 1.3) is in, (0.75, 0.75) sums to 1.5 and is out. An unturned box would give the opposite
    // answer for both.
    for (const Case& c : {Case{{0, 1.3f}, true}, Case{{0.9f, 0.9f}, false}, Case{{1.35f, 0}, true},
                          Case{{0.75f, 0.75f}, false}, Case{{0.6f, 0.6f}, true}}) {
        const Ray ray{Vec3(c.point, -10), {0, 0, 1}};
        EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray, {&body, 1}).size(), c.hit ? 1u : 0u)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(Physics2D::OverlapPointAll(c.point, {&body, 1}).size(), c.hit ? 1u : 0u);
    }
    turned.collider.enabled = false;
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll({{0, 0, -10}, {0, 0, 1}}, {&body, 1}).empty());
    turned.collider.enabled = true;
    turned.collider.isTrigger = true;  // triggers report contacts, they are not touched
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, {&body, 1}).empty());
}

TEST(Physics2DTest, ACardInATiltedHandIsHitWhereTheCameraShowsIt) {
    Transform hand;
    hand.localRotation = Quat::Euler(-25, 0, 0);
    Camera camera;
    camera.transform.SetParent(&hand, false);
    camera.transform.localPosition = {0, 0, -10};
    Box card;
    card.transform.SetParent(&hand, false);
    card.transform.localPosition = {2, -5.5f, 0};
    card.collider.size = {3.5f, 4.9f};
    const ColliderBody body = BodyOf(card, 805, 9);
    // The card reaches 1.75 to the side and 2.45 up from its centre, so x = 1.6 is inside and the
    // 1.9 below is outside. Going to the screen and back uses the same camera, so its default view
    // and size will do.
    const Vec3 corner = card.transform.TransformPoint({1.6f, 2.3f, 0});  // just inside
    const auto hits = Physics2D::GetRayIntersectionAll(
        camera.ScreenPointToRay(camera.WorldToScreenPoint(corner).XY()), {&body, 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(Vec3::Distance(hits[0].point, corner), 0, 1e-3);
    const Vec3 outside = card.transform.TransformPoint({1.9f, 2.3f, 0});
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(
                    camera.ScreenPointToRay(camera.WorldToScreenPoint(outside).XY()), {&body, 1})
                    .empty());
}

TEST(Physics2DTest, BoxesOverlapOnceLaidFlat) {
    Box a, b;
    a.collider.size = {2, 2};
    b.collider.size = {2, 2};
    const ColliderBody bodyA = BodyOf(a, 0, 1), bodyB = BodyOf(b, 0, 2);
    struct Case {
        Vec3 position;
        float angle;
        bool overlap;
    };
    // Two upright boxes of side 2 meet below a distance of 2 on both axes. The diamond at (2.3,
    // 2.3) still overlaps on x and y, since 1 + 1.41 is over 2.3; only a test along its own
    // slanted edges tells them apart.
    const Case cases[] = {
        {{1.9f, 0, 0}, 0, true},      {{2.1f, 0, 0}, 0, false},   {{2.1f, 2.1f, 0}, 0, false},
        {{2.3f, 0, -5}, 45, true},  // a diamond reaches 1.41 from its centre; depth does not matter
        {{2.3f, 2.3f, 0}, 45, false}, {{1.9f, 1.9f, 0}, 0, true},
    };
    for (const Case& c : cases) {
        b.transform.localPosition = c.position;
        b.transform.localRotation = Quat::Euler(0, 0, c.angle);
        EXPECT_EQ(Physics2D::Overlaps(bodyA, bodyB), c.overlap) << c.position.x << "," << c.position.y;
        // The answer must not depend on which box is given first.
        EXPECT_EQ(Physics2D::Overlaps(bodyB, bodyA), c.overlap);
    }
}

}  // namespace
}  // namespace felt
