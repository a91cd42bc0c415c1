#pragma once
// Everything needed to create a physics body: its shape, how it moves, where it starts, and
// what the game attaches to it.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/ShapeDesc.h"

namespace sup {

// Static bodies never move by simulation; kinematic ones are moved by the game and push
// dynamic ones; dynamic ones are simulated.
enum class BodyType { Static, Kinematic, Dynamic };

// Axes the simulation may not move or turn a body along, in world space.
enum class BodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = (1u << 0) | (1u << 1) | (1u << 2),
    FreezeRotation = (1u << 3) | (1u << 4) | (1u << 5),
    FreezeAll = (1u << 6) - 1,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint32_t>(a) |
                                        static_cast<std::uint32_t>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint32_t>(a) &
                                        static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (set & flags) != BodyConstraints::None;
}

struct BodyDesc {
    ShapeDesc shape;
    BodyType type = BodyType::Static;
    Vec3 position;
    Quat rotation;
    float mass = 1.0f;        // dynamic bodies; kept while kinematic for a later switch
    float linearDrag = 0.0f;  // per second: velocity *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float restitution = 0.0f;
    BodyConstraints constraints = BodyConstraints::None;
    bool continuousCollision = false;  // sweeps fast bodies so they cannot pass thin ones
    bool isTrigger = false;            // reports overlaps, never pushes
    bool enabled = true;
    std::uint32_t layer = 0;  // 0..31
    std::uint64_t userData = 0;
};

}  // namespace sup
