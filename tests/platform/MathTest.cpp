/*
 * Checks the rotation, vector and colour arithmetic on fixed inputs, with no state shared between
 * tests. Angles are in degrees: a turn goes through Quat::Euler and back through EulerAngles, and
 * the result is compared with the expected reading. Exact equality is asked where a value must
 * land on its target or be the same number by two routes, and a small tolerance is allowed
 * elsewhere.
 */
#include <gtest/gtest.h>

#include "platform/math/Angles.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"

namespace felt {
namespace {

struct EulerCase {
    Vec3 in;
    Vec3 out;
};

// Turns that the table rules compare exactly must read back exactly.
TEST(QuatTest, RightAngleTurnsReadBackExactly) {
    // Inputs outside one turn come back as their equivalent within it: -180 + 360 and 540 - 360
    // both read 180, and 360 reads 0.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 180, 0}, {0, 180, 0}},   {{0, -180, 0}, {0, 180, 0}},
        {{0, 360, 0}, {0, 0, 0}},     {{0, 540, 0}, {0, 180, 0}},   {{0, 90, 0}, {0, 90, 0}},
        {{0, 180, 90}, {0, 180, 90}}, {{0, 0, 270}, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        const Vec3 e = Quat::Euler(c.in).EulerAngles();
        EXPECT_EQ(e, c.out) << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << e.x << "," << e.y << ","
                            << e.z;
    }
}

TEST(QuatTest, EulerReadsBackWrappedIntoFullTurn) {
    const EulerCase cases[] = {
        {{0, 180, -30}, {0, 180, 330}}, {{0, 0, 37.5f}, {0, 0, 37.5f}},  {{-25, 0, 0}, {335, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},   {{0, 180, 359}, {0, 180, 359}}, {{0, 0, -10}, {0, 0, 350}},
    };
    for (const auto& c : cases) {
        const Vec3 e = Quat::Euler(c.in).EulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-4);
        EXPECT_NEAR(e.y, c.out.y, 1e-4);
        EXPECT_NEAR(e.z, c.out.z, 1e-4);
        // The tolerance above would let a tiny negative angle pass for 0, so the half-open range
        // is checked separately.
        EXPECT_GE(e.z, 0.0f);
        EXPECT_LT(e.z, 360.0f);
    }
}

// The vertical turn read alone is the very angle of the full read-back, looking straight up or
// down included, so that exact comparisons of the two agree.
TEST(QuatTest, EulerYIsTheYOfEulerAngles) {
    // At an x of 90 or -90 the y and z turns share one axis, so the split between them is
    // ambiguous; both readings must settle it alike.
    const Vec3 turns[] = {{0, 0, 0},     {0, 180, 0},  {0, 90, 0},   {0, 180, 33},  {-25, 0, 0},
                          {10, 20, 30},  {90, 40, 10}, {-90, 70, 0}, {89.99f, 5, 5}, {0, 359.5f, -20}};
    for (const Vec3& t : turns) {
        const Quat q = Quat::Euler(t);
        EXPECT_EQ(q.EulerY(), q.EulerAngles().y) << t.x << "," << t.y << "," << t.z;
    }
}

TEST(QuatTest, CompositionIsZThenXThenY) {
    const Quat q = Quat::Euler(30, 40, 50);
    // The rightmost factor acts on a vector first, hence z stands last.
    const Quat composed = Quat::Euler(0, 40, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 50);
    EXPECT_NEAR(Quat::Angle(q, composed), 0.0f, 1e-3);
    // A quarter turn about y takes x onto -z in this left-handed frame, as the table expects.
    const Vec3 v = Quat::Euler(0, 90, 0) * Vec3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.z, -1, 1e-6);
}

TEST(QuatTest, RotateTowardsStepsAndLandsExactly) {
    const Quat from = Quat::Identity(), to = Quat::Euler(0, 180, 0);
    const Quat step = Quat::RotateTowards(from, to, 45);
    EXPECT_NEAR(Quat::Angle(from, step), 45, 1e-3);
    EXPECT_NEAR(step.EulerAngles().y, 45, 1e-3);
    Quat q = from;
    // Four steps of 45 cover the 180; the fifth starts on the target and must stay there.
    for (int i = 0; i < 5; ++i) q = Quat::RotateTowards(q, to, 45);
    EXPECT_EQ(q, to);
    EXPECT_EQ(q.EulerAngles().y, 180.0f);
    EXPECT_EQ(Quat::Angle(to, to), 0.0f);
}

TEST(VecTest, MoveTowardsStepsAndLandsExactly) {
    const Vec3 target{3, 4, 0};
    // The target is 5 away, so a step of 1 gives 3/5 and 4/5.
    const Vec3 step = Vec3::MoveTowards({}, target, 1);
    EXPECT_NEAR(step.x, 0.6f, 1e-6);
    EXPECT_NEAR(step.y, 0.8f, 1e-6);
    // Only 4 remain, so a step of 10 must stop at the target.
    EXPECT_EQ(Vec3::MoveTowards(step, target, 10), target);
    // With no distance to cover there is no direction to normalise, yet the point must come back
    // unchanged.
    EXPECT_EQ(Vec2::MoveTowards({1, 1}, {1, 1}, 0), Vec2(1, 1));
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {0, 1}), 90, 1e-4);
    // The short way across the wrap is +20, not -340.
    EXPECT_NEAR(Angles::DeltaAngle(350, 10), 20, 1e-4);
}

TEST(ColorTest, ParsesHtmlCodes) {
    const auto c = Color::ParseHtml("#e53f2e");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->R8(), 0xe5);
    EXPECT_EQ(c->G8(), 0x3f);
    EXPECT_EQ(c->B8(), 0x2e);
    EXPECT_EQ(c->a, 1.0f);
    EXPECT_EQ(c->ToHtmlRgb(), "#e53f2e");
    EXPECT_EQ(Color::ParseHtml("#FFFFFF80")->A8(), 0x80);
    // In turn: empty, no hash, five digits, a non-hex digit, seven digits, and a second hash in a
    // digit's place.
    for (const char* bad : {"", "e53f2e", "#e53f2", "#e53f2g", "#e53f2e0", "##53f2e"})
        EXPECT_FALSE(Color::ParseHtml(bad).has_value()) << bad;
}

}  // namespace
}  // namespace felt
