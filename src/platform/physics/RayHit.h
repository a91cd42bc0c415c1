#pragma once
// The nearest thing a ray met, and the results of overlap queries. A hit names either a body
// or a character; userData is the game's value of whichever it is.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsHandle.h"

namespace sup {

// Whether a query may hit trigger volumes.
enum class TriggerQuery { Collide, Ignore };

struct RayHit {
    BodyId body;            // valid when a body was hit
    CharacterId character;  // valid when a character capsule was hit
    std::uint64_t userData = 0;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

struct OverlapHit {
    BodyId body;
    CharacterId character;
    std::uint64_t userData = 0;
};

}  // namespace sup
