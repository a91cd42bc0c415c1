#pragma once
// A generation-checked handle to an agent living inside a NavigationWorld. A removed agent's
// handle never reaches a later agent that reuses its slot: the slot's generation has moved on.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace sup {

struct AgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default handle is invalid

    constexpr bool IsValid() const { return generation != 0; }
    constexpr std::uint64_t Bits() const {
        return (static_cast<std::uint64_t>(generation) << 32) | index;
    }
    constexpr bool operator==(const AgentId&) const = default;
    constexpr auto operator<=>(const AgentId&) const = default;
};

}  // namespace sup

template <>
struct std::hash<sup::AgentId> {
    std::size_t operator()(const sup::AgentId& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.Bits());
    }
};
