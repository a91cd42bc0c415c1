#pragma once
// The player's capsule: moved by sweeps that slide along walls and climb low steps. Its
// object's transform follows the capsule; setting the transform directly teleports it.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/CharacterMoveResult.h"
#include "platform/physics/PhysicsHandle.h"

namespace sup {

class PhysicsWorld;

class CharacterController : public Component {
public:
    float radius = 0.35f;
    float height = 1.8f;
    Vec3 center{0, 0.9f, 0};
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float skinWidth = 0.02f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves by motion (metres this frame). Returns what the capsule met.
    CharacterMoveResult Move(Vec3 motion);
    Vec3 velocity() const;
    bool isGrounded() const { return grounded_; }
    CharacterId character() const { return character_; }
    // Puts the capsule where the transform is, if something else moved the object.
    void SyncFromTransform();

private:
    PhysicsWorld* physics() const;
    CharacterId character_;
    Vec3 lastPosition_;
    std::uint64_t syncedVersion_ = 0;  // transform version whose position is lastPosition_
    bool grounded_ = false;
};

}  // namespace sup
