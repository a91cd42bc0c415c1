#pragma once
// The physics simulation the engine steps at a fixed rate: bodies, trigger volumes, ray and
// overlap queries, and character capsules, all reached through handles. An unknown or
// destroyed handle logs one error and gets a neutral answer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/CharacterDesc.h"
#include "platform/physics/CharacterMoveResult.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/TriggerEvent.h"

namespace sup {

class PhysicsWorld {
  public:
    virtual ~PhysicsWorld() = default;

    // Simulation. Step advances by exactly dt in one sub-step; TriggerEvents then holds that
    // step's overlaps (plus exits caused by destroying or disabling since the last step) until
    // the next Step. A trigger sees bodies of every type and layer and characters, never other
    // triggers, and pushes nothing.
    virtual void Step(float dt) = 0;
    virtual const std::vector<TriggerEvent>& TriggerEvents() const = 0;
    virtual void SetGravity(Vec3 gravity) = 0;
    virtual Vec3 Gravity() const = 0;

    // Bodies. CreateBody returns an invalid id (and logs why) for a bad description.
    virtual BodyId CreateBody(const BodyDesc& desc) = 0;
    virtual void DestroyBody(BodyId id) = 0;
    virtual bool IsAlive(BodyId id) const = 0;

    virtual void SetBodyType(BodyId id, BodyType type) = 0;
    virtual BodyType GetBodyType(BodyId id) const = 0;
    virtual void SetMass(BodyId id, float mass) = 0;
    virtual float Mass(BodyId id) const = 0;
    virtual void SetDrag(BodyId id, float linearDrag, float angularDrag) = 0;
    virtual float LinearDrag(BodyId id) const = 0;
    virtual float AngularDrag(BodyId id) const = 0;
    virtual void SetConstraints(BodyId id, BodyConstraints constraints) = 0;
    virtual BodyConstraints Constraints(BodyId id) const = 0;
    virtual void SetContinuousCollision(BodyId id, bool on) = 0;
    virtual bool ContinuousCollision(BodyId id) const = 0;

    // Teleports the body. A kinematic body moved this way pushes dynamic ones it meets.
    virtual void SetPose(BodyId id, Vec3 position, Quat rotation) = 0;
    virtual Vec3 Position(BodyId id) const = 0;
    virtual Quat Rotation(BodyId id) const = 0;
    virtual void SetLinearVelocity(BodyId id, Vec3 velocity) = 0;
    virtual Vec3 LinearVelocity(BodyId id) const = 0;
    virtual void SetAngularVelocity(BodyId id, Vec3 radiansPerSecond) = 0;
    virtual Vec3 AngularVelocity(BodyId id) const = 0;
    // Force acts over the next step; an impulse changes momentum at once. Dynamic bodies only.
    virtual void AddForce(BodyId id, Vec3 force) = 0;
    virtual void AddImpulse(BodyId id, Vec3 impulse) = 0;
    virtual bool IsSleeping(BodyId id) const = 0;

    // A disabled body leaves the simulation and every query but keeps all its settings.
    virtual void SetBodyEnabled(BodyId id, bool enabled) = 0;
    virtual bool IsBodyEnabled(BodyId id) const = 0;
    virtual void SetLayer(BodyId id, std::uint32_t layer) = 0;
    virtual std::uint32_t Layer(BodyId id) const = 0;
    // Whether bodies on the two layers push each other; every pair of layers does until told
    // otherwise. Triggers still see both, and queries and characters are not affected. Read
    // when two bodies' bounds first meet, so set it before such bodies are made.
    virtual void SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide) = 0;
    virtual bool LayersCollide(std::uint32_t a, std::uint32_t b) const = 0;
    virtual void SetTrigger(BodyId id, bool isTrigger) = 0;
    virtual bool IsTrigger(BodyId id) const = 0;
    virtual void SetUserData(BodyId id, std::uint64_t userData) = 0;
    virtual std::uint64_t UserData(BodyId id) const = 0;

    // Queries. Ray directions need not be normalised; layer mask bit i selects layer i. A ray
    // does not hit a convex shape it starts inside (a camera inside the player's capsule).
    virtual std::optional<RayHit> Raycast(const Ray& ray, float maxDistance,
                                          std::uint32_t layerMask, TriggerQuery triggers) const = 0;
    // Bodies (never triggers, never characters) touching the sphere, in handle order.
    virtual std::vector<BodyId> OverlapSphere(Vec3 centre, float radius,
                                              std::uint32_t layerMask) const = 0;
    // The same, with character capsules too.
    virtual std::vector<OverlapHit> OverlapSphereAll(Vec3 centre, float radius,
                                                     std::uint32_t layerMask) const = 0;

    // Characters. Move sweeps the capsule by motion (world units, this frame) and records
    // motion actually made / dt as its velocity.
    virtual CharacterId CreateCharacter(const CharacterDesc& desc) = 0;
    virtual void DestroyCharacter(CharacterId id) = 0;
    virtual bool IsAlive(CharacterId id) const = 0;
    virtual CharacterMoveResult Move(CharacterId id, Vec3 motion, float dt) = 0;
    virtual Vec3 Velocity(CharacterId id) const = 0;
    virtual bool IsGrounded(CharacterId id) const = 0;
    virtual CharacterCollision CollisionFlags(CharacterId id) const = 0;
    virtual void SetPosition(CharacterId id, Vec3 position) = 0;
    virtual Vec3 Position(CharacterId id) const = 0;
    virtual void SetCharacterEnabled(CharacterId id, bool enabled) = 0;
    virtual bool IsCharacterEnabled(CharacterId id) const = 0;
    virtual void SetUserData(CharacterId id, std::uint64_t userData) = 0;
    virtual std::uint64_t UserData(CharacterId id) const = 0;

    // Bodies plus characters alive, so tests can prove nothing outlives its owner.
    virtual std::size_t LiveHandleCount() const = 0;
};

}  // namespace sup
