#pragma once
// The PhysicsWorld on Bullet: a discrete dynamics world stepped once per call, with trigger
// overlaps found after each step among the pairs the broadphase tracks (tested again only when
// a pair moved) and characters moved by sweeps.

#include <array>
#include <memory>
#include <string_view>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletBody.h"
#include "engine/physics/BulletCharacter.h"
#include "engine/core/SlotPool.h"
#include "engine/physics/Surroundings.h"
#include "engine/physics/TriggerPairs.h"
#include "engine/physics/TriggerTracker.h"
#include "platform/physics/PhysicsWorld.h"

namespace sup::bullet {

class BulletPhysicsWorld final : public PhysicsWorld {
  public:
    BulletPhysicsWorld();
    ~BulletPhysicsWorld() override;
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

    void Step(float dt) override;
    const std::vector<TriggerEvent>& TriggerEvents() const override { return triggers_.Events(); }
    void SetGravity(Vec3 gravity) override;
    Vec3 Gravity() const override;

    BodyId CreateBody(const BodyDesc& desc) override;
    void DestroyBody(BodyId id) override;
    bool IsAlive(BodyId id) const override { return bodies_.Find(id) != nullptr; }
    void SetBodyType(BodyId id, BodyType type) override;
    BodyType GetBodyType(BodyId id) const override;
    void SetMass(BodyId id, float mass) override;
    float Mass(BodyId id) const override;
    void SetDrag(BodyId id, float linearDrag, float angularDrag) override;
    float LinearDrag(BodyId id) const override;
    float AngularDrag(BodyId id) const override;
    void SetConstraints(BodyId id, BodyConstraints constraints) override;
    BodyConstraints Constraints(BodyId id) const override;
    void SetContinuousCollision(BodyId id, bool on) override;
    bool ContinuousCollision(BodyId id) const override;
    void SetPose(BodyId id, Vec3 position, Quat rotation) override;
    Vec3 Position(BodyId id) const override;
    Quat Rotation(BodyId id) const override;
    void SetLinearVelocity(BodyId id, Vec3 velocity) override;
    Vec3 LinearVelocity(BodyId id) const override;
    void SetAngularVelocity(BodyId id, Vec3 radiansPerSecond) override;
    Vec3 AngularVelocity(BodyId id) const override;
    void AddForce(BodyId id, Vec3 force) override;
    void AddImpulse(BodyId id, Vec3 impulse) override;
    bool IsSleeping(BodyId id) const override;
    void SetBodyEnabled(BodyId id, bool enabled) override;
    bool IsBodyEnabled(BodyId id) const override;
    void SetLayer(BodyId id, std::uint32_t layer) override;
    std::uint32_t Layer(BodyId id) const override;
    void SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide) override;
    bool LayersCollide(std::uint32_t a, std::uint32_t b) const override;
    void SetTrigger(BodyId id, bool isTrigger) override;
    bool IsTrigger(BodyId id) const override;
    void SetUserData(BodyId id, std::uint64_t userData) override;
    std::uint64_t UserData(BodyId id) const override;

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  TriggerQuery triggers) const override;
    std::vector<BodyId> OverlapSphere(Vec3 centre, float radius,
                                      std::uint32_t layerMask) const override;
    std::vector<OverlapHit> OverlapSphereAll(Vec3 centre, float radius,
                                             std::uint32_t layerMask) const override;

    CharacterId CreateCharacter(const CharacterDesc& desc) override;
    void DestroyCharacter(CharacterId id) override;
    bool IsAlive(CharacterId id) const override { return characters_.Find(id) != nullptr; }
    CharacterMoveResult Move(CharacterId id, Vec3 motion, float dt) override;
    Vec3 Velocity(CharacterId id) const override;
    bool IsGrounded(CharacterId id) const override;
    CharacterCollision CollisionFlags(CharacterId id) const override;
    void SetPosition(CharacterId id, Vec3 position) override;
    Vec3 Position(CharacterId id) const override;
    void SetCharacterEnabled(CharacterId id, bool enabled) override;
    bool IsCharacterEnabled(CharacterId id) const override;
    void SetUserData(CharacterId id, std::uint64_t userData) override;
    std::uint64_t UserData(CharacterId id) const override;

    std::size_t LiveHandleCount() const override { return bodies_.Size() + characters_.Size(); }

  private:
    // The body or character behind a handle, or null after logging that the handle is bad.
    BulletBody* FindBody(BodyId id, std::string_view operation) const;
    BulletCharacter* FindCharacter(CharacterId id, std::string_view operation) const;

    void AddToWorld(BulletBody& body);
    void RemoveFromWorld(BulletBody& body);
    // Takes the body out of the simulation around a change Bullet only reads on insertion.
    template <typename Change>
    void Reinsert(BulletBody& body, Change&& change);
    // Wakes sleeping dynamic bodies whose bounds touch the box, e.g. those resting on a
    // body that has just gone.
    void WakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
    // A kinematic or static body moved by the game: its broadphase bounds are refitted with room
    // to spare, so a walking body is tested against the world every few metres, not every step.
    void MoveBoundsWithSlack(btCollisionObject& object);
    // Whether the object pairs only with the few bodies and characters it could ever pair with,
    // and its pairs can be found among those alone.
    bool PairsOnlyWithFew(const btCollisionObject& object) const;
    // Hands each of those whose bounds meet the object's to the pair cache, as the broadphase
    // does with every object it finds there.
    void PairWithFew(btCollisionObject& object);
    void CollectTriggerOverlaps();
    std::vector<OverlapHit> Overlap(Vec3 centre, float radius, std::uint32_t layerMask,
                                    bool withCharacters, std::string_view operation) const;

    TriggerPairs pairs_;  // first: the broadphase calls it until the world is gone
    std::vector<btRigidBody*> dynamicBodies_;  // in the world, in the order they came in
    std::vector<btRigidBody*> dynamicAndTriggerBodies_;  // likewise
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // The last few sphere overlaps and what was around them.
    struct SphereMemo {
        bool valid = false;
        Vec3 centre;
        float radius = 0;
        std::uint32_t layerMask = 0;
        bool withCharacters = false;
        std::vector<Seen> around;
        std::vector<OverlapHit> hits;
    };
    mutable std::array<SphereMemo, 4> sphereMemos_;
    mutable std::size_t nextSphereMemo_ = 0;
    SlotPool<BodyId, BulletBody> bodies_;
    SlotPool<CharacterId, BulletCharacter> characters_;
    TriggerTracker triggers_;
};

}  // namespace sup::bullet
