/*
 * Caches the outcome of a character move under its exact start, motion and neighbouring objects.
 * Remember stores all three. Recall compares start and motion first, then gathers the neighbours
 * again and hands back the result if nothing differs. Both go through Around, so the two lists
 * always cover the same box for the same move.
 */
#include "engine/physics/MoveMemo.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletCharacter.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PoseBits.h"

namespace sup::bullet {
namespace {

// Beyond the move, the step and the skin: room for the contact thresholds and the probe under
// a step's edge.
constexpr float kCushion = 0.25f;

}  // namespace

std::vector<Seen> MoveMemo::Around(btCollisionWorld& world, const BulletCharacter& character,
                                  Vec3 centre, Vec3 motion) {
    btTransform at;
    at.setIdentity();
    at.setOrigin(ToBt(centre));
    btVector3 aabbMin, aabbMax;
    character.Capsule().getAabb(at, aabbMin, aabbMax);
    const CharacterDesc& desc = character.Desc();
    // Summing the absolute components gives at least the motion's length, so the box holds the
    // path whichever way it bends. Motion (0.1, -0.2, 0) with step 0.3 and skin 0.02 gives 0.3 +
    // 0.3 + 0.02 + 0.25 = 0.87 on every side.
    const float reach = std::abs(motion.x) + std::abs(motion.y) + std::abs(motion.z) +
                        std::max(desc.stepOffset, 0.0f) + std::max(desc.skinWidth, 1e-4f) +
                        kCushion;
    const btVector3 grow(reach, reach, reach);
    return Surroundings(world, aabbMin - grow, aabbMax + grow, &character.Object());
}

std::optional<CharacterMoveResult> MoveMemo::Recall(btCollisionWorld& world,
                                                    const BulletCharacter& character,
                                                    Vec3 centre, Vec3 motion) const {
    // The cheap comparisons come first, so a changed move never pays for the broadphase query.
    if (!valid_ || !SameBits(centre, centre_) || !SameBits(motion, motion_)) return std::nullopt;
    if (!SameSurroundings(Around(world, character, centre, motion), around_)) return std::nullopt;
    return result_;
}

void MoveMemo::Remember(btCollisionWorld& world, const BulletCharacter& character, Vec3 centre,
                        Vec3 motion, const CharacterMoveResult& result) {
    valid_ = true;
    centre_ = centre;
    motion_ = motion;
    result_ = result;
    around_ = Around(world, character, centre, motion);
}

}  // namespace sup::bullet
