#pragma once
// A character's last move that left it where it started, with everything its sweeps could
// have met. The same motion from the same place among the same objects in the same poses gives
// the same answer bit for bit, so a character standing still skips its sweeps.

#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/Surroundings.h"
#include "platform/physics/CharacterMoveResult.h"

namespace sup::bullet {

class BulletCharacter;

class MoveMemo {
  public:
    // The remembered result when this move repeats the remembered one exactly.
    std::optional<CharacterMoveResult> Recall(btCollisionWorld& world,
                                              const BulletCharacter& character, Vec3 centre,
                                              Vec3 motion) const;
    // Keeps a move that started and ended at centre without pushing out of anything.
    void Remember(btCollisionWorld& world, const BulletCharacter& character, Vec3 centre,
                  Vec3 motion, const CharacterMoveResult& result);
    void Forget() { valid_ = false; }

  private:
    static std::vector<Seen> Around(btCollisionWorld& world, const BulletCharacter& character,
                                    Vec3 centre, Vec3 motion);

    bool valid_ = false;
    Vec3 centre_;
    Vec3 motion_;
    CharacterMoveResult result_;
    std::vector<Seen> around_;
};

}  // namespace sup::bullet
