/*
 * Passes a rigidbody's settings, velocities and forces on to the physics body, which belongs to
 * the Collider on the same object. Each call looks the collider up again and reaches the body only
 * if there is a physics service and the collider has a body. Settings are also stored in this
 * component, so they are kept without a body; velocities, forces and impulses are not, and are
 * dropped.
 */
#include "platform/scene/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Collider.h"

namespace sup {

namespace {
PhysicsWorld* PhysicsOf(const Component& c) { return c.world().services().physics; }
}  // namespace

Collider* Rigidbody::collider() const { return GetComponent<Collider>(); }

// A collider made before its rigidbody started as a static body: make it a moving one.
void Rigidbody::Awake() {
    // With no body yet there is nothing to convert, so the collider is left alone.
    if (Collider* c = collider(); c && c->HasBody()) c->Rebuild();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Stored before bodyType() is called below, so that the type is worked out with the new flag
    // in place.
    kinematic_ = kinematic;
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetBodyType(c->body(), bodyType());
}

void Rigidbody::SetConstraints(BodyConstraints constraints) {
    constraints_ = constraints;
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetConstraints(c->body(), constraints);
}

void Rigidbody::SetContinuousCollision(bool on) {
    continuous_ = on;
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetContinuousCollision(c->body(), on);
}

void Rigidbody::SetDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetDrag(c->body(), linear, angular);
}

Vec3 Rigidbody::velocity() const {
    Collider* c = collider();
    PhysicsWorld* p = PhysicsOf(*this);
    // Zero can mean a body at rest or no body at all.
    return p && c && c->HasBody() ? p->LinearVelocity(c->body()) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 v) {
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetLinearVelocity(c->body(), v);
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->SetAngularVelocity(c->body(), w);
}

void Rigidbody::AddForce(Vec3 force) {
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->AddForce(c->body(), force);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    Collider* c = collider();
    if (PhysicsWorld* p = PhysicsOf(*this); p && c && c->HasBody()) p->AddImpulse(c->body(), impulse);
}

bool Rigidbody::IsSleeping() const {
    Collider* c = collider();
    PhysicsWorld* p = PhysicsOf(*this);
    // Without a body the answer is false, so a caller waiting for sleep would wait on.
    return p && c && c->HasBody() && p->IsSleeping(c->body());
}

void Rigidbody::MovePosition(Vec3 position) {
    // The transform goes first because PushPose takes no position of its own. Without a collider,
    // only the transform moves.
    transform().SetPosition(position);
    if (Collider* c = collider()) c->PushPose();
}

}  // namespace sup
