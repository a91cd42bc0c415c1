#pragma once
// Everything needed to create a character capsule: an upright capsule moved by sweeps rather
// than simulated, that slides along walls and climbs low steps.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup {

struct CharacterDesc {
    Vec3 position;  // the character's position; the capsule sits at position + centre
    Vec3 centre;    // capsule centre relative to position
    float radius = 0.5f;
    float height = 2.0f;       // end to end, at least 2 * radius
    float stepOffset = 0.3f;   // tallest ledge climbed without jumping
    float slopeLimit = 45.0f;  // degrees; steeper ground is not walked up
    float skinWidth = 0.02f;   // gap kept to every surface so sweeps never start touching
    std::uint32_t layer = 0;
    std::uint32_t collisionMask = physics_layers::kAll;  // layers that block the capsule
    std::uint64_t userData = 0;
    bool enabled = true;
};

}  // namespace sup
