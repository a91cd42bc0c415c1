#pragma once
// What a character's Move met: which parts of the capsule touched something, and whether it
// ended standing on ground.

#include <cstdint>

#include "platform/core/Math.h"

namespace sup {

enum class CharacterCollision : std::uint32_t {
    None = 0,
    Sides = 1u << 0,
    Above = 1u << 1,
    Below = 1u << 2,
};

constexpr CharacterCollision operator|(CharacterCollision a, CharacterCollision b) {
    return static_cast<CharacterCollision>(static_cast<std::uint32_t>(a) |
                                           static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(CharacterCollision set, CharacterCollision flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

struct CharacterMoveResult {
    CharacterCollision flags = CharacterCollision::None;
    bool isGrounded = false;  // touched ground below during this move
    Vec3 displacement;        // how far the character actually moved
};

}  // namespace sup
