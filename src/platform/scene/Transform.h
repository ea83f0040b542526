// A node of the scene's transform tree: local position, rotation and scale under an optional
// parent. Objects re-attach to new parents keeping their place on screen, as cards do when they
// change piles. A node that goes away lets go of its children (they keep their world pose) and
// leaves its parent, so no node ever points at a dead one.
#pragma once

#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace felt {

class Transform {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    // Re-attaches under `parent` (none for the root); with keepWorldPose the node stays where it
    // is on screen and its local pose is recomputed.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(const Quat& world);

    // A local point of this node in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace felt
