/*
 * Keeps the game's view of a body and translates it into Bullet's flags, mass, factors and
 * transforms. Type and mass changes both go through ApplyMassAndFlags, which ends in ApplyFactors
 * so that constraints hold after every switch. SetPose and Position convert between the game's
 * origin and the shape's centre, which Bullet uses as the body's origin. The filter pair is worked
 * out on request from the type and trigger flag.
 */
#include "engine/physics/BulletBody.h"

#include "engine/physics/BulletConvert.h"

namespace sup::bullet {

namespace {

// Gives 0 for a frozen axis and 1 for a free one, so freezing only y yields (1, 0, 1).
btVector3 Factor(BodyConstraints c, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

}  // namespace

BulletBody::BulletBody(std::unique_ptr<BulletShape> shape, const BodyDesc& desc)
    : shape_(std::move(shape)),
      type_(desc.type),
      mass_(desc.mass),
      constraints_(desc.constraints),
      linearDrag_(desc.linearDrag),
      angularDrag_(desc.angularDrag),
      enabled_(desc.enabled) {
    // The zero mass is a placeholder that ApplyMassAndFlags replaces. With no motion state, the
    // pose lives in the rigid body's world transform alone.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape_->Shape());
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    // Drag is applied by ApplyDrag with the game's meaning; Bullet's own damping stays off.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    rigid_ = std::make_unique<btRigidBody>(info);
    // Bullet keeps the address of owner_, so this object must stay in place while the rigid body
    // is in use.
    rigid_->setUserPointer(&owner_);
    owner_.kind = ColliderKind::Body;
    owner_.layer = desc.layer;
    owner_.userData = desc.userData;
    SetTrigger(desc.isTrigger);
    ApplyMassAndFlags();
    SetContinuousCollision(desc.continuousCollision);
    SetPose(desc.position, desc.rotation);
    // SetPose leaves a kinematic body's interpolation pose alone. Without this, the first step
    // would read the jump from the initial transform as speed.
    SyncInterpolation();
}

void BulletBody::SyncInterpolation() {
    rigid_->setInterpolationWorldTransform(rigid_->getWorldTransform());
    rigid_->setInterpolationLinearVelocity(rigid_->getLinearVelocity());
    rigid_->setInterpolationAngularVelocity(rigid_->getAngularVelocity());
}

void BulletBody::SetType(BodyType type) {
    const bool wasKinematic = type_ == BodyType::Kinematic;
    type_ = type;
    ApplyMassAndFlags();
    SyncInterpolation();
    // A body let go by the game starts at rest, not with the speed it was carried at.
    if (wasKinematic && type == BodyType::Dynamic) {
        rigid_->setLinearVelocity(btVector3(0, 0, 0));
        rigid_->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void BulletBody::SetMass(float mass) {
    mass_ = mass;
    ApplyMassAndFlags();
}

// Clears only the static and kinematic bits, so the trigger's no-contact flag survives a change of
// type or mass.
void BulletBody::ApplyMassAndFlags() {
    int flags = rigid_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (type_ == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        shape_->Shape().calculateLocalInertia(mass_, inertia);
        rigid_->setMassProps(mass_, inertia);
        rigid_->setCollisionFlags(flags);
        // The world-space inertia depends on the current rotation and has to be recomputed after
        // new mass properties.
        rigid_->updateInertiaTensor();
        // Forced, because a plain state change is ignored while a body is in DISABLE_DEACTIVATION,
        // as it is after being kinematic.
        rigid_->forceActivationState(ACTIVE_TAG);
        rigid_->setDeactivationTime(0);
    } else {
        // Zero inverse mass: the solver treats static and kinematic bodies as immovable.
        rigid_->setMassProps(0, btVector3(0, 0, 0));
        rigid_->setLinearVelocity(btVector3(0, 0, 0));
        rigid_->setAngularVelocity(btVector3(0, 0, 0));
        if (type_ == BodyType::Kinematic) {
            // Setting a zero mass makes Bullet turn on the static flag itself. Writing back the
            // flags read beforehand removes it, leaving the body kinematic only.
            rigid_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid_->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rigid_->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            // Asleep, so its bounds are not refreshed every step; SetPose refreshes them.
            rigid_->forceActivationState(ISLAND_SLEEPING);
        }
    }
    ApplyFactors();
}

void BulletBody::SetConstraints(BodyConstraints constraints) {
    constraints_ = constraints;
    ApplyFactors();
}

// Factors scale later forces and impulses axis by axis, and the same vectors are multiplied into
// the current velocity: with y frozen, (3, -2, 1) becomes (3, 0, 1).
void BulletBody::ApplyFactors() {
    const btVector3 linear =
        Factor(constraints_, BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
               BodyConstraints::FreezePositionZ);
    const btVector3 angular =
        Factor(constraints_, BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
               BodyConstraints::FreezeRotationZ);
    rigid_->setLinearFactor(linear);
    rigid_->setAngularFactor(angular);
    // A frozen axis also stops moving along it now, not only under later forces.
    rigid_->setLinearVelocity(rigid_->getLinearVelocity() * linear);
    rigid_->setAngularVelocity(rigid_->getAngularVelocity() * angular);
}

void BulletBody::SetContinuousCollision(bool on) {
    continuous_ = on;
    // For a smallest half extent of 0.2, the threshold is 0.1 and the swept sphere's radius 0.18,
    // small enough to stay inside the shape. A size of 0 leaves nothing to sweep, and a threshold
    // of 0 turns sweeping off in Bullet.
    const float size = shape_->SmallestHalfExtent();
    if (!on || size <= 0) {
        rigid_->setCcdMotionThreshold(0);
        rigid_->setCcdSweptSphereRadius(0);
        return;
    }
    // Sweep whenever a step moves the body more than half its thinnest size.
    rigid_->setCcdMotionThreshold(size * 0.5f);
    rigid_->setCcdSweptSphereRadius(size * 0.9f);
}

void BulletBody::SetDrag(float linearDrag, float angularDrag) {
    linearDrag_ = linearDrag;
    angularDrag_ = angularDrag;
}

// Dividing rather than subtracting means a long step can slow a body but never reverse it: speed
// 10 with drag 2 and dt 0.5 becomes 10 / 2 = 5.
void BulletBody::ApplyDrag(float dt) {
    if (type_ != BodyType::Dynamic || !rigid_->isActive()) return;
    if (linearDrag_ > 0)
        rigid_->setLinearVelocity(rigid_->getLinearVelocity() / (1 + linearDrag_ * dt));
    if (angularDrag_ > 0) {
        rigid_->setAngularVelocity(rigid_->getAngularVelocity() / (1 + angularDrag_ * dt));
    }
}

// Bullet takes the filter pair when a body is added, so a body already in the world keeps its old
// pair until it is added again.
void BulletBody::SetTrigger(bool isTrigger) {
    owner_.isTrigger = isTrigger;
    const int flags = rigid_->getCollisionFlags();
    rigid_->setCollisionFlags(isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                        : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void BulletBody::SetPose(Vec3 position, Quat rotation) {
    const Quat r = rotation.Normalized();
    // A shape centre of (0, 1, 0) with no rotation puts a body posed at (5, 0, 0) at (5, 1, 0) in
    // Bullet. Position subtracts the same rotated offset to get (5, 0, 0) back.
    const btTransform t = MakeTransform(position + r * shape_->Centre(), r);
    rigid_->setWorldTransform(t);
    // A kinematic body keeps its previous interpolation pose so the step infers its velocity
    // from the move; everything else is a plain teleport.
    if (type_ != BodyType::Kinematic) rigid_->setInterpolationWorldTransform(t);
    // A sleeping body would otherwise hang at its new place without falling.
    if (type_ == BodyType::Dynamic) rigid_->activate(true);
}

Vec3 BulletBody::Position() const {
    const btTransform& t = rigid_->getWorldTransform();
    return FromBt(t.getOrigin()) - Rotation() * shape_->Centre();
}

Quat BulletBody::Rotation() const {
    return FromBt(rigid_->getWorldTransform().getRotation());
}

int BulletBody::FilterGroup() const {
    if (owner_.isTrigger) return btBroadphaseProxy::SensorTrigger;
    return type_ == BodyType::Dynamic ? btBroadphaseProxy::DefaultFilter
                                      : btBroadphaseProxy::StaticFilter;
}

int BulletBody::FilterMask() const {
    // Triggers make no simulation pairs: TriggerPairs keeps their overlaps.
    if (owner_.isTrigger) return 0;
    // The exclusive or removes the static bit from the full mask. Static and kinematic bodies
    // share that group, so they pair with dynamic bodies but not with each other.
    return type_ == BodyType::Dynamic
               ? btBroadphaseProxy::AllFilter
               : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
}

}  // namespace sup::bullet
