#pragma once
// A typed, generation-checked handle to an object living inside a PhysicsWorld. A destroyed
// handle never aliases a new object: its slot's generation has moved on.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace sup {

template <typename Tag>
struct PhysicsHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default handle is invalid

    constexpr bool IsValid() const { return generation != 0; }
    constexpr std::uint64_t Bits() const {
        return (static_cast<std::uint64_t>(generation) << 32) | index;
    }
    constexpr bool operator==(const PhysicsHandle&) const = default;
    constexpr auto operator<=>(const PhysicsHandle&) const = default;
};

struct BodyTag;
struct CharacterTag;
using BodyId = PhysicsHandle<BodyTag>;
using CharacterId = PhysicsHandle<CharacterTag>;

}  // namespace sup

template <typename Tag>
struct std::hash<sup::PhysicsHandle<Tag>> {
    std::size_t operator()(const sup::PhysicsHandle<Tag>& h) const noexcept {
        return std::hash<std::uint64_t>{}(h.Bits());
    }
};
