/*
 * Moves a physics character and keeps it and the object's transform in step. The character is
 * created on first enable, only switched off on disable, and destroyed with the component. Move
 * first takes over any position the game has set, then lets physics resolve the motion and writes
 * the result back. lastPosition_ and syncedVersion_ record what both sides last agreed on.
 */
#include "platform/scene/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace sup {

PhysicsWorld* CharacterController::physics() const { return world().services().physics; }

void CharacterController::OnEnable() {
    PhysicsWorld* p = physics();
    if (!p) return;
    // A character from an earlier enable is reused; the sync carries over any move made to the
    // transform while it was off.
    if (character_.IsValid()) {
        p->SetCharacterEnabled(character_, true);
        SyncFromTransform();
        return;
    }
    // The shape settings are read once, here; the reuse path above does not apply them again.
    CharacterDesc desc;
    desc.position = transform().position();
    desc.centre = center;
    desc.radius = radius;
    desc.height = height;
    desc.stepOffset = stepOffset;
    desc.slopeLimit = slopeLimit;
    desc.skinWidth = skinWidth;
    desc.layer = static_cast<std::uint32_t>(gameObject().layer());
    desc.userData = gameObject().id();
    character_ = p->CreateCharacter(desc);
    lastPosition_ = desc.position;
    syncedVersion_ = transform().version();
}

void CharacterController::OnDisable() {
    if (PhysicsWorld* p = physics(); p && character_.IsValid()) p->SetCharacterEnabled(character_, false);
}

void CharacterController::OnDestroy() {
    if (PhysicsWorld* p = physics(); p && character_.IsValid()) p->DestroyCharacter(character_);
    character_ = {};
}

void CharacterController::SyncFromTransform() {
    PhysicsWorld* p = physics();
    if (!p || !character_.IsValid() || syncedVersion_ == transform().version()) return;
    const Vec3 pos = transform().position();
    syncedVersion_ = transform().version();
    // The version also changes when something other than the position does; comparing positions
    // avoids a needless SetPosition.
    if (pos == lastPosition_) return;
    p->SetPosition(character_, pos);
    lastPosition_ = pos;
}

CharacterMoveResult CharacterController::Move(Vec3 motion) {
    PhysicsWorld* p = physics();
    if (!p || !character_.IsValid() || !isActiveAndEnabled()) return {};
    // Must come before the physics move, or a position set by the game would be overwritten by the
    // result below.
    SyncFromTransform();
    // A frame time of zero or less is replaced by a sixtieth of a second, so physics gets a
    // positive step.
    const float dt = time().deltaTime > 0 ? time().deltaTime : 1.0f / 60.0f;
    CharacterMoveResult result = p->Move(character_, motion, dt);
    grounded_ = result.isGrounded;
    lastPosition_ = p->Position(character_);
    transform().SetPosition(lastPosition_);
    // Under a parent the position read back may differ in the last bits: compare next time.
    syncedVersion_ = transform().position() == lastPosition_ ? transform().version() : 0;
    return result;
}

Vec3 CharacterController::velocity() const {
    PhysicsWorld* p = physics();
    return p && character_.IsValid() ? p->Velocity(character_) : Vec3{};
}

}  // namespace sup
