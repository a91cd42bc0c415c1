#pragma once
// One character: an upright capsule collision object that the simulation does not move. It is
// moved by CharacterMover and remembers what its last move met.

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/ColliderOwner.h"
#include "engine/physics/MoveMemo.h"
#include "platform/physics/CharacterDesc.h"
#include "platform/physics/CharacterMoveResult.h"

namespace sup::bullet {

class BulletCharacter {
  public:
    explicit BulletCharacter(const CharacterDesc& desc);

    btCollisionObject& Object() { return *object_; }
    const btCollisionObject& Object() const { return *object_; }
    const btCapsuleShape& Capsule() const { return *shape_; }
    ColliderOwner& Owner() { return owner_; }
    const ColliderOwner& Owner() const { return owner_; }
    const CharacterDesc& Desc() const { return desc_; }

    Vec3 Position() const { return FromCentre(CapsuleCentre()); }
    void SetPosition(Vec3 position) { SetCapsuleCentre(position + desc_.centre); }
    Vec3 CapsuleCentre() const;
    void SetCapsuleCentre(Vec3 centre);
    Vec3 FromCentre(Vec3 centre) const { return centre - desc_.centre; }
    // Distance from the capsule's centre to its lowest point.
    float HalfHeight() const { return halfHeight_; }

    void RecordMove(const CharacterMoveResult& result, float dt);
    Vec3 Velocity() const { return velocity_; }
    CharacterCollision Flags() const { return flags_; }
    bool IsGrounded() const { return grounded_; }

    bool Enabled() const { return enabled_; }
    MoveMemo& Memo() { return memo_; }
    void SetEnabledFlag(bool enabled) { enabled_ = enabled; }

    // The character pushes dynamic bodies and is pushed by nothing.
    static int FilterGroup();
    static int FilterMask();

  private:
    CharacterDesc desc_;
    float halfHeight_;
    std::unique_ptr<btCapsuleShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    ColliderOwner owner_;
    Vec3 velocity_;
    CharacterCollision flags_ = CharacterCollision::None;
    bool grounded_ = false;
    bool enabled_;
    MoveMemo memo_;
};

}  // namespace sup::bullet
