#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactCollector.h"
#include "engine/physics/PoseBits.h"
#include "engine/physics/RayFilterCallback.h"
#include "engine/physics/SweepFilterCallback.h"

namespace sup::bullet {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-6f;
// Penetration shallower than this is left alone; the skin keeps sweeps clear of it.
constexpr float kPenetrationSlop = 1e-4f;
// How much higher than it started a step may leave the capsule on steep ground before the move
// is redone without stepping.
constexpr float kClimbTolerance = 1e-4f;

btTransform At(Vec3 p) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt(p));
    return t;
}

Vec3 Horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

CharacterMover::CharacterMover(btCollisionWorld& world, BulletCharacter& character)
    : world_(world),
      character_(character),
      skin_(std::max(character.Desc().skinWidth, 1e-4f)),
      minWalkableY_(
          std::cos(maths::Clamp(character.Desc().slopeLimit, 0.0f, 90.0f) * maths::Deg2Rad) -
          1e-4f) {}

CharacterMoveResult CharacterMover::Move(Vec3 motion) {
    const Vec3 before = character_.CapsuleCentre();
    if (const auto same = character_.Memo().Recall(world_, character_, before, motion)) {
        // Standing still among things that stand still: the pose is put back as a move would.
        character_.SetCapsuleCentre(before);
        world_.updateSingleAabb(&character_.Object());
        return *same;
    }
    const Vec3 start = Depenetrate(before);
    const float stepOffset = std::max(0.0f, character_.Desc().stepOffset);

    Outcome outcome = Run(start, motion, stepOffset);
    if (stepOffset > 0 && outcome.centre.y > start.y + kClimbTolerance &&
        !IsClimbableStep(outcome, start.y - character_.HalfHeight(), stepOffset)) {
        outcome = Run(start, motion, 0);
    }

    character_.SetCapsuleCentre(outcome.centre);
    world_.updateSingleAabb(&character_.Object());
    CharacterMoveResult result;
    result.flags = outcome.flags;
    result.isGrounded = outcome.grounded;
    result.displacement = outcome.centre - before;
    if (SameBits(start, before) && SameBits(outcome.centre, before)) {
        character_.Memo().Remember(world_, character_, before, motion, result);
    } else {
        character_.Memo().Forget();
    }
    return result;
}

bool CharacterMover::IsClimbableStep(const Outcome& outcome, float startBottom,
                                     float stepOffset) const {
    if (!outcome.grounded) return false;
    // Landing on a ledge's edge higher than the step offset is the rounded capsule riding up
    // over it, and ground too steep to walk is a slope, not a step.
    if (outcome.ground.point.y - startBottom > stepOffset + kClimbTolerance) return false;
    return Walkable(SurfaceNormal(outcome.ground, outcome.centre));
}

CharacterMover::Outcome CharacterMover::Run(Vec3 start, Vec3 motion, float stepOffset) const {
    Outcome out;
    Vec3 p = start;
    const Vec3 horizontal = Horizontal(motion);
    const bool walking = horizontal.LengthSquared() > kTiny * kTiny;
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    // Steps are climbed while walking, never while rising.
    const float step = walking && motion.y <= 0 ? stepOffset : 0.0f;

    float lifted = 0;
    if (up + step > 0) {
        const Hit h = Sweep(p, Vec3::Up() * (up + step));
        p += Vec3::Up() * h.travel;
        if (h.hit && up > 0) out.flags = out.flags | CharacterCollision::Above;
        if (step > 0) lifted = h.travel;
    }
    if (walking) p = Slide(p, horizontal, out.flags);
    const float settle = down + lifted;
    if (settle > 0) {
        const Hit h = Sweep(p, -Vec3::Up() * settle);
        p -= Vec3::Up() * h.travel;
        if (h.hit) {
            out.flags = out.flags | CharacterCollision::Below;
            out.grounded = true;
            out.ground = h;
        }
    }
    out.centre = p;
    return out;
}

Vec3 CharacterMover::Slide(Vec3 from, Vec3 motion, CharacterCollision& flags) const {
    Vec3 p = from;
    Vec3 remaining = motion;
    Vec3 previousPlane;
    bool hasPrevious = false;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = remaining.Length();
        if (length < kTiny) break;
        const Vec3 dir = remaining / length;
        const Hit h = Sweep(p, remaining);
        p += dir * h.travel;
        if (!h.hit) break;

        const bool walkable = Walkable(h.normal);
        if (walkable) {
            flags = flags | CharacterCollision::Below;
        } else if (h.normal.y < -minWalkableY_) {
            flags = flags | CharacterCollision::Above;
        } else {
            flags = flags | CharacterCollision::Sides;
        }
        // Walls are slid along level so that steep faces cannot lift the capsule.
        Vec3 plane = walkable ? h.normal : Horizontal(h.normal).Normalized();
        if (plane.LengthSquared() < 0.5f) plane = h.normal;

        const Vec3 leftover = dir * (length - h.travel);
        remaining = leftover - plane * Dot(leftover, plane);
        // Two planes: follow the crease between them rather than bounce back into the first.
        if (hasPrevious && Dot(remaining, previousPlane) < 0) {
            const Vec3 crease = Cross(previousPlane, plane).Normalized();
            remaining = crease * Dot(remaining, crease);
        }
        if (Dot(remaining, motion) <= 0) break;
        previousPlane = plane;
        hasPrevious = true;
    }
    return p;
}

CharacterMover::Hit CharacterMover::Sweep(Vec3 from, Vec3 delta) const {
    Hit result;
    const float length = delta.Length();
    if (length < kTiny) return result;
    const Vec3 dir = delta / length;
    // Look a skin further than the move so that a surface inside the skin still counts.
    const float reach = length + skin_;
    const btVector3 a = ToBt(from);
    const btVector3 b = ToBt(from + dir * reach);
    SweepFilterCallback callback(a, b, &character_.Object(), character_.Desc().collisionMask);
    world_.convexSweepTest(&character_.Capsule(), At(from), At(from + dir * reach), callback);
    result.travel = length;
    if (!callback.hasHit()) return result;
    const float hitDistance = static_cast<float>(callback.m_closestHitFraction) * reach;
    result.hit = true;
    result.travel = maths::Clamp(hitDistance - skin_, 0.0f, length);
    result.normal = FromBt(callback.m_hitNormalWorld).Normalized();
    result.point = FromBt(callback.m_hitPointWorld);
    return result;
}

Vec3 CharacterMover::Depenetrate(Vec3 centre) {
    btCollisionObject& self = character_.Object();
    const std::uint32_t mask = character_.Desc().collisionMask;
    const auto blocks = [mask](const ColliderOwner& o) {
        return !o.isTrigger && o.OnLayerOf(mask);
    };
    const btTransform original = self.getWorldTransform();
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        self.setWorldTransform(At(centre));
        ContactCollector collector(&self, blocks, -kPenetrationSlop);
        world_.contactTest(&self, collector);
        if (collector.Contacts().empty()) break;
        const auto deepest =
            std::min_element(collector.Contacts().begin(), collector.Contacts().end(),
                             [](const auto& x, const auto& y) { return x.distance < y.distance; });
        centre += FromBt(deepest->normalTowardSelf).Normalized() *
                  (static_cast<float>(-deepest->distance) + kPenetrationSlop);
    }
    self.setWorldTransform(original);
    return centre;
}

Vec3 CharacterMover::SurfaceNormal(const Hit& ground, Vec3 capsuleCentre) const {
    // Probe just past the contact, away from the capsule's axis, straight down onto the face.
    const Vec3 outward = Horizontal(ground.point - capsuleCentre).Normalized();
    const Vec3 probe = ground.point + outward * 0.01f + Vec3::Up() * 0.05f;
    const btVector3 a = ToBt(probe);
    const btVector3 b = ToBt(probe - Vec3::Up() * 0.1f);
    RayFilterCallback ray(a, b, character_.Desc().collisionMask, TriggerQuery::Ignore,
                          &character_.Object());
    world_.rayTest(a, b, ray);
    return ray.hasHit() ? FromBt(ray.m_hitNormalWorld).Normalized() : ground.normal;
}

}  // namespace sup::bullet
