/*
 * Keeps an object's local position, rotation and scale and works out world values through the
 * chain of parents. World positions, rotations and matrices are cached with the version they were
 * computed at, and version() sums the change counts up the chain, so a change on an ancestor makes
 * the caches below it stale without visiting them. The world setters convert back into the
 * parent's space before storing.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace sup {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    const std::uint64_t v = version();
    if (positionVersion_ != v) {
        position_ = p->TransformPoint(localPosition_);
        positionVersion_ = v;
    }
    return position_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return localRotation_;
    const std::uint64_t v = version();
    if (rotationVersion_ != v) {
        rotation_ = p->rotation() * localRotation_;
        rotationVersion_ = v;
    }
    return rotation_;
}

Vec3 Transform::worldScale() const {
    const Transform* p = parent();
    return p ? Scale(p->worldScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 worldPosition) {
    const Transform* p = parent();
    Change(localPosition_, p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(Quat worldRotation) {
    const Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    Change(localRotation_, (p ? p->rotation().Inverse() * worldRotation : worldRotation).Normalized());
}

void Transform::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
    const Transform* p = parent();
    const Vec3 position = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
    const Quat rotation =
        (p ? p->rotation().Inverse() * worldRotation : worldRotation).Normalized();
    // Equal values leave the version alone, so caches stay good; otherwise one Touch covers both
    // changes.
    if (localPosition_ == position && localRotation_ == rotation) return;
    localPosition_ = position;
    localRotation_ = rotation;
    Touch();
}

std::uint64_t Transform::version() const {
    std::uint64_t sum = changes_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) sum += p->transform().changes_;
    return sum;
}

void Transform::Reparented(std::uint64_t versionBefore) {
    const Transform* p = parent();
    // Sets the count so that version() becomes versionBefore + 1 under the new parent, which makes
    // values cached before the move stale. With 10 before and a parent at 4, changes_ is 7 and the
    // sum 11; a parent at 20 makes the subtraction wrap, and the unsigned sum is still 11.
    changes_ = versionBefore + 1 - (p ? p->version() : 0);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    if (dir.LengthSquared() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 inParent = localPosition_ + localRotation_ * Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    // Undoes TransformPoint in reverse: parents first, then translation, rotation and scale. An
    // axis with zero scale can't be undone and gives 0.
    const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Mat4 Transform::localToWorldMatrix() const {
    const std::uint64_t v = version();
    if (matrixVersion_ != v) {
        const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        matrix_ = p ? p->localToWorldMatrix() * local : local;
        matrixVersion_ = v;
    }
    return matrix_;
}

}  // namespace sup
