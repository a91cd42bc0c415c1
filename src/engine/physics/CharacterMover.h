#pragma once
// Moves one character capsule through a Bullet world by sweeps: lift by the step offset, slide
// along what blocks the horizontal motion, then settle back down. Stops at a skin's width from
// every surface so the next sweep never starts in contact.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/BulletCharacter.h"
#include "platform/physics/CharacterMoveResult.h"

namespace sup::bullet {

class CharacterMover {
  public:
    CharacterMover(btCollisionWorld& world, BulletCharacter& character);

    // Moves the character by motion, updates its pose and returns what it met.
    CharacterMoveResult Move(Vec3 motion);

  private:
    struct Hit {
        bool hit = false;
        float travel = 0;  // how far the capsule may go, skin kept
        Vec3 normal;
        Vec3 point;
    };
    struct Outcome {
        Vec3 centre;
        CharacterCollision flags = CharacterCollision::None;
        bool grounded = false;
        Hit ground;
    };

    Outcome Run(Vec3 start, Vec3 motion, float stepOffset) const;
    // Whether a move that used the step offset and ended higher really climbed a step.
    bool IsClimbableStep(const Outcome& outcome, float startBottom, float stepOffset) const;
    Vec3 Slide(Vec3 from, Vec3 motion, CharacterCollision& flags) const;
    Hit Sweep(Vec3 from, Vec3 delta) const;
    Vec3 Depenetrate(Vec3 centre);
    // The face under a sweep's contact, which for an edge is not the contact normal.
    Vec3 SurfaceNormal(const Hit& ground, Vec3 capsuleCentre) const;
    bool Walkable(Vec3 normal) const { return normal.y >= minWalkableY_; }

    btCollisionWorld& world_;
    BulletCharacter& character_;
    float skin_;
    float minWalkableY_;
};

}  // namespace sup::bullet
