/*
 * Gives each enabled collider a physics body and keeps body and transform in step. Enabling only
 * records the wish for a body; SyncBody creates it through EnsureBody, then passes on layer and
 * pose changes. Poses go from transform to body through PushPose, and from body to transform
 * through PullPose; SyncBody pushes only when physics is not simulating the body. The last shared
 * pose and transform version are kept so that unchanged objects cost little and a pulled pose is
 * not pushed straight back.
 */
#include "platform/scene/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Rigidbody.h"

namespace sup {

PhysicsWorld* Collider::physics() const { return world().services().physics; }

// No body yet: fields and a Rigidbody set up before the next SyncBody still get into its
// description.
void Collider::OnEnable() { wantBody_ = true; }
void Collider::OnDisable() {
    wantBody_ = false;
    DestroyBody();
}
void Collider::OnDestroy() {
    wantBody_ = false;
    DestroyBody();
}

void Collider::EnsureBody() {
    if (wantBody_ && !body_.IsValid()) CreateBody();
}

void Collider::CreateBody() {
    PhysicsWorld* p = physics();
    if (!p || body_.IsValid()) return;
    BodyDesc desc;
    desc.shape = Shape();
    // The collider's own offset is added to whatever centre the shape already has.
    desc.shape.centre = desc.shape.centre + center;
    desc.position = transform().position();
    desc.rotation = transform().rotation();
    desc.isTrigger = isTrigger;
    desc.friction = friction;
    desc.layer = static_cast<std::uint32_t>(gameObject().layer());
    desc.userData = gameObject().id();
    // Without a Rigidbody the description keeps its default type and mass. The values are copied,
    // so later changes to them need a Rebuild or a setter to reach this body.
    if (const Rigidbody* rb = GetComponent<Rigidbody>()) {
        desc.type = rb->bodyType();
        desc.mass = rb->mass;
        desc.linearDrag = rb->drag;
        desc.angularDrag = rb->angularDrag;
        desc.constraints = rb->constraints();
        desc.continuousCollision = rb->continuousCollision();
    }
    body_ = p->CreateBody(desc);
    bodyLayer_ = gameObject().layer();
    lastPosition_ = desc.position;
    lastRotation_ = desc.rotation;
    syncedVersion_ = transform().version();
}

void Collider::DestroyBody() {
    if (!body_.IsValid()) return;
    if (PhysicsWorld* p = physics()) p->DestroyBody(body_);
    body_ = {};
}

// The new body starts from the transform's current pose under a new handle, and the description
// carries no velocity over. While the collider is disabled this only destroys.
void Collider::Rebuild() {
    DestroyBody();
    if (wantBody_) CreateBody();
}

void Collider::PushPose() {
    PhysicsWorld* p = physics();
    if (!p || !body_.IsValid()) return;
    const Vec3 pos = transform().position();
    const Quat rot = transform().rotation();
    // Recorded before the comparison, so a change that leaves the pose alone, such as one of
    // scale, is not examined again on the next sync.
    syncedVersion_ = transform().version();
    if (pos == lastPosition_ && rot == lastRotation_) return;
    p->SetPose(body_, pos, rot);
    lastPosition_ = pos;
    lastRotation_ = rot;
}

void Collider::PullPose() {
    PhysicsWorld* p = physics();
    if (!p || !body_.IsValid()) return;
    lastPosition_ = p->Position(body_);
    lastRotation_ = p->Rotation(body_);
    transform().SetPosition(lastPosition_);
    transform().SetRotation(lastRotation_);
    // Writing the transform may change its version; without this the next sync would take the
    // pulled pose for a move by the game.
    NoteSynced();
}

void Collider::NoteSynced() {
    // The pose read back may differ in the last bits from the one set (a parent, a rotation
    // normalised again); then the next push compares them as before.
    const Transform& t = transform();
    // 0 matches no version in use, so SyncBody goes on to compare poses instead of returning
    // early.
    syncedVersion_ = t.position() == lastPosition_ && t.rotation() == lastRotation_ ? t.version() : 0;
}

void Collider::SyncBody() {
    EnsureBody();
    if (!body_.IsValid()) return;
    // The game moves products between layers while they are held; queries must see it.
    if (bodyLayer_ != gameObject().layer()) {
        bodyLayer_ = gameObject().layer();
        if (PhysicsWorld* p = physics()) p->SetLayer(body_, static_cast<std::uint32_t>(bodyLayer_));
    }
    if (syncedVersion_ == transform().version()) return;
    // For a simulated body the version stays unrecorded, so the pending pose is pushed if the body
    // later turns kinematic and no PullPose has come between.
    if (!IsSimulated()) PushPose();
}

bool Collider::IsSimulated() const {
    const Rigidbody* rb = rigidbody();
    return rb && !rb->isKinematic();
}

// Caches the lookup, a null result included, until the object's component version changes; the
// pointer is valid only if adding or removing a component changes that version.
const Rigidbody* Collider::rigidbody() const {
    const std::uint64_t version = gameObject().componentsVersion();
    if (rigidbodyLookup_ != version) {
        rigidbody_ = GetComponent<Rigidbody>();
        rigidbodyLookup_ = version;
    }
    return rigidbody_;
}

// Box takes half extents: a size of 2 by 4 by 6 becomes 1 by 2 by 3.
ShapeDesc BoxCollider::Shape() const { return ShapeDesc::Box(size * 0.5f); }
ShapeDesc SphereCollider::Shape() const { return ShapeDesc::Sphere(radius); }
ShapeDesc CapsuleCollider::Shape() const { return ShapeDesc::Capsule(radius, height); }
ShapeDesc MeshCollider::Shape() const { return ShapeDesc::TriangleMesh(vertices, indices); }

}  // namespace sup
