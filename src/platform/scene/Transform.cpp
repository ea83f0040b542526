/*
 * Keeps a tree of transforms in which only local values are stored and world values are computed
 * by walking up the parents on every call. Parent and child hold plain pointers to each other, and
 * SetParent and Detach keep both sides in step. Points go out by scale, rotation, then
 * translation, and come back in reverse order.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

namespace felt {

namespace {
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    // An axis with scale 0 yields 0 instead of infinity or NaN; the coordinate along it cannot be
    // recovered.
    auto div = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

// Each SetParent call removes the child from children_ through Detach, which ends the loop; the
// children live on as roots.
Transform::~Transform() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
    Detach();
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    // The world pose is read before Detach because it is computed through the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (!keepWorldPose) return;
    if (parent_ == nullptr) {
        localPosition = worldPosition;
        localRotation = worldRotation;
        localScale = worldScale;
        return;
    }
    localScale = SafeDivide(worldScale, parent_->LossyScale());
    localRotation = (parent_->Rotation().Inverse() * worldRotation).Normalized();
    localPosition = parent_->InverseTransformPoint(worldPosition);
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }

Vec3 Transform::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale) : localScale;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quat& world) {
    localRotation = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation() * Vec3::Scale(LossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // At position x = 10 with scale 2 and no rotation, world x = 14 becomes (14 - 10) / 2 = 2.
    return SafeDivide(Rotation().Inverse() * (world - Position()), LossyScale());
}

}  // namespace felt
