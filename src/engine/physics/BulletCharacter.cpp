/*
 * Builds a character as a kinematic Bullet capsule, converts between its stored capsule centre and
 * the engine's vectors, and keeps the outcome of its last move.
 */
#include "engine/physics/BulletCharacter.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include "engine/physics/BulletConvert.h"

namespace sup::bullet {

// A height below twice the radius makes a sphere: height 1 and radius 0.6 give a cylinder part of
// 0 and a half height of 0.6. Height 2 and radius 0.5 give 1 and 1.
BulletCharacter::BulletCharacter(const CharacterDesc& desc)
    : desc_(desc),
      halfHeight_(std::max(desc.height * 0.5f, desc.radius)),
      shape_(std::make_unique<btCapsuleShape>(desc.radius,
                                              std::max(0.0f, desc.height - 2 * desc.radius))),
      object_(std::make_unique<btCollisionObject>()),
      enabled_(desc.enabled) {
    object_->setCollisionShape(shape_.get());
    object_->setCollisionFlags(object_->getCollisionFlags() |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    object_->forceActivationState(DISABLE_DEACTIVATION);
    object_->setUserPointer(&owner_);
    owner_.kind = ColliderKind::Character;
    owner_.layer = desc.layer;
    owner_.userData = desc.userData;
    SetPosition(desc.position);
}

Vec3 BulletCharacter::CapsuleCentre() const {
    return FromBt(object_->getWorldTransform().getOrigin());
}

void BulletCharacter::SetCapsuleCentre(Vec3 centre) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt(centre));
    object_->setWorldTransform(t);
    // Without this the interpolated pose would still be the one before the teleport.
    object_->setInterpolationWorldTransform(t);
}

void BulletCharacter::RecordMove(const CharacterMoveResult& result, float dt) {
    // A dt of 0 gives zero velocity, not a division by zero.
    velocity_ = dt > 0 ? result.displacement / dt : Vec3{};
    flags_ = result.flags;
    grounded_ = result.isGrounded;
}

int BulletCharacter::FilterGroup() {
    return btBroadphaseProxy::CharacterFilter;
}

int BulletCharacter::FilterMask() {
    return btBroadphaseProxy::DefaultFilter;
}

}  // namespace sup::bullet
