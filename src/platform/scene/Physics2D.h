// Hit tests against the boxes of the current frame: every box that a camera ray crosses, every box
// that lies over a world point (x, y), and whether two boxes overlap as seen along the table's z
// axis (for trigger contacts). Boxes are tested on their transform's full pose, so a card in a
// tilted hand is hit where it is seen. Disabled colliders are never hit; triggers are not hit by
// rays or points.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/ColliderBody.h"
#include "platform/scene/Ray.h"
#include "platform/scene/RaycastHit2D.h"

namespace felt {

class Physics2D {
  public:
    // Every hit along the ray, nearest first (bodies at the same distance keep their order).
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           std::span<const ColliderBody> bodies);
    // Every box over the world point (x, y), whatever its depth, nearest the viewer (lowest z)
    // first; `distance` is then the z where the box lies over the point.
    static std::vector<RaycastHit2D> OverlapPointAll(Vec2 point, std::span<const ColliderBody> bodies);
    // The two boxes overlap once both are laid flat on the table plane.
    static bool Overlaps(const ColliderBody& a, const ColliderBody& b);
    // The box's corners in world space, counter-clockwise from the bottom left.
    static std::array<Vec3, 4> WorldCorners(const ColliderBody& body);

  private:
    // Where the line through `origin` along `direction` meets the body's box, as a distance
    // along the line; none when it misses or runs parallel to the box.
    static std::optional<float> Intersect(const ColliderBody& body, Vec3 origin, Vec3 direction,
                                          bool halfLine);
    static RaycastHit2D MakeHit(std::size_t index, const ColliderBody& body, Vec3 point, float distance);
};

}  // namespace felt
