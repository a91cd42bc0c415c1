/*
 * Runs a Bullet dynamics world behind calls that name bodies and characters by id. A call looks
 * its object up, logs and gives a neutral answer if there is none, checks its arguments, and only
 * then changes anything. Enabled objects are in Bullet's world, while disabled ones are merely
 * kept in their store. Two side lists of bodies, the pair filter and the trigger records must
 * agree with what is in the world, so bodies enter and leave it through one pair of helpers. Step
 * simulates first and then gathers trigger overlaps from the new poses.
 */
#include "engine/physics/BulletPhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/ContactCollector.h"
#include "engine/physics/DescValidation.h"
#include "engine/physics/MessageText.h"
#include "engine/physics/PoseBits.h"
#include "engine/physics/RayFilterCallback.h"
#include "platform/core/Log.h"

namespace sup::bullet {

namespace {

// Beyond a query sphere: room for the contact thresholds of what touches it.
constexpr float kQueryCushion = 0.1f;

// Bullet needs a finite ray end; nothing in a store is this far away.
constexpr float kLongestRay = 1.0e5f;

template <typename Id>
std::string Describe(Id id) {
    // Index 12 with generation 3 reads #12:3.
    return Concat({"#", std::to_string(id.index), ":", std::to_string(id.generation)});
}

// Only logs; the caller must still return its own neutral value.
void Refuse(std::string_view operation, const std::string& why) {
    log::Error(Concat({"PhysicsWorld.", operation, ": ", why}));
}

// Collects the broadphase proxies a box touches.
class AabbCollector : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        // Bullet's world makes the collision object its proxy's client object, which is what makes
        // this cast valid.
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<btCollisionObject*> objects;
};

}  // namespace

// The world keeps raw pointers to the other four parts, so they must be built before it and
// outlive it. Members are initialised in the order the class declares them, not in the order
// written here, so that declaration order matters.
BulletPhysicsWorld::BulletPhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    // Sees the trigger pairs the broadphase finds and answers as Bullet's own filter would.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairs_);
    // Down is negative y. Bullet gives this gravity to a dynamic body when it is added to the
    // world.
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Only moving objects need fresh bounds each step; teleports refresh their own.
    world_->setForceUpdateAllAabbs(false);
}

BulletPhysicsWorld::~BulletPhysicsWorld() {
    // Bullet's world must not outlive-reference objects freed before it.
    bodies_.ForEach([&](BodyId, BulletBody& b) {
        // A disabled body was taken out of the world earlier or never entered it, so there is
        // nothing to remove.
        if (b.Enabled()) world_->removeRigidBody(&b.Rigid());
    });
    characters_.ForEach([&](CharacterId, BulletCharacter& c) {
        if (c.Enabled()) world_->removeCollisionObject(&c.Object());
    });
}

// ---- simulation ----

void BulletPhysicsWorld::Step(float dt) {
    // The finite test is needed for NaN, for which dt <= 0 is false.
    if (!std::isfinite(dt) || dt <= 0) {
        Refuse("Step", Concat({"time step must be positive and finite, got ", std::to_string(dt)}));
        return;
    }
    // Runs before stepSimulation, so that what ApplyDrag does to a body counts in this very step.
    // Disabled bodies are not simulated and are left alone.
    bodies_.ForEach([&](BodyId, BulletBody& b) {
        if (b.Enabled()) b.ApplyDrag(dt);
    });
    // No sub-step count: Bullet then advances by exactly dt in one step.
    world_->stepSimulation(dt, 0);
    // Must come after the simulation, since the contact tests read the poses it has just produced.
    CollectTriggerOverlaps();
}

// Gives the pair filter two callbacks: the first tests whether a trigger and another object really
// have contacts, the second turns such a pair into an event record. BeginStep and EndStep bracket
// the reports, so the records of one step stay together.
void BulletPhysicsWorld::CollectTriggerOverlaps() {
    triggers_.BeginStep();
    pairs_.ForEachTouching(
        [&](btCollisionObject& trigger, btCollisionObject& other) {
            // The filter accepts every owner, so the contacts found by contactPairTest alone
            // decide the answer.
            ContactCollector collector(&trigger, [](const ColliderOwner&) { return true; });
            world_->contactPairTest(&trigger, &other, collector);
            return !collector.Contacts().empty();
        },
        [&](const btCollisionObject& trigger, const btCollisionObject& other) {
            const ColliderOwner& self = *ColliderOwner::Of(&trigger);
            const ColliderOwner& owner = *ColliderOwner::Of(&other);
            TriggerEvent overlap;
            overlap.trigger = self.AsBody();
            overlap.triggerUserData = self.userData;
            // The other side may be a body or a character, so both ids are asked of the same
            // owner.
            overlap.otherBody = owner.AsBody();
            overlap.otherCharacter = owner.AsCharacter();
            overlap.otherUserData = owner.userData;
            triggers_.Report(overlap);
        });
    triggers_.EndStep();
}

void BulletPhysicsWorld::SetGravity(Vec3 gravity) {
    if (!IsFinite(gravity)) {
        Refuse("SetGravity", "gravity is not finite");
        return;
    }
    world_->setGravity(ToBt(gravity));
    // Bullet only updates bodies that are awake; sleeping ones must fall the new way too.
    bodies_.ForEach([&](BodyId, BulletBody& b) {
        // The loop also reaches disabled dynamic bodies, which Bullet's world does not know about
        // while they are out of it.
        if (b.Type() == BodyType::Dynamic) b.Rigid().setGravity(ToBt(gravity));
    });
}

Vec3 BulletPhysicsWorld::Gravity() const {
    return FromBt(world_->getGravity());
}

// ---- bodies ----

BulletBody* BulletPhysicsWorld::FindBody(BodyId id, std::string_view operation) const {
    BulletBody* body = bodies_.Find(id);
    // The message is written here, so callers need a null check but no error text of their own.
    if (body == nullptr) Refuse(operation, Concat({"unknown or destroyed body ", Describe(id)}));
    return body;
}

// Checks the descriptor, then builds the shape, and inserts only when both succeed. A refused body
// therefore leaves nothing in the store, and the caller gets a default id.
BodyId BulletPhysicsWorld::CreateBody(const BodyDesc& desc) {
    if (const std::string why = CheckBodyDesc(desc); !why.empty()) {
        Refuse("CreateBody", why);
        return {};
    }
    Result<std::unique_ptr<BulletShape>> shape = BulletShape::Create(desc.shape);
    if (!shape) {
        Refuse("CreateBody", shape.error);
        return {};
    }
    const BodyId id = bodies_.Insert(std::make_unique<BulletBody>(std::move(*shape.value), desc));
    BulletBody& body = *bodies_.Find(id);
    // The id exists only once the body is in the store, so the owner learns it here. This has to
    // happen before AddToWorld, because queries and trigger reports turn an owner back into an id.
    body.Owner().index = id.index;
    body.Owner().generation = id.generation;
    if (body.Enabled()) AddToWorld(body);
    return id;
}

void BulletPhysicsWorld::DestroyBody(BodyId id) {
    BulletBody* body = FindBody(id, "DestroyBody");
    if (body == nullptr) return;
    // The body leaves the trigger records and Bullet's world before the store lets go of it, since
    // the world holds a raw pointer to it.
    triggers_.Forget(id);
    if (body->Enabled()) RemoveFromWorld(*body);
    bodies_.Remove(id);
}

// Besides the world, this fills the two side lists: a dynamic body goes into both, a static
// trigger only into the second, and a plain static body into neither. The type and trigger flag
// are read here and not again, so they may change only while the body is out of the world, as
// Reinsert arranges.
void BulletPhysicsWorld::AddToWorld(BulletBody& body) {
    world_->addRigidBody(&body.Rigid(), body.FilterGroup(), body.FilterMask());
    if (body.Type() == BodyType::Dynamic) dynamicBodies_.push_back(&body.Rigid());
    if (body.Type() == BodyType::Dynamic || body.IsTrigger()) dynamicAndTriggerBodies_.push_back(&body.Rigid());
}

void BulletPhysicsWorld::RemoveFromWorld(BulletBody& body) {
    btVector3 aabbMin, aabbMax;
    body.Rigid().getAabb(aabbMin, aabbMax);
    pairs_.Forget(body.Rigid());
    world_->removeRigidBody(&body.Rigid());
    // Erasing does nothing when the body is not in a list, so no check of its type is needed.
    std::erase(dynamicBodies_, &body.Rigid());
    std::erase(dynamicAndTriggerBodies_, &body.Rigid());
    // Comes last, when the body is out of both the broadphase and the dynamic list, so that it
    // wakes its neighbours and not itself.
    WakeAround(aabbMin, aabbMax);
}

// Applies a change to a property that Bullet or the side lists read only on insertion, such as the
// type or the trigger flag. An enabled body is taken out, changed and put back; a disabled one is
// not in the world and is changed in place.
template <typename Change>
void BulletPhysicsWorld::Reinsert(BulletBody& body, Change&& change) {
    if (!body.Enabled()) {
        change();
        return;
    }
    // What rested on the body may no longer be held up by it.
    RemoveFromWorld(body);
    change();
    AddToWorld(body);
    // A body that has just become dynamic, or was asleep before the change, starts moving from
    // here.
    if (body.Type() == BodyType::Dynamic) body.Rigid().activate(true);
}

void BulletPhysicsWorld::WakeAround(const btVector3& aabbMin, const btVector3& aabbMax) {
    // Grows the box on each side, so a body resting beside it across a small gap wakes too: bounds
    // from 0 to 1 are searched from -0.05 to 1.05.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    // Only dynamic bodies wake. While they are few, testing each one's broadphase bounds finds
    // exactly what the broadphase query would, without walking the whole tree for every
    // product that rides in a cart.
    constexpr std::size_t kFewDynamicBodies = 64;
    if (dynamicBodies_.size() <= kFewDynamicBodies) {
        const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin - margin, aabbMax + margin);
        for (btRigidBody* body : dynamicBodies_) {
            // The cast holds because the constructor creates a btDbvtBroadphase, whose handles are
            // btDbvtProxy objects. The leaf volume is the box stored in the tree, including any
            // padding, so it is the one to compare.
            const auto* proxy = static_cast<const btDbvtProxy*>(body->getBroadphaseHandle());
            if (proxy != nullptr && proxy->leaf != nullptr && Intersect(proxy->leaf->volume, box))
                body->activate(true);
        }
        return;
    }
    AabbCollector touched;
    broadphase_->aabbTest(aabbMin - margin, aabbMax + margin, touched);
    for (btCollisionObject* object : touched.objects) {
        // The broadphase also returns static bodies, kinematic bodies and characters, which the
        // short path above never sees.
        if (!object->isStaticOrKinematicObject()) object->activate(true);
    }
}

void BulletPhysicsWorld::MoveBoundsWithSlack(btCollisionObject& object) {
    // Room for about ten steps of a walk; a bigger box only lets in more candidates, which
    // the exact tests of pairs, rays and overlaps turn away.
    constexpr btScalar kSlack = 0.2f;
    btVector3 aabbMin, aabbMax;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), aabbMin, aabbMax);
    // As Bullet's own refresh pads them for contacts.
    const btVector3 contact(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    aabbMin -= contact;
    aabbMax += contact;
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    if (proxy == nullptr || proxy->leaf == nullptr ||
        proxy->leaf->volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax))) {
        world_->updateSingleAabb(&object);  // still inside: Bullet tests nothing
        return;
    }
    const btVector3 slack(kSlack, kSlack, kSlack);
    // An object that may pair with many others takes the ordinary route, where setAabb itself
    // searches the tree for new pairs.
    if (!PairsOnlyWithFew(object)) {
        broadphase_->setAabb(object.getBroadphaseHandle(), aabbMin - slack, aabbMax + slack, dispatcher_.get());
        return;
    }
    // The broadphase would test the new bounds against its whole tree, and in a full store the
    // pair filter turns away every one of the hundred or so neighbours it finds.
    broadphase_->m_deferedcollide = true;
    broadphase_->setAabb(object.getBroadphaseHandle(), aabbMin - slack, aabbMax + slack, dispatcher_.get());
    broadphase_->m_deferedcollide = false;
    PairWithFew(object);
}

// True for a static or kinematic body that is not a trigger, as long as its possible partners
// number at most 64. With 40 dynamic and trigger bodies and 24 characters it still holds; one more
// of either sends the body back to the full tree search.
bool BulletPhysicsWorld::PairsOnlyWithFew(const btCollisionObject& object) const {
    // The pair filter keeps a pair of a body nothing pushes only with a dynamic body, a trigger
    // or a character (TriggerPairs::needBroadphaseCollision).
    constexpr std::size_t kFew = 64;
    const ColliderOwner* owner = ColliderOwner::Of(&object);
    return owner != nullptr && owner->kind == ColliderKind::Body && !owner->isTrigger &&
           object.isStaticOrKinematicObject() &&
           dynamicAndTriggerBodies_.size() + characters_.Size() <= kFew;
}

// Does the pair search that MoveBoundsWithSlack held back, so the new box must already be stored.
// It compares that box with those of the dynamic bodies, triggers and enabled characters, and adds
// the ones that overlap to the pair cache. The cache returns an existing pair instead of adding it
// twice.
void BulletPhysicsWorld::PairWithFew(btCollisionObject& object) {
    auto* moved = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (moved == nullptr || moved->leaf == nullptr) return;
    const auto pairWith = [&](btCollisionObject& other) {
        auto* proxy = static_cast<btDbvtProxy*>(other.getBroadphaseHandle());
        if (proxy == nullptr || proxy == moved || proxy->leaf == nullptr ||
            !Intersect(proxy->leaf->volume, moved->leaf->volume))
            return;
        // In the order the broadphase hands pairs over.
        btDbvtProxy* first = moved;
        // The lower unique id goes first: if the moved object has id 9 and the other id 4, the
        // pair is handed over as 4 and 9.
        if (first->m_uniqueId > proxy->m_uniqueId) std::swap(first, proxy);
        broadphase_->m_paircache->addOverlappingPair(first, proxy);
        // The broadphase's own search counts its pairs here as well, and its next cleanup pass
        // uses the count to decide how many pairs to look through.
        ++broadphase_->m_newpairs;
    };
    // A dynamic trigger appears in this list once, so it is not tested twice.
    for (btRigidBody* body : dynamicAndTriggerBodies_) pairWith(*body);
    characters_.ForEach([&](CharacterId, BulletCharacter& character) {
        if (character.Enabled()) pairWith(character.Object());
    });
}

// All checks come before Reinsert, so a refused change leaves the body in the world, with its
// neighbours asleep or awake as they were. Setting the type it already has does nothing at all.
void BulletPhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    BulletBody* body = FindBody(id, "SetBodyType");
    if (body == nullptr || body->Type() == type) return;
    if (body->Shape().IsMesh() && type != BodyType::Static) {
        Refuse("SetBodyType", "a triangle mesh body must stay static");
        return;
    }
    if (type == BodyType::Dynamic) {
        // Only a dynamic body is moved according to its mass, so the mass is checked on the way
        // into that type and not on the way out.
        if (const std::string why = CheckMass(body->Mass()); !why.empty()) {
            Refuse("SetBodyType", why);
            return;
        }
    }
    Reinsert(*body, [&] { body->SetType(type); });
}

// An unknown id is logged and reads as static. Other getters likewise give a plain default such as
// zero or false, which a caller cannot tell from a real value.
BodyType BulletPhysicsWorld::GetBodyType(BodyId id) const {
    const BulletBody* body = FindBody(id, "GetBodyType");
    return body ? body->Type() : BodyType::Static;
}

void BulletPhysicsWorld::SetMass(BodyId id, float mass) {
    BulletBody* body = FindBody(id, "SetMass");
    if (body == nullptr) return;
    if (const std::string why = CheckMass(mass); !why.empty()) {
        Refuse("SetMass", why);
        return;
    }
    body->SetMass(mass);
}

float BulletPhysicsWorld::Mass(BodyId id) const {
    const BulletBody* body = FindBody(id, "Mass");
    return body ? body->Mass() : 0.0f;
}

void BulletPhysicsWorld::SetDrag(BodyId id, float linearDrag, float angularDrag) {
    BulletBody* body = FindBody(id, "SetDrag");
    if (body == nullptr) return;
    if (const std::string why = CheckDrag(linearDrag, angularDrag); !why.empty()) {
        Refuse("SetDrag", why);
        return;
    }
    body->SetDrag(linearDrag, angularDrag);
}

float BulletPhysicsWorld::LinearDrag(BodyId id) const {
    const BulletBody* body = FindBody(id, "LinearDrag");
    return body ? body->LinearDrag() : 0.0f;
}

float BulletPhysicsWorld::AngularDrag(BodyId id) const {
    const BulletBody* body = FindBody(id, "AngularDrag");
    return body ? body->AngularDrag() : 0.0f;
}

void BulletPhysicsWorld::SetConstraints(BodyId id, BodyConstraints constraints) {
    if (BulletBody* body = FindBody(id, "SetConstraints")) body->SetConstraints(constraints);
}

BodyConstraints BulletPhysicsWorld::Constraints(BodyId id) const {
    const BulletBody* body = FindBody(id, "Constraints");
    return body ? body->Constraints() : BodyConstraints::None;
}

void BulletPhysicsWorld::SetContinuousCollision(BodyId id, bool on) {
    if (BulletBody* body = FindBody(id, "SetContinuousCollision")) body->SetContinuousCollision(on);
}

bool BulletPhysicsWorld::ContinuousCollision(BodyId id) const {
    const BulletBody* body = FindBody(id, "ContinuousCollision");
    return body && body->ContinuousCollision();
}

// Moves the body at once, without sweeping through what lies between, and refreshes its broadphase
// bounds here because the step does not do so for every object.
void BulletPhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
    BulletBody* body = FindBody(id, "SetPose");
    if (body == nullptr) return;
    if (const std::string why = CheckPose(position, rotation); !why.empty()) {
        Refuse("SetPose", why);
        return;
    }
    // A disabled body has no box in the broadphase. Its pose is merely stored, and AddToWorld
    // derives the bounds from it later.
    if (!body->Enabled()) {
        body->SetPose(position, rotation);
        return;
    }
    btVector3 oldMin, oldMax;
    // Has to be read before SetPose, because getAabb works from the current transform.
    body->Rigid().getAabb(oldMin, oldMax);
    body->SetPose(position, rotation);
    // A static body the game moves is moving for good, like a product riding in a cart: it gets
    // the slack of a kinematic one rather than a new place in the broadphase every other step.
    if (body->Type() == BodyType::Dynamic)
        world_->updateSingleAabb(&body->Rigid());
    else
        MoveBoundsWithSlack(body->Rigid());
    // Moving a static body does not wake what rested on it or what it now touches.
    if (body->Type() == BodyType::Static) {
        btVector3 newMin, newMax;
        body->Rigid().getAabb(newMin, newMax);
        // Two separate boxes rather than one that spans both, so a long move does not wake
        // everything in between.
        WakeAround(oldMin, oldMax);
        WakeAround(newMin, newMax);
    }
}

Vec3 BulletPhysicsWorld::Position(BodyId id) const {
    const BulletBody* body = FindBody(id, "Position");
    return body ? body->Position() : Vec3{};
}

Quat BulletPhysicsWorld::Rotation(BodyId id) const {
    const BulletBody* body = FindBody(id, "Rotation");
    return body ? body->Rotation() : Quat{};
}

void BulletPhysicsWorld::SetLinearVelocity(BodyId id, Vec3 velocity) {
    BulletBody* body = FindBody(id, "SetLinearVelocity");
    if (body == nullptr) return;
    // Checked before the type, so a bad value is logged for static and kinematic bodies too.
    if (!IsFinite(velocity)) {
        Refuse("SetLinearVelocity", "velocity is not finite");
        return;
    }
    // Kinematic and static bodies move only when the game moves them.
    if (body->Type() != BodyType::Dynamic) return;
    // The factor multiplies each axis and so keeps locked axes still: velocity (1, 2, 3) with
    // factor (1, 0, 1) becomes (1, 0, 3).
    body->Rigid().setLinearVelocity(ToBt(velocity) * body->Rigid().getLinearFactor());
    // A zero velocity does not wake the body, so a sleeping body told to stop stays asleep.
    if (velocity.LengthSquared() > 0) body->Rigid().activate(true);
}

Vec3 BulletPhysicsWorld::LinearVelocity(BodyId id) const {
    const BulletBody* body = FindBody(id, "LinearVelocity");
    return body ? FromBt(body->Rigid().getLinearVelocity()) : Vec3{};
}

void BulletPhysicsWorld::SetAngularVelocity(BodyId id, Vec3 radiansPerSecond) {
    BulletBody* body = FindBody(id, "SetAngularVelocity");
    if (body == nullptr) return;
    if (!IsFinite(radiansPerSecond)) {
        Refuse("SetAngularVelocity", "angular velocity is not finite");
        return;
    }
    if (body->Type() != BodyType::Dynamic) return;
    // As with linear velocity, the factor removes spin about locked axes.
    body->Rigid().setAngularVelocity(ToBt(radiansPerSecond) * body->Rigid().getAngularFactor());
    if (radiansPerSecond.LengthSquared() > 0) body->Rigid().activate(true);
}

Vec3 BulletPhysicsWorld::AngularVelocity(BodyId id) const {
    const BulletBody* body = FindBody(id, "AngularVelocity");
    return body ? FromBt(body->Rigid().getAngularVelocity()) : Vec3{};
}

void BulletPhysicsWorld::AddForce(BodyId id, Vec3 force) {
    BulletBody* body = FindBody(id, "AddForce");
    if (body == nullptr) return;
    if (!IsFinite(force)) {
        Refuse("AddForce", "force is not finite");
        return;
    }
    if (body->Type() != BodyType::Dynamic) return;
    // Bullet gathers forces until the next step, applies them over its whole dt and then clears
    // them. A lasting push must therefore be added again before each step.
    body->Rigid().applyCentralForce(ToBt(force));
    // Wakes the body even for a zero force, unlike the velocity setters.
    body->Rigid().activate(true);
}

void BulletPhysicsWorld::AddImpulse(BodyId id, Vec3 impulse) {
    BulletBody* body = FindBody(id, "AddImpulse");
    if (body == nullptr) return;
    if (!IsFinite(impulse)) {
        Refuse("AddImpulse", "impulse is not finite");
        return;
    }
    if (body->Type() != BodyType::Dynamic) return;
    // Changes the velocity at once by impulse over mass, whatever dt follows: an impulse of 10 on
    // a mass of 2 adds 5 along an unlocked axis.
    body->Rigid().applyCentralImpulse(ToBt(impulse));
    body->Rigid().activate(true);
}

bool BulletPhysicsWorld::IsSleeping(BodyId id) const {
    const BulletBody* body = FindBody(id, "IsSleeping");
    // Bullet also marks static bodies as inactive, so the type is tested to keep them from
    // counting as asleep.
    return body && body->Type() == BodyType::Dynamic && !body->Rigid().isActive();
}

void BulletPhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    BulletBody* body = FindBody(id, "SetBodyEnabled");
    // Returning early when nothing changes also keeps AddToWorld from listing a body twice.
    if (body == nullptr || body->Enabled() == enabled) return;
    if (!enabled) {
        triggers_.Forget(id);
        RemoveFromWorld(*body);
        body->SetEnabledFlag(false);
        return;
    }
    body->SetEnabledFlag(true);
    // SetPose may have moved the body while it was disabled, so this runs before the body goes
    // back into the world.
    body->SyncInterpolation();
    AddToWorld(*body);
    if (body->Type() == BodyType::Dynamic) body->Rigid().activate(true);
}

bool BulletPhysicsWorld::IsBodyEnabled(BodyId id) const {
    const BulletBody* body = FindBody(id, "IsBodyEnabled");
    return body && body->Enabled();
}

void BulletPhysicsWorld::SetLayer(BodyId id, std::uint32_t layer) {
    BulletBody* body = FindBody(id, "SetLayer");
    if (body == nullptr) return;
    if (const std::string why = CheckLayer(layer); !why.empty()) {
        Refuse("SetLayer", why);
        return;
    }
    // Only the owner's field changes; the body stays in the world and nothing is woken.
    body->Owner().layer = layer;
}

std::uint32_t BulletPhysicsWorld::Layer(BodyId id) const {
    const BulletBody* body = FindBody(id, "Layer");
    return body ? body->Owner().layer : 0;
}

void BulletPhysicsWorld::SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide) {
    // Both layers are checked before the pair filter is touched, so one bad layer refuses the
    // whole call.
    for (const std::uint32_t layer : {a, b})
        if (const std::string why = CheckLayer(layer); !why.empty()) {
            Refuse("SetLayersCollide", why);
            return;
        }
    pairs_.SetLayersCollide(a, b, collide);
}

bool BulletPhysicsWorld::LayersCollide(std::uint32_t a, std::uint32_t b) const {
    return pairs_.LayersCollide(a, b);
}

void BulletPhysicsWorld::SetTrigger(BodyId id, bool isTrigger) {
    BulletBody* body = FindBody(id, "SetTrigger");
    if (body == nullptr || body->IsTrigger() == isTrigger) return;
    if (isTrigger && body->Shape().IsMesh()) {
        Refuse("SetTrigger", "a triangle mesh cannot be a trigger");
        return;
    }
    // Earlier overlaps were recorded with the body in its old role, so they are dropped before the
    // role changes.
    triggers_.Forget(id);
    Reinsert(*body, [&] { body->SetTrigger(isTrigger); });
}

bool BulletPhysicsWorld::IsTrigger(BodyId id) const {
    const BulletBody* body = FindBody(id, "IsTrigger");
    return body && body->IsTrigger();
}

void BulletPhysicsWorld::SetUserData(BodyId id, std::uint64_t userData) {
    if (BulletBody* body = FindBody(id, "SetUserData")) body->Owner().userData = userData;
}

std::uint64_t BulletPhysicsWorld::UserData(BodyId id) const {
    const BulletBody* body = FindBody(id, "UserData");
    return body ? body->Owner().userData : 0;
}

// ---- queries ----

std::optional<RayHit> BulletPhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                  std::uint32_t layerMask,
                                                  TriggerQuery triggers) const {
    // The limit applies to the squared length, so a direction shorter than 1e-6 counts as zero.
    // Longer ones need not be of unit length, as they are normalised below.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) ||
        ray.direction.LengthSquared() < 1e-12f) {
        Refuse("Raycast", "ray needs a finite origin and a non-zero finite direction");
        return std::nullopt;
    }
    // Infinity passes this check on purpose of the cap below; NaN needs its own test because every
    // comparison with it is false.
    if (std::isnan(maxDistance) || maxDistance < 0) {
        Refuse("Raycast", "maximum distance must not be negative");
        return std::nullopt;
    }
    // An infinite or very large distance becomes 100000 here, which keeps the ray's end finite.
    const float distance = std::min(maxDistance, kLongestRay);
    // A ray of no length is a valid question with no hit, so nothing is logged.
    if (distance == 0) return std::nullopt;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + ray.direction.Normalized() * distance);
    RayFilterCallback callback(from, to, layerMask, triggers);
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    const ColliderOwner* owner = ColliderOwner::Of(callback.m_collisionObject);
    RayHit hit;
    hit.body = owner->AsBody();
    hit.character = owner->AsCharacter();
    hit.userData = owner->userData;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).Normalized();
    // The fraction is measured along the ray that was cast, so it is multiplied by the capped
    // distance and not by maxDistance. With an infinite maxDistance, a fraction of 0.0002 gives
    // 20.
    hit.distance = static_cast<float>(callback.m_closestHitFraction) * distance;
    return hit;
}

// Finds the objects a sphere touches, leaving out triggers, and returns them in the order of their
// owners' sort keys. It first gathers what lies around the sphere and looks for a remembered query
// with the same inputs and surroundings; only without one does it run the contact test. The
// operation name is used just for the log.
std::vector<OverlapHit> BulletPhysicsWorld::Overlap(Vec3 centre, float radius,
                                                    std::uint32_t layerMask, bool withCharacters,
                                                    std::string_view operation) const {
    if (!IsFinite(centre) || !std::isfinite(radius) || radius <= 0) {
        Refuse(operation, "sphere needs a finite centre and a positive radius");
        return {};
    }
    // The same sphere among the same objects in the same poses: the same answer.
    const btVector3 reach(radius + kQueryCushion, radius + kQueryCushion, radius + kQueryCushion);
    // The box extends the radius plus the cushion each way: a radius of 0.5 around 0 covers -0.6
    // to 0.6. It must hold whatever the contact test could return, or a remembered answer could
    // outlive a change to one of those objects.
    std::vector<Seen> around =
        Surroundings(*world_, ToBt(centre) - reach, ToBt(centre) + reach, nullptr);
    for (const SphereMemo& memo : sphereMemos_) {
        // Every input that shapes the answer has to be compared here and stored below, so a new
        // parameter of the query belongs in both places.
        if (memo.valid && SameBits(memo.centre, centre) && SameBits(memo.radius, radius) &&
            memo.layerMask == layerMask && memo.withCharacters == withCharacters &&
            SameSurroundings(memo.around, around))
            return memo.hits;
    }
    btSphereShape sphere(radius);
    // A temporary object that never enters the world. It holds only a pointer to the sphere, which
    // is declared first so that it is destroyed last.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(MakeTransform(centre, Quat{}));
    ContactCollector collector(&probe, [&](const ColliderOwner& o) {
        return !o.isTrigger && o.OnLayerOf(layerMask) &&
               (withCharacters || o.kind == ColliderKind::Body);
    });
    world_->contactTest(&probe, collector);

    std::vector<const ColliderOwner*> owners;
    for (const auto& contact : collector.Contacts())
        owners.push_back(ColliderOwner::Of(contact.other));
    // Contacts arrive in an order that depends on the broadphase tree. Sorting makes the result
    // repeatable for the same set of objects.
    std::sort(owners.begin(), owners.end(), [](const ColliderOwner* a, const ColliderOwner* b) {
        return a->SortKey() < b->SortKey();
    });
    std::vector<OverlapHit> hits;
    hits.reserve(owners.size());
    for (const ColliderOwner* o : owners)
        hits.push_back({o->AsBody(), o->AsCharacter(), o->userData});
    // Slots are overwritten in turn, so the oldest answer goes first; with four slots the order
    // would be 0, 1, 2, 3, 0. This writes to shared state although the method is const, so queries
    // must not run at the same time on several threads.
    SphereMemo& memo = sphereMemos_[nextSphereMemo_];
    nextSphereMemo_ = (nextSphereMemo_ + 1) % sphereMemos_.size();
    // The surroundings are moved because they are not needed again, while the hits are copied
    // because they are also returned.
    memo = {true, centre, radius, layerMask, withCharacters, std::move(around), hits};
    return hits;
}

std::vector<BodyId> BulletPhysicsWorld::OverlapSphere(Vec3 centre, float radius,
                                                      std::uint32_t layerMask) const {
    std::vector<BodyId> bodies;
    // Characters are switched off in this query, so each hit is a body and its body id can be used
    // directly.
    for (const OverlapHit& hit : Overlap(centre, radius, layerMask, false, "OverlapSphere")) {
        bodies.push_back(hit.body);
    }
    return bodies;
}

std::vector<OverlapHit> BulletPhysicsWorld::OverlapSphereAll(Vec3 centre, float radius,
                                                             std::uint32_t layerMask) const {
    return Overlap(centre, radius, layerMask, true, "OverlapSphereAll");
}

// ---- characters ----

BulletCharacter* BulletPhysicsWorld::FindCharacter(CharacterId id,
                                                   std::string_view operation) const {
    BulletCharacter* character = characters_.Find(id);
    if (character == nullptr)
        Refuse(operation, Concat({"unknown or destroyed character ", Describe(id)}));
    return character;
}

CharacterId BulletPhysicsWorld::CreateCharacter(const CharacterDesc& desc) {
    if (const std::string why = CheckCharacterDesc(desc); !why.empty()) {
        Refuse("CreateCharacter", why);
        return {};
    }
    const CharacterId id = characters_.Insert(std::make_unique<BulletCharacter>(desc));
    BulletCharacter& character = *characters_.Find(id);
    // As for bodies, the owner must know its id before the capsule enters the world, where queries
    // can find it.
    character.Owner().index = id.index;
    character.Owner().generation = id.generation;
    if (character.Enabled()) {
        // Added as a plain collision object and not a rigid body, so the solver never moves it.
        world_->addCollisionObject(&character.Object(), BulletCharacter::FilterGroup(),
                                   BulletCharacter::FilterMask());
    }
    return id;
}

void BulletPhysicsWorld::DestroyCharacter(CharacterId id) {
    BulletCharacter* character = FindCharacter(id, "DestroyCharacter");
    if (character == nullptr) return;
    triggers_.Forget(id);
    pairs_.Forget(character->Object());
    if (character->Enabled()) world_->removeCollisionObject(&character->Object());
    // Comes last, since Bullet's world holds a raw pointer to the capsule object until it is
    // removed there.
    characters_.Remove(id);
}

CharacterMoveResult BulletPhysicsWorld::Move(CharacterId id, Vec3 motion, float dt) {
    BulletCharacter* character = FindCharacter(id, "Move");
    if (character == nullptr) return {};
    // Only a warning, and the velocity, flags and grounded state of the last completed move are
    // kept.
    if (!character->Enabled()) {
        log::Warning(Concat({"PhysicsWorld.Move: character ", Describe(id), " is disabled"}));
        return {};
    }
    // A dt of 0 is allowed: the capsule still moves, and RecordMove then stores zero velocity.
    if (!IsFinite(motion) || !std::isfinite(dt) || dt < 0) {
        Refuse("Move", "motion must be finite and dt zero or positive");
        return {};
    }
    CharacterMover mover(*world_, *character);
    const CharacterMoveResult result = mover.Move(motion);
    // The velocity comes from the distance really covered and not from the motion asked for. A
    // request of 0.1 in 0.02 seconds that is stopped after 0.05 records 2.5, not 5.
    character->RecordMove(result, dt);
    return result;
}

Vec3 BulletPhysicsWorld::Velocity(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "Velocity");
    return character ? character->Velocity() : Vec3{};
}

bool BulletPhysicsWorld::IsGrounded(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "IsGrounded");
    return character && character->IsGrounded();
}

CharacterCollision BulletPhysicsWorld::CollisionFlags(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "CollisionFlags");
    return character ? character->Flags() : CharacterCollision::None;
}

void BulletPhysicsWorld::SetPosition(CharacterId id, Vec3 position) {
    BulletCharacter* character = FindCharacter(id, "SetPosition");
    if (character == nullptr) return;
    if (!IsFinite(position)) {
        Refuse("SetPosition", "position is not finite");
        return;
    }
    // A teleport: no obstacle stops it, and the velocity, flags and grounded state still describe
    // the last move.
    character->SetPosition(position);
    // A disabled capsule has no bounds in the broadphase to refresh.
    if (character->Enabled()) world_->updateSingleAabb(&character->Object());
}

Vec3 BulletPhysicsWorld::Position(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "Position");
    return character ? character->Position() : Vec3{};
}

void BulletPhysicsWorld::SetCharacterEnabled(CharacterId id, bool enabled) {
    BulletCharacter* character = FindCharacter(id, "SetCharacterEnabled");
    // Leaving early when nothing changes keeps the capsule from being added to the world twice.
    if (character == nullptr || character->Enabled() == enabled) return;
    character->SetEnabledFlag(enabled);
    if (enabled) {
        // Bullet derives the bounds from the current transform, so a position set while the
        // character was disabled takes effect here.
        world_->addCollisionObject(&character->Object(), BulletCharacter::FilterGroup(),
                                   BulletCharacter::FilterMask());
        return;
    }
    triggers_.Forget(id);
    pairs_.Forget(character->Object());
    world_->removeCollisionObject(&character->Object());
}

bool BulletPhysicsWorld::IsCharacterEnabled(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "IsCharacterEnabled");
    return character && character->Enabled();
}

void BulletPhysicsWorld::SetUserData(CharacterId id, std::uint64_t userData) {
    if (BulletCharacter* c = FindCharacter(id, "SetUserData")) c->Owner().userData = userData;
}

std::uint64_t BulletPhysicsWorld::UserData(CharacterId id) const {
    const BulletCharacter* character = FindCharacter(id, "UserData");
    // An unknown id gives 0, which may just as well be a value the game stored.
    return character ? character->Owner().userData : 0;
}

}  // namespace sup::bullet
