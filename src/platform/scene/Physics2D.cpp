/*
 * Tests rays, points and pairs of boxes against colliders without keeping any state between calls.
 * Ray and point queries both go through Intersect, which moves the line into a box's local frame
 * and finds where it crosses z = 0; hits are then sorted by that distance. Overlap tests instead
 * take the four world corners, drop z and look for a separating axis. Each hit's index refers to
 * the span passed in.
 */
#include "platform/scene/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace felt {

namespace {
// Triggers are left out here for rays and points, while Overlaps makes its own check that lets
// them through.
bool Testable(const ColliderBody& body) {
    return body.transform != nullptr && body.collider != nullptr && body.collider->enabled &&
           !body.collider->isTrigger;
}

// Separating-axis test of two convex quads in the plane.
bool SeparatedAlongEdges(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = a[(i + 1) % 4] - a[i];
        const Vec2 axis{-edge.y, edge.x};
        float minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
        for (std::size_t k = 0; k < 4; ++k) {
            minA = std::min(minA, Vec2::Dot(axis, a[k]));
            maxA = std::max(maxA, Vec2::Dot(axis, a[k]));
            minB = std::min(minB, Vec2::Dot(axis, b[k]));
            maxB = std::max(maxB, Vec2::Dot(axis, b[k]));
        }
        // The comparison is strict, so boxes that merely share an edge count as overlapping.
        if (maxA < minB || maxB < minA) return true;
    }
    return false;
}

std::array<Vec2, 4> Flat(const std::array<Vec3, 4>& corners) {
    return {corners[0].XY(), corners[1].XY(), corners[2].XY(), corners[3].XY()};
}
}  // namespace

std::optional<float> Physics2D::Intersect(const ColliderBody& body, Vec3 origin, Vec3 direction,
                                          bool halfLine) {
    const Transform& t = *body.transform;
    // Into the box's own frame, where it lies in the plane z = 0.
    const Vec3 o = t.InverseTransformPoint(origin);
    // Subtracting two transformed points cancels the translation but keeps rotation and scale,
    // which a direction needs.
    const Vec3 d = t.InverseTransformPoint(origin + direction) - o;
    if (std::abs(d.z) < 1e-9f) return std::nullopt;
    // An unrotated, unscaled box at z = 5 seen from z = 0 along +z gives o.z = -5, d.z = 1 and s =
    // 5.
    const float s = -o.z / d.z;  // in units of `direction`, which the frame change keeps
    if (halfLine && s < 0) return std::nullopt;
    const Vec3 p = o + d * s;
    const BoxCollider2D& box = *body.collider;
    // Points exactly on the border count as hits; size and offset compare directly because p is
    // already in local units.
    if (std::abs(p.x - box.offset.x) > box.size.x * 0.5f || std::abs(p.y - box.offset.y) > box.size.y * 0.5f)
        return std::nullopt;
    return s;
}

RaycastHit2D Physics2D::MakeHit(std::size_t index, const ColliderBody& body, Vec3 point, float distance) {
    return {index, body.tag, body.objectId, body.sortingOrder, point, distance};
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray,
                                                           std::span<const ColliderBody> bodies) {
    std::vector<RaycastHit2D> hits;
    const Vec3 direction = ray.direction.Normalized();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!Testable(bodies[i])) continue;
        if (const auto s = Intersect(bodies[i], ray.origin, direction, true))
            hits.push_back(MakeHit(i, bodies[i], ray.GetPoint(*s), *s));
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vec2 point, std::span<const ColliderBody> bodies) {
    std::vector<RaycastHit2D> hits;
    const Vec3 origin{point, 0};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!Testable(bodies[i])) continue;
        // The line starts at z = 0 with a unit step, so s is the world z, and it may be negative
        // because halfLine is off.
        if (const auto s = Intersect(bodies[i], origin, {0, 0, 1}, false))
            hits.push_back(MakeHit(i, bodies[i], Vec3(point, *s), *s));
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::array<Vec3, 4> Physics2D::WorldCorners(const ColliderBody& body) {
    const BoxCollider2D& box = *body.collider;
    const Vec2 h = box.size * 0.5f;
    const Vec2 c = box.offset;
    const Transform& t = *body.transform;
    return {t.TransformPoint({c.x - h.x, c.y - h.y, 0}), t.TransformPoint({c.x + h.x, c.y - h.y, 0}),
            t.TransformPoint({c.x + h.x, c.y + h.y, 0}), t.TransformPoint({c.x - h.x, c.y + h.y, 0})};
}

bool Physics2D::Overlaps(const ColliderBody& a, const ColliderBody& b) {
    if (a.transform == nullptr || b.transform == nullptr || a.collider == nullptr || b.collider == nullptr)
        return false;
    if (!a.collider->enabled || !b.collider->enabled) return false;
    const auto qa = Flat(WorldCorners(a));
    const auto qb = Flat(WorldCorners(b));
    // One call tries only the first quad's edge normals, so both orders are needed: two boxes
    // turned differently may be separated only along the second one's edges.
    return !SeparatedAlongEdges(qa, qb) && !SeparatedAlongEdges(qb, qa);
}

}  // namespace felt
