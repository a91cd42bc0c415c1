#pragma once
// Position, rotation and scale of a game object, local to its parent and in the world.

#include <cstdint>

#include "platform/core/Math.h"

namespace sup {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { Change(localPosition_, p); }
    void SetLocalRotation(Quat r) { Change(localRotation_, r.Normalized()); }
    void SetLocalScale(Vec3 s) { Change(localScale_, s); }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 worldScale() const;
    void SetPosition(Vec3 worldPosition);
    void SetRotation(Quat worldRotation);
    // Both at once: the transform and its descendants are marked changed once, not twice.
    void SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    // Turns so forward points at the target.
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());
    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(Vec3 localEulerDegrees) {
        SetLocalRotation(localRotation_ * Quat::Euler(localEulerDegrees));
    }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
    Mat4 localToWorldMatrix() const;

    // Grows whenever the world pose may have changed: a local value of this transform or of a
    // parent, or the parent itself. Whoever mirrors the pose elsewhere compares it with the one
    // it last copied instead of recomputing the pose. It is the sum of the change counts up
    // the parent chain, so a move costs the same however many descendants follow it.
    std::uint64_t version() const;
    // Marks the world pose of this transform and its descendants as changed.
    void Touch() { ++changes_; }
    // After a change of parent: the version moves on from the one read under the old parent,
    // for this transform and every descendant, so no mirror mistakes the new pose for the old.
    void Reparented(std::uint64_t versionBefore);

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Touch();
    }

    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t changes_ = 1;  // own changes; wraps harmlessly, versions are only compared
    // The world position, rotation and matrix as last worked out, and the version they were
    // worked out at (a version never comes back, and 0 is none): read again and again while
    // nothing above moves, as a rig's bones, a cart's products and every drawn object are.
    mutable Vec3 position_{};
    mutable Quat rotation_{};
    mutable Mat4 matrix_;
    mutable std::uint64_t positionVersion_ = 0;
    mutable std::uint64_t rotationVersion_ = 0;
    mutable std::uint64_t matrixVersion_ = 0;
};

}  // namespace sup
